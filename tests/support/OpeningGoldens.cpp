/*
 * Puts selection files into a test program's jobs folder, opens and saves them through the window
 * on show, and checks what the program makes of them. Open and Saved carry every check: a file's
 * lines are edited, the result is opened over a job already on show, and the messages, the job and
 * its saved bytes are compared with those from before. Open hands its messages to the caller,
 * while Saved drops them. The expected refusals are built from the same pieces of text throughout,
 * so a change of wording is made in one place for each kind.
 */
#include "support/OpeningGoldens.h"

#include "lines/at/modATSaveRetrieve.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "lines/id/modIDSaveRetrieve.h"
#include "lines/vesk/modVeskSaveRetrieve.h"
#include "platform/Forms.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tolvern::test {

// Order matters: the first row of a unit type is the job that the preceding line's files are
// opened over.
const Golden Goldens[9] = {
    {"DF", "lines/df/data/HARBOR.TLV", df::DFSelectionRows},
    {"DF", "lines/df/data/LAKESIDE.TLV", df::DFSelectionRows},
    {"ID", "lines/id/data/MILLRACE.TLV", id::IDSelectionRows},
    {"ID", "lines/id/data/OLDMILL.TLV", id::IDSelectionRows},
    {"AT", "lines/at/data/OLDLEDGE.TLV", at::ATSelectionRows},
    {"AT", "lines/at/data/PIKE.TLV", at::ATSelectionRows},
    {"AT", "lines/at/data/QUARRY.TLV", at::ATSelectionRows},
    {"Vesk", "lines/vesk/data/HARBOR.TLV", vesk::VeskSelectionRows},
    // Made on the screens: the second column checked, with a larger motor than the one it is priced with.
    {"ID", "lines/id/data/RIVERBEND.TLV", id::IDSelectionRows},
};

// The lines form a ring, DF to ID to AT to Vesk and back to DF, so both DF files are opened over
// MILLRACE.TLV, the first ID row.
const Golden& JobOfAnotherLine(const Golden& g) {
    const std::string next = std::string(g.unitType) == "DF"   ? "ID"
                             : std::string(g.unitType) == "ID" ? "AT"
                             : std::string(g.unitType) == "AT" ? "Vesk"
                                                               : "DF";
    for (const Golden& other : Goldens)
        if (other.unitType == next) return other;
    throw std::logic_error("no job of the line " + next);
}

std::string ShownWindow(Program& p) {
    const LineScreen* s = FindScreen(p, p.ScreenNo);
    return s != nullptr ? s->window : "frmMain";
}

std::vector<std::string> Open(TestProgram& t, const std::string& name, const std::string& bytes) {
    WriteBytes(JobsFolder(t) / name, bytes);
    OpenJob(t, ShownWindow(t.p()), name);
    if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
    return t.takeMessages();
}

std::string Saved(TestProgram& t) {
    SaveJob(t, ShownWindow(t.p()), "SAVED");
    t.takeMessages();
    if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
    return Bytes(JobsFolder(t) / "SAVED.TLV");
}

void ExpectAnEmptiedLargerMotorRefused(LineJob& j, int column) {
    j.choose(column);
    ComboBox& motors = j.p.form("frmMain").combo("cboLargerHP");
    // With two entries or more, the last is not also the first, so choosing it moves the list off
    // its first motor.
    ASSERT_GE(motors.listCount(), 2);
    const std::string larger = motors.listItem(motors.listCount() - 1);
    j.p.userAction([&] { motors.userChoose(larger); });
    // The slot is a reference and shows the job as it stands after the refused opening; the price
    // is a copy from before it.
    ModelSlot& slot = j.p.ModelData.at(static_cast<std::size_t>(column));
    const Variant price = slot[ListPriceItem];
    const std::string saved = Saved(j.t);
    std::vector<std::string> lines = LinesOf(JobsFolder(j.t) / "SAVED.TLV");
    // Searched from the end, because the same quoted number may also stand on an earlier line.
    const auto motorLine = std::find(lines.rbegin(), lines.rend(), "\"" + larger + "\"");
    ASSERT_NE(motorLine, lines.rend());
    *motorLine = "\"\"";
    std::string offered;
    for (const std::string& m : motors.list())
        offered += (offered.empty() ? "\"" : ", \"") + m + "\"";
    const std::vector<std::string> shown = Open(j.t, "EMPTY.TLV", Joined(lines));
    ASSERT_EQ(shown.size(), 1u);
    // The distance from the reverse end is the line number counted from 1: a match on the last of
    // 40 lines gives 40.
    EXPECT_TRUE(shown[0].ends_with("EMPTY.TLV\" cannot be read: line " + std::to_string(lines.rend() - motorLine) +
                                   " holds \"\", which is not a larger motor column " + std::to_string(column) +
                                   " offers: it offers " + offered + "."))
        << shown[0];
    EXPECT_EQ(slot[MotorHPItem].toText(), larger);
    EXPECT_EQ(slot[ListPriceItem], price);
    // Clearing the job first means the motor and price checked next can only come from the file.
    StartNewSelection(j.t, "frmMain");
    EXPECT_EQ(Open(j.t, "SAVED.TLV", saved), std::vector<std::string>{});
    EXPECT_EQ(j.p.ModelData.at(static_cast<std::size_t>(column))[MotorHPItem].toText(), larger);
    EXPECT_EQ(j.p.ModelData.at(static_cast<std::size_t>(column))[ListPriceItem], price);
    EXPECT_EQ(Saved(j.t), saved);
}

std::string RefusalOfCopy(const Golden& g, const Edits& edits) {
    JobOfTheOtherLine job(g);
    const std::string before = job.state();
    const std::vector<std::string> shown = Open(job.t, "COPY.TLV", Joined(Edited(g.file, edits)));
    EXPECT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_EQ(job.state(), before);
    EXPECT_EQ(Saved(job.t), job.saved);
    return shown.size() == 1 ? shown[0] : "";
}

std::string RefusedAt(int line) {
    return "COPY.TLV\" cannot be read: line " + std::to_string(line) + " ";
}

std::string RuleRefusal(int line, const std::string& held, const std::string& opensAs) {
    return RefusedAt(line) + "holds \"" + held +
           "\", which the screens do not keep beside the file's other choices: it would open as \"" + opensAs + "\"";
}

void ExpectRefusedByRule(const BrokenRule& c) {
    const std::string shown = RefusalOfCopy(c.golden, c.lines);
    EXPECT_NE(shown.find(RefusedAt(c.named)), std::string::npos) << shown;
    if (c.opensAs == nullptr) return;
    // Lines count from 1 and the vector from 0. The line must be quoted, as its first and last
    // characters are cut: "7.5" with its quotes becomes 7.5.
    const std::string held = Edited(c.golden.file, c.lines)[static_cast<std::size_t>(c.named - 1)];
    EXPECT_NE(shown.find(RuleRefusal(c.named, held.substr(1, held.size() - 2), c.opensAs)), std::string::npos) << shown;
}

JobOfTheOtherLine::JobOfTheOtherLine(const Golden& g) : over(JobOfAnotherLine(g)) {
    reopen();
    saved = Saved(t);
}

// Returns to screen 0 first, since Open works from whichever window is on show.
void JobOfTheOtherLine::reopen() {
    t.show(0);
    Open(t, "OVER.TLV", Bytes(over.file));
}

std::string JobOfTheOtherLine::state() {
    return t.p().UnitType + " on " + std::to_string(t.p().ScreenNo);
}

} // namespace tolvern::test
