// How long a value of a selection file may be, counted as the file holds it: one character each, whatever
// the character, so a text of accented letters opens as long as its count is within what a box holds,
// and a refusal reports that count and names the line where the value begins. A text as long as its box takes
// (a supplemental description, the other terms, a freight bill-to address of two lines) opens and saves the
// same bytes; one character more is refused (the wordings are with the other refusals).
#include "jobfile/SelectionFile.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using test::JobsFolder;
using test::Replaced;

const char* const Golden = "lines/df/data/LAKESIDE.TLV";
std::string Accented(std::size_t n) {
    return std::string(n, '\xE9'); // "é" in the file's Windows-1252
}

// `bytes` opened as "LONG.TLV" from the direct-fired Engineering screen; the messages it gives.
std::vector<std::string> Opened(test::TestProgram& t, const std::string& bytes) {
    t.p().UnitType = "DF";
    t.show(2);
    t.takeMessages();
    test::WriteBytes(JobsFolder(t) / "LONG.TLV", bytes);
    test::OpenJob(t, "frmDFEngineering", "LONG.TLV");
    return t.takeMessages();
}

TEST(OpeningALongValue, CountsTheFilesCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message; // empty: the file opens
    };
    const Case cases[] = {
        {"AnAirflowOf70000AccentedLetters", Replaced(Golden, 6, "\"" + Accented(70000) + "\""),
         "line 6 holds a value of 70002 characters"},
        {"NotesOf59990AccentedLettersOpen", Replaced(Golden, 40, "\"" + Accented(59990)), ""},
        {"NotesLongerThanABoxNameTheirFirstLine", Replaced(Golden, 40, "\"" + Accented(70000)),
         "line 40 holds a value of 70018 characters"},
    };
    for (const Case& c : cases) {
        test::TestProgram t;
        const auto shown = Opened(t, c.bytes);
        if (c.message.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{}) << c.name;
            EXPECT_EQ(t.p().form("frmShipping").text("txtNotes").substr(0, 4), "\xC3\xA9\xC3\xA9") << c.name;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_NE(shown[0].find("LONG.TLV"), std::string::npos) << c.name;
        EXPECT_NE(shown[0].find(c.message), std::string::npos) << c.name << ": " << shown[0];
    }
}

// A golden file with texts as long as their boxes take, in the file's Windows-1252.
struct Fitting {
    const char* what;
    int golden;
    test::Edits lines;
};

void PrintTo(const Fitting& f, std::ostream* os) {
    *os << f.what;
}

const Fitting Fittings[] = {
    {"a description of 35 letters", 0, {{72, "\"" + std::string(35, 'x') + "\""}}},
    {"a description of 35 accented letters", 2, {{94, "\"" + Accented(35) + "\""}}},
    {"a tenth description of 35 accented letters", 7, {{152, "\"" + Accented(35) + "\""}}},
    {"other terms of 40 accented letters", 2, {{201, "\"" + Accented(40) + "\""}}},
    {"a freight bill-to address of 40 characters, its line break two of them", 2, {{210, "Accounts Payable, Dk 4\""}}},
};

class FittingText : public ::testing::TestWithParam<Fitting> {};

TEST_P(FittingText, OpensAndSavesTheSameBytes) {
    const Fitting& f = GetParam();
    const std::string bytes = test::Joined(test::Edited(test::Goldens[f.golden].file, f.lines));
    test::JobOfTheOtherLine job(test::Goldens[f.golden]);
    EXPECT_EQ(test::Open(job.t, "FITS.TLV", bytes), std::vector<std::string>{});
    EXPECT_EQ(job.t.p().UnitType, test::Goldens[f.golden].unitType);
    EXPECT_EQ(test::Saved(job.t), bytes);
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, FittingText, ::testing::ValuesIn(Fittings));

// Notes of the most characters a box gets back from a file, line breaks counted, save and open; one more
// is refused on saving, naming the box.
TEST(SavingALongValue, KeepsTheLongestNotesAndRefusesOneCharacterMore) {
    for (const std::size_t length : {LongestValue, LongestValue + 1}) {
        test::TestProgram t;
        Opened(t, test::Bytes(Golden));
        Program& p = t.p();
        const std::string notes = "Ask\r\n" + std::string(length - 5, 'x');
        p.userAction([&] { p.form("frmShipping").textBox("txtNotes").setText(notes); });
        test::SaveJob(t, "frmDFEngineering", "NOTES");
        const auto shown = t.takeMessages();
        if (length > LongestValue) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].find("NOTES.TLV\": the Notes box holds more text"), std::string::npos) << shown[0];
            EXPECT_FALSE(std::filesystem::exists(JobsFolder(t) / "NOTES.TLV"));
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{});
        p.userAction([&] { p.form("frmShipping").textBox("txtNotes").setText(""); });
        test::OpenJob(t, "frmDFEngineering", "NOTES.TLV");
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
        EXPECT_EQ(p.form("frmShipping").text("txtNotes"), notes);
    }
}

// A value of one line of the most characters a box gets back from a file, its two double quotes counted,
// pasted into a box that keeps any length, saves and opens again as pasted; one character more is refused on
// saving, naming the box, and nothing is written.
TEST(SavingALongValue, KeepsTheLongestValueOfOneLineAndRefusesOneCharacterMore) {
    for (const std::size_t length : {LongestValue - 2, LongestValue - 1}) {
        test::TestProgram t;
        Opened(t, test::Bytes(Golden));
        Program& p = t.p();
        t.show(8);
        const std::string destination = "Dock " + std::string(length - 5, 'x');
        p.userAction([&] {
            Form& shipping = p.form("frmShipping");
            shipping.tabStrip("tsShipping").userSelectTab(3);
            shipping.combo("cboShipTo").userPaste(destination);
        });
        ASSERT_EQ(p.form("frmShipping").combo("cboShipTo").text(), destination);
        test::SaveJob(t, "frmShipping", "LONGEST");
        const auto shown = t.takeMessages();
        if (length > LongestValue - 2) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].ends_with("LONGEST.TLV\": the Shipping Destination box \"Dock " +
                                           std::string(55, 'x') +
                                           "...\" is longer than a selection file gives back to a box. Please shorten "
                                           "it."))
                << shown[0];
            EXPECT_FALSE(std::filesystem::exists(JobsFolder(t) / "LONGEST.TLV"));
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{});
        const std::vector<std::string> lines = test::LinesOf(JobsFolder(t) / "LONGEST.TLV");
        EXPECT_NE(std::ranges::find(lines, "\"" + destination + "\""), lines.end());
        test::StartNewSelection(t, "frmShipping");
        test::OpenJob(t, test::ShownWindow(p), "LONGEST.TLV");
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
        EXPECT_EQ(p.form("frmShipping").combo("cboShipTo").text(), destination);
    }
}

} // namespace
} // namespace tolvern
