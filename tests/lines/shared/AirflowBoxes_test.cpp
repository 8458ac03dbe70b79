// The airflow box of every line takes every airflow of six digits with its thousands comma: typed key by
// key or pasted, the box keeps what was typed or refuses the key or the paste whole, never a cut that reads
// as another airflow; the heating output, the selection and the prices count the airflow typed; and the
// job's file holds the airflow as the box does and reopens byte for byte. A file's airflow no box could
// hold is refused naming its line.
#include "lines/shared/LineEntries.h"
#include "lines/vesk/VeskEntries.h"
#include "program/ModelItems.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using test::Goldens;

struct Line {
    const char* button;
    int screen;
    const char* window;
    int airflowLine; // the airflow's line of the line's file, from 1
    bool narrow;     // the label replaces an output too wide for the left column by the reset
};
const Line Lines[] = {
    {"cmdDF", 2, "frmDFEngineering", 6, true},
    {"cmdIF", 31, "frmIDEngineering", 6, false},
    {"cmdAT", 50, "frmAT", 5, false},
    {"cmdVesk", 72, "frmVeskEngineering", 11, true},
};

// The airflow typed key by key or pasted into the empty box, beside a rise; what the box then holds, the
// output the label shows (on the narrow labels, where it differs) and the airflow the selection reads.
struct Case {
    const char* entered;
    bool paste;
    const char* rise;
    const char* kept;
    const char* output;
    const char* narrowOutput;
    int selected;
};
const Case Cases[] = {
    {"120,000", false, "50", "120,000", "6,480,000", nullptr, 120000},
    {"120,000", true, "50", "120,000", "6,480,000", nullptr, 120000},
    {"100,000", false, "50", "100,000", "5,400,000", nullptr, 100000},
    {"999,999", false, "50", "999,999", "53,999,946", nullptr, 999999},
    {"999,999", true, "100", "999,999", "107,999,892", "- - reset - -", 999999},
    {"120000", true, "50", "120000", "6,480,000", nullptr, 120000},
    // The seventh digit does not fit: typed, it goes nowhere; pasted, the whole paste goes nowhere.
    {"1,000,000", false, "50", "1,000,00", "5,400,000", nullptr, 100000},
    {"1,000,000", true, "50", "", " ", nullptr, 0},
    {"1234567", false, "50", "123456", "6,666,624", nullptr, 123456},
    {"1234567", true, "50", "", " ", nullptr, 0},
    // A character that draws nothing, or a blank other than the plain one, is a bad key: typed, the digits
    // around it stay the airflow shown; pasted, the whole paste goes nowhere, never 40 counted for 4000 shown.
    {"40\u200B00", false, "80", "4000", "345,600", nullptr, 4000},
    {"40\u200B00", true, "80", "", " ", nullptr, 0},
    {"\uFEFF4000", true, "80", "", " ", nullptr, 0},
    {"4\u00A0000", true, "80", "", " ", nullptr, 0},
    {"4\u00A0000", false, "80", "4000", "345,600", nullptr, 4000},
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

TEST(AirflowBoxes, TakeSixDigitsWithTheirCommaAndReopenAsTyped) {
    for (const Line& line : Lines)
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(line.window) + ": \"" + c.entered + "\" " + (c.paste ? "pasted" : "typed") +
                         " beside " + c.rise);
            test::LineEntries e(line.button);
            e.t.show(line.screen);
            Form& f = e.p.form(line.window);
            e.type(line.window, "txtTempRise", c.rise);
            e.p.userAction([&] { test::PutIntoBox(e.p, f.textBox("txtCFM"), c.entered, c.paste); });
            const std::string output = line.narrow && c.narrowOutput != nullptr ? c.narrowOutput : c.output;
            EXPECT_EQ(f.textBox("txtCFM").text(), c.kept);
            EXPECT_EQ(f.label("lblBTUH").caption(), output);
            EXPECT_EQ(e.global("SelCFM"), Variant(c.selected));
            EXPECT_EQ(e.messages(), std::vector<std::string>{});

            const std::string saved = test::Saved(e.t);
            const std::vector<std::string> lines = test::LinesOf(test::JobsFolder(e.t) / "SAVED.TLV");
            ASSERT_GE(lines.size(), static_cast<std::size_t>(line.airflowLine));
            EXPECT_EQ(lines[static_cast<std::size_t>(line.airflowLine - 1)], Quoted(c.kept));
            test::TestProgram other;
            other.show(0);
            EXPECT_EQ(test::Open(other, "MADE.TLV", saved), std::vector<std::string>{});
            EXPECT_EQ(other.p().form(line.window).textBox("txtCFM").text(), c.kept);
            EXPECT_EQ(other.p().form(line.window).label("lblBTUH").caption(), output);
            EXPECT_EQ(test::Saved(other), saved);
        }
}

// A key past the six digits goes nowhere, wherever the caret stands; a paste that would leave seven is
// refused whole, where a paste that fits goes in at the caret.
TEST(AirflowBoxes, AKeyOrPastePastSixDigitsGoesNowhere) {
    struct Edit {
        const char* before;
        int caret;
        const char* put;
        bool paste;
        const char* after;
    };
    const Edit edits[] = {
        {"120,000", 7, "1", false, "120,000"},   {"120,000", 0, "1", false, "120,000"},
        {"1,000,00", 8, ",", false, "1,000,00"}, {"12,000", 2, "0", false, "120,000"},
        {"120,00", 6, "0", true, "120,000"},     {"120,00", 6, "00", true, "120,00"},
        {"99,999", 0, "9", true, "999,999"},     {"99,999", 0, "12", true, "99,999"},
    };
    for (const Line& line : Lines)
        for (const Edit& c : edits) {
            SCOPED_TRACE(std::string(line.window) + ": \"" + c.put + "\" at " + std::to_string(c.caret) + " of \"" +
                         c.before + "\"");
            test::LineEntries e(line.button);
            e.t.show(line.screen);
            TextBox& cfm = e.p.form(line.window).textBox("txtCFM");
            e.type(line.window, "txtCFM", c.before);
            test::PutAtCaret(e.p, cfm, c.caret, c.put, c.paste);
            EXPECT_EQ(cfm.text(), c.after);
            EXPECT_EQ(e.messages(), std::vector<std::string>{});
        }
}

// The Vesk line sells airflows past 100,000 CFM: typed with their comma, they select and price the units
// the same airflow typed without one does.
TEST(AirflowBoxes, TheVeskUnitsOfAnAirflowTypedWithItsCommaArePricedForIt) {
    for (const auto& [typed, plain] : {std::pair{"120,000", "120000"}, std::pair{"100,000", "100000"}}) {
        SCOPED_TRACE(typed);
        test::VeskEntries withComma, without;
        withComma.enter(typed, "50");
        without.enter(plain, "50");
        withComma.choiceOfUnits();
        without.choiceOfUnits();
        EXPECT_EQ(withComma.messages(), without.messages());
        EXPECT_EQ(withComma.p.ScreenNo, 77);
        EXPECT_TRUE(withComma.item(1, ModelItem).toText().starts_with("Vesk-80"));
        EXPECT_GT(withComma.item(1, ListPriceItem).toDouble(), 0);
        for (int slot = 1; slot <= 10; ++slot)
            for (std::size_t item = 0; item < withComma.p.ModelData[slot].size(); ++item)
                EXPECT_EQ(withComma.item(slot, static_cast<int>(item)), without.item(slot, static_cast<int>(item)))
                    << "slot " << slot << " item " << item;
    }
}

// A file's airflow opens as the box holds it: six digits with their comma open, seven do not, and the
// refusal names the line.
TEST(AirflowBoxes, AFilesAirflowOpensWhereTheBoxHoldsIt) {
    struct Copy {
        const test::Golden& golden;
        test::Edits edits;
        int refusedAt; // 0: the copy opens
    };
    const Copy copies[] = {
        {Goldens[0], {{6, "\"120,000\""}, {11, "\"11,016,000\""}}, 0},
        {Goldens[2], {{6, "\"120,000\""}, {11, "\"9,072,000\""}, {12, "\" 11340000\""}}, 0},
        {Goldens[5], {{5, "\"120,000\""}, {9, "\"6,480,000\""}, {10, "8100000"}}, 0},
        {Goldens[7], {{11, "\"120,000\""}, {16, "\"10,368,000\""}, {17, "\" 12960000\""}}, 0},
        {Goldens[0], {{6, "\"1,000,000\""}, {11, "\"91,800,000\""}}, 6},
        {Goldens[2], {{6, "\"1234567\""}, {11, "\"666,666,180\""}, {12, "\" 833332725\""}}, 6},
        {Goldens[5], {{5, "\"1,000,000\""}, {9, "\"54,000,000\""}, {10, "67500000"}}, 5},
        {Goldens[7], {{11, "\"1,000,000\""}, {16, "\"86,400,000\""}, {17, "\" 108000000\""}}, 11},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(std::string(c.golden.file) + " " + c.edits.front().second);
        if (c.refusedAt != 0) {
            const std::string refusal = test::RefusalOfCopy(c.golden, c.edits);
            EXPECT_NE(refusal.find(test::RefusedAt(c.refusedAt) + "holds " + c.edits.front().second +
                                   ", which the CFM box does not keep: it takes 6 characters at most, besides the "
                                   "thousands commas of its number."),
                      std::string::npos)
                << refusal;
            continue;
        }
        const std::string bytes = test::Joined(test::Edited(c.golden.file, c.edits));
        test::JobOfTheOtherLine job(c.golden);
        EXPECT_EQ(test::Open(job.t, "COPY.TLV", bytes), std::vector<std::string>{});
        EXPECT_EQ(job.t.p().UnitType, c.golden.unitType);
        EXPECT_EQ(test::Saved(job.t), bytes);
    }
}

} // namespace
} // namespace tolvern
