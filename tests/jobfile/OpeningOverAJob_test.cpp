// A selection file opened through the dialog over a job already on screen: whatever that job was and
// whichever screen the user opened from, the opened job's own screen shows, holding the file's values and
// nothing of the job before; a file whose check fails never leaves the previous job's grid; and the same
// file saves the same bytes over any job or on a fresh start.
#include "platform/Forms.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Bytes;
using test::JobsFolder;
using test::LinesOf;
using test::OpenJob;
using test::SaveJob;
using test::WriteBytes;

// `bytes` put into the jobs folder as `name` and opened from the menu panel of `window`.
void Open(test::TestProgram& t, const std::string& window, const std::string& name, const std::string& bytes) {
    WriteBytes(JobsFolder(t) / name, bytes);
    OpenJob(t, window, name);
}

using Boxes = std::vector<std::pair<const char*, const char*>>;

// A job made on the screens as the user makes it: the line's button of the main menu, the choices of its
// first screen, its Forward button, and the boxes of its Engineering screen typed.
void MadeOnTheScreens(test::TestProgram& t, const char* button, const char* first,
                      const std::vector<const char*>& choices, const char* engineering, const Boxes& boxes) {
    Program& p = t.p();
    t.show(0);
    t.click("frmMain", button);
    for (const char* o : choices)
        p.userAction([&] { p.form(first).option(o).setValue(true); });
    t.click(first, "cmdM", 2);
    for (const auto& [box, text] : boxes)
        p.userAction([&] { SetControlText(p.form(engineering), box, text); });
}

// Jobs that reach Choice of Units: a direct-fired unit of 4,000 CFM, a Vesk unit of both sections.
void DFJobOnTheScreens(test::TestProgram& t) {
    MadeOnTheScreens(t, "cmdDF", "frmConfiguration", {}, "frmDFEngineering",
                     {{"txtCFM", "4000"}, {"txtTempRise", "100"}, {"txtESP", ".5"}, {"txtInletDFGas", "7"}});
}
void VeskJobOnTheScreens(test::TestProgram& t) {
    MadeOnTheScreens(t, "cmdVesk", "frmVeskConfiguration",
                     {"optHor", "optRHControls", "optFanBurner", "optDischBottom"}, "frmVeskEngineering",
                     {{"txtCFM", "22,000"}, {"txtTempRise", "80"}, {"txtESP", "0.75"}, {"txtInletGas", "7"}});
}

// A line's job on its Engineering screen (its hand-written file opened, or made on the screens), its
// airflow line as its file writes it, and its screens.
struct LineFile {
    const char* unitType;
    const char* golden;
    void (*made)(test::TestProgram&);
    const char* airflow;
    const char* engineering;
    int engineeringNo;
    int choiceOfUnits;
};

const LineFile Lines[] = {
    {"DF", nullptr, DFJobOnTheScreens, "\"4000\"", "frmDFEngineering", 2, 7},
    {"ID", "lines/id/data/MILLRACE.TLV", nullptr, "\"10,000\"", "frmIDEngineering", 31, 36},
    {"AT", "lines/at/data/PIKE.TLV", nullptr, "\"8,000\"", "frmAT", 50, 54},
    {"Vesk", nullptr, VeskJobOnTheScreens, "\"22,000\"", "frmVeskEngineering", 72, 77},
};

void JobOnEngineering(test::TestProgram& t, const LineFile& l) {
    if (l.made != nullptr) return l.made(t);
    t.p().UnitType = l.unitType;
    t.show(l.engineeringNo);
    Open(t, l.engineering, "JOB.TLV", Bytes(l.golden));
}

std::string Name(const LineFile& l) {
    return l.unitType;
}

// The windows the user sees.
std::vector<std::string> ShownWindows(Program& p) {
    std::vector<std::string> shown;
    for (Form* f : p.forms.loaded())
        if (f->visible()) shown.push_back(f->name());
    return shown;
}

bool Shows(Program& p, const std::string& window) {
    return p.forms.isLoaded(window) && p.form(window).visible();
}

// A job of the line on its Choice of Units screen with column 1 checked.
void JobOnChoiceOfUnits(test::TestProgram& t, const LineFile& l) {
    Program& p = t.p();
    JobOnEngineering(t, l);
    t.show(l.choiceOfUnits);
    ASSERT_TRUE(Shows(p, "frmMain"));
    p.userAction([&] { p.form("frmMain").option("optSelect", 1).setValue(true); });
    t.takeMessages();
}

// The line's file with column 1 checked, its airflow emptied, and with it the heating output (and the burner
// input beside it) as the writer writes them for no airflow: a file the line's check refuses.
std::string RefusedByTheCheck(test::TestProgram& t, const LineFile& l) {
    const std::string output = t.p().form(l.engineering).text("lblBTUH");
    const std::int64_t input = HeatingValues(output).input;
    SaveJob(t, "frmMain", "COLUMN");
    auto lines = LinesOf(JobsFolder(t) / "COLUMN.TLV");
    const auto airflow = std::find(lines.begin(), lines.end(), l.airflow);
    EXPECT_NE(airflow, lines.end()) << l.unitType;
    if (airflow != lines.end()) *airflow = "\"\"";
    const auto shown = std::find(lines.begin(), lines.end(), "\"" + output + "\"");
    EXPECT_NE(shown, lines.end()) << l.unitType;
    if (shown == lines.end()) return test::Joined(lines);
    *shown = "\" \"";
    std::string& beside = *(shown + 1);
    if (beside == std::to_string(input)) beside = "0";
    if (beside == "\" " + std::to_string(input) + "\"") beside = "\" 0\"";
    return test::Joined(lines);
}

class OpenedOverChoiceOfUnits : public ::testing::TestWithParam<LineFile> {};

// The previous job's columns, prices and conditions go with it: the opened job's Engineering screen shows
// alone, with the check's message, and the main window no longer holds the grid of the job before.
TEST_P(OpenedOverChoiceOfUnits, AFileTheCheckRefusesShowsItsOwnEngineeringScreen) {
    const LineFile& l = GetParam();
    test::TestProgram t;
    Program& p = t.p();
    JobOnChoiceOfUnits(t, l);
    ASSERT_GE(p.form("frmMain").grid("grdXJSelect").cols(), 2);
    const std::string bytes = RefusedByTheCheck(t, l);
    t.takeMessages();

    Open(t, "frmMain", "REFUSED.TLV", bytes);
    EXPECT_FALSE(t.takeMessages().empty()) << "the check says why";
    EXPECT_EQ(p.UnitType, l.unitType);
    EXPECT_EQ(p.ScreenNo, l.engineeringNo);
    EXPECT_EQ(ShownWindows(p), std::vector<std::string>{l.engineering});
    EXPECT_EQ(p.form(l.engineering).text("txtCFM"), "");
    EXPECT_FALSE(p.form("frmMain").option("optSelect", 1).visible());
    EXPECT_EQ(p.form("frmMain").grid("grdXJSelect").textMatrix(0, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Lines, OpenedOverChoiceOfUnits, ::testing::ValuesIn(Lines),
                         [](const auto& info) { return Name(info.param); });

// The Vesk hand-written file with column 1: a file whose chain stops at the check or for want of a
// candidate.
std::string VeskWithAColumn() {
    return test::Replaced("lines/vesk/data/HARBOR.TLV", 259, "1");
}

// Opened from every screen of a Vesk job and from a direct-fired screen, the file leaves its own
// Engineering screen showing: never a program without a window, never another line's window.
TEST(OpeningAFileTheChainStops, LeavesItsOwnEngineeringScreenFromEveryScreen) {
    std::vector<std::pair<int, std::string>> from;
    {
        test::TestProgram t;
        for (const LineScreen& s : t.p().line("Vesk")->screens)
            from.emplace_back(s.number, s.window);
    }
    from.emplace_back(2, "frmDFEngineering");
    for (const auto& [screenNo, window] : from) {
        test::TestProgram t;
        Program& p = t.p();
        VeskJobOnTheScreens(t);
        if (screenNo == 2) p.UnitType = "DF";
        t.show(screenNo);
        ASSERT_TRUE(Shows(p, window)) << window << ": " << ::testing::PrintToString(t.takeMessages());
        t.takeMessages();

        Open(t, window, "COLUMN.TLV", VeskWithAColumn());
        EXPECT_FALSE(t.takeMessages().empty()) << window;
        EXPECT_EQ(p.UnitType, "Vesk") << window;
        EXPECT_EQ(p.ScreenNo, 72) << window;
        EXPECT_EQ(ShownWindows(p), std::vector<std::string>{"frmVeskEngineering"}) << window;
    }
}

// An older layout opened over a job of the newer one: what the older layout does not hold starts as after
// NEW SELECTION, so it saves what the same file saves opened on a fresh start.
struct OlderLayout {
    const char* unitType;
    const char* newer;
    const char* older;
    const char* engineering;
    int engineeringNo;
};

class OlderLayoutOverANewerJob : public ::testing::TestWithParam<OlderLayout> {};

TEST_P(OlderLayoutOverANewerJob, SavesWhatItSavesOnAFreshStart) {
    const OlderLayout& l = GetParam();
    auto saved = [&](bool overNewer) {
        test::TestProgram t;
        t.p().UnitType = l.unitType;
        t.show(l.engineeringNo);
        if (overNewer) Open(t, l.engineering, "NEWER.TLV", Bytes(l.newer));
        Open(t, l.engineering, "OLDER.TLV", Bytes(l.older));
        SaveJob(t, "frmMain", "SAVED");
        return Bytes(JobsFolder(t) / "SAVED.TLV");
    };
    const std::string fresh = saved(false);
    EXPECT_FALSE(fresh.empty());
    EXPECT_EQ(saved(true), fresh);
}

INSTANTIATE_TEST_SUITE_P(Lines, OlderLayoutOverANewerJob,
                         ::testing::Values(OlderLayout{"AT", "lines/at/data/QUARRY.TLV", "lines/at/data/OLDLEDGE.TLV",
                                                       "frmAT", 50},
                                           OlderLayout{"ID", "lines/id/data/MILLRACE.TLV", "lines/id/data/OLDMILL.TLV",
                                                       "frmIDEngineering", 31}),
                         [](const auto& info) { return std::string(info.param.unitType); });

// After a file the check refuses, the larger-motor line is the opened job's, never the motor of the job
// before; and the job saved, opened and saved again writes the same bytes.
TEST(LargerMotorAfterARefusedCheck, IsTheOpenedJobsAndSavesTheSameBytesAgain) {
    const LineFile& l = Lines[2];
    test::TestProgram t;
    Program& p = t.p();
    JobOnChoiceOfUnits(t, l);
    const std::string bytes = RefusedByTheCheck(t, l);
    ComboBox& motors = p.form("frmMain").combo("cboLargerHP");
    ASSERT_GE(motors.listCount(), 2);
    p.userAction([&] { motors.userChoose(motors.listItem(motors.listCount() - 1)); });
    t.takeMessages();

    Open(t, "frmMain", "REFUSED.TLV", bytes);
    t.takeMessages();
    SaveJob(t, l.engineering, "FIRST");
    const auto first = LinesOf(JobsFolder(t) / "FIRST.TLV");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[first.size() - 2], "\"\"") << "no larger motor of the job before";
    OpenJob(t, l.engineering, "FIRST.TLV");
    SaveJob(t, l.engineering, "SECOND");
    EXPECT_EQ(Bytes(JobsFolder(t) / "SECOND.TLV"), Bytes(JobsFolder(t) / "FIRST.TLV"));
}

} // namespace
} // namespace tolvern
