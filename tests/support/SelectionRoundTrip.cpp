/*
 * Drives a job through the program's own windows as a user would, then compares screens,
 * candidates and file bytes with what they were. LineJob sets a job up, SaveJob, OpenJob and
 * StartNewSelection work the menu panel and DialogSave, and RowControlStates turns a line's rows
 * into a map of control states for the expectations to compare. Messages pile up in the
 * TestProgram until they are taken, so a check on them covers what was shown since the last take.
 * Damaged and older files come from good ones through LinesOf and Joined.
 */
#include "support/SelectionRoundTrip.h"

#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/modCompact.h"
#include "support/OpeningGoldens.h"

#include <gtest/gtest.h>

#include <random>

namespace fs = std::filesystem;

namespace tolvern::test {

namespace {

// A check box gives its number, so a value other than 0 and 1 still shows up in a comparison.
// Every kind not named here is read through text().
std::string State(Program& p, const char* window, const char* control) {
    const Form& f = p.form(window);
    switch (f.control(control).kind()) {
    case ControlKind::CheckBox:
        return std::to_string(f.check(control).value());
    case ControlKind::OptionButton:
        return f.option(control).value() ? "1" : "0";
    default:
        return f.text(control);
    }
}

void Menu(TestProgram& t, const std::string& window, const char* item) {
    t.item(window, item);
}

// Saving and opening share this window, so the menu item must have been clicked first. The name is
// typed as one user action and OK clicked as a second.
void Dialog(TestProgram& t, const std::string& name) {
    Program& p = t.p();
    p.userAction([&] { p.form("DialogSave").textBox("txtFileName").userType(name); });
    t.click("DialogSave", "OKButton");
}

} // namespace

namespace {

// Collects into one map keyed "window.control", so a control that several rows name has a single
// entry. Layouts and groups are followed through row.current, and nested ones by the same
// recursion.
void AddRowControlStates(Program& p, SelectionRows rows, std::map<std::string, std::string>& states) {
    auto add = [&](const char* window, const char* control) {
        // A row may leave its window or control null; it then adds nothing.
        if (window && control) states[std::string(window) + "." + control] = State(p, window, control);
    };
    for (const SelectionRow& row : rows) {
        switch (row.kind) {
        case RowKind::Text:
        case RowKind::TextBlock:
        case RowKind::TextBefore:
        case RowKind::CheckState:
            add(row.window, row.control);
            break;
        case RowKind::Choice:
            add(row.window, row.control);
            // The options are added beside the row's own control, since either may be null.
            for (const RowOption& o : row.options)
                add(row.window, o.control);
            break;
        case RowKind::SupplementalItems:
            // Item numbers start at 1, and all four boxes of an item are on frmSpecials. The map
            // copies each name into its key, so the temporary strings need to live only through
            // the loop.
            for (int n = 1; n <= SupplementalItemCount; ++n)
                for (const std::string& box : {DescriptionBox(n), ListPriceBox(n), StaticPressureBox(n), WeightBox(n)})
                    add("frmSpecials", box.c_str());
            break;
        case RowKind::Step:
            for (const auto& [window, control] : row.step->controls)
                add(window, control);
            break;
        case RowKind::Layouts:
        case RowKind::Group:
            AddRowControlStates(p, row.current, states);
            break;
        // Other kinds of row add no state, so comparisons built on this map say nothing about
        // them.
        default:
            break;
        }
    }
}

} // namespace

std::map<std::string, std::string> RowControlStates(Program& p, SelectionRows rows) {
    std::map<std::string, std::string> states;
    AddRowControlStates(p, rows, states);
    return states;
}

// Looks one way only: a control shown but not expected is passed over. An expected control that is
// missing counts as a difference even when its expected state is empty, and reads as showing "":
// with "frmMain.a" expected as "1" and nothing shown, the text is: frmMain.a shows "", not "1".
std::vector<std::string> Differences(const std::map<std::string, std::string>& shown,
                                     const std::map<std::string, std::string>& expected) {
    std::vector<std::string> differences;
    for (const auto& [control, state] : expected)
        if (const auto it = shown.find(control); it == shown.end() || it->second != state)
            differences.push_back(control + " shows \"" + (it == shown.end() ? "" : it->second) + "\", not \"" + state +
                                  "\"");
    return differences;
}

// Walks a snapshot taken before the first box is checked, so handlers that change other controls
// do not disturb the loop. The list of boxes is the one the rows gave at the start.
void CheckEveryBox(LineJob& j) {
    for (const auto& [name, state] : j.screens()) {
        // The first dot parts window from control: "frmMain.chkA" gives "frmMain" and "chkA".
        const auto dot = name.find('.');
        Form& f = j.p.form(name.substr(0, dot));
        const std::string control = name.substr(dot + 1);
        if (f.control(control).kind() == ControlKind::CheckBox) j.p.userAction([&] { f.check(control).setValue(1); });
    }
}

void EnterSupplementalItems(LineJob& j, const std::vector<std::pair<int, SupplementalItem>>& items) {
    j.p.userAction([&] {
        for (const auto& [number, item] : items)
            SetSupplementalItem(j.p, number, item);
    });
}

// Each entry is a user action of its own, so the handlers of one box have run before the next is
// typed, and a later entry writes over what an earlier one filled in. Keep the sections in this
// order.
void EnterOrder(LineJob& j, const OrderEntries& order) {
    for (const auto& [box, text] : order.main)
        j.set("frmMain", box, text);
    for (const auto& [box, text] : order.shipping)
        j.set("frmShipping", box, text);
    if (order.curbShipsWithUnit) j.check("frmShipping", "chkCurbShipSame");
    for (const auto& [box, text] : order.shipAhead)
        j.set("frmShipping", box, text);
    for (const char* option : order.options)
        j.click("frmShipping", option);
    // Null leaves the terms box alone; an empty string would still be entered.
    if (order.termsOther) j.set("frmShipping", "txtTermsOther", order.termsOther);
}

// The line is copied, given a grid filler if it has none, and registered again under the same
// name. The type must already be registered, because the result of the lookup is dereferenced at
// once. The filler captures this, and the program that holds it is owned by the member t.
LineJob::LineJob(const std::string& unitType, SelectionRows rows) : rows(rows) {
    UnitLine line = *p.line(unitType);
    if (!line.fillGrid)
        line.fillGrid = [this] {
            p.GoodModelCount = 0;
            // The count ends as the highest slot from 1 to 10 marked GOOD: with slots 1 to 3
            // marked, k = 3 is the last match and the count is 3. Slot 0 is not looked at.
            for (std::size_t k = 1; k <= 10; ++k)
                if (p.ModelData[k][StatusItem] == Variant("GOOD")) p.GoodModelCount = static_cast<int>(k);
        };
    p.registerLine(unitType, line);
    choiceOfUnits_ = line.choiceOfUnits;
}

std::map<std::string, std::string> LineJob::screens() {
    return RowControlStates(p, rows);
}

// Reads the screens once. A name the rows do not hold makes at() throw, so a misspelt control
// cannot pass unnoticed.
void LineJob::expectScreens(const std::vector<std::pair<const char*, const char*>>& expected) {
    const auto states = screens();
    for (const auto& [control, value] : expected)
        EXPECT_EQ(states.at(control), value) << control;
}

fs::path LineJob::jobs() {
    return JobsFolder(t);
}

void LineJob::click(const char* window, const char* option) {
    p.userAction([&] { p.form(window).option(option).setValue(true); });
}

void LineJob::set(const char* window, const char* control, const std::string& text) {
    p.userAction([&] { SetControlText(p.form(window), control, text); });
}

void LineJob::check(const char* window, const char* box) {
    p.userAction([&] { p.form(window).check(box).setValue(1); });
}

// Column 0 only shows the screen and drops its messages. Any other column requires that no message
// is waiting and that the screen was really reached before its option is set. A failed ASSERT
// leaves this function only, so the caller goes on.
void LineJob::choose(int column) {
    t.show(choiceOfUnits_);
    if (column == 0) {
        t.takeMessages();
        return;
    }
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
    ASSERT_EQ(p.ScreenNo, choiceOfUnits_);
    p.userAction([&] { p.form("frmMain").option("optSelect", column).setValue(true); });
}

void OpenJobWithALargerMotorThenStartAnew(LineJob& j, int column) {
    j.choose(column);
    ComboBox& motors = j.p.form("frmMain").combo("cboLargerHP");
    ASSERT_GE(motors.listCount(), 2);
    // List entries count from 0, so entry 1 is the second motor; hence the check for at least two.
    const std::string larger = motors.listItem(1);
    j.p.userAction([&] { motors.userChoose(larger); });
    SaveJob(j.t, "frmMain", "OPENED");
    StartNewSelection(j.t, "frmMain");
    OpenJob(j.t, "frmMain", "OPENED.TLV");
    // Shows that opening the file brought the larger motor back into the candidate, before the job
    // is thrown away again.
    ASSERT_EQ(j.p.ModelData[static_cast<std::size_t>(column)][MotorHPItem].toText(), larger);
    StartNewSelection(j.t, "frmMain");
}

void ExpectNoColumnAndStandardMotors(LineJob& j, int screenNo) {
    j.choose(0);
    EXPECT_EQ(j.p.ScreenNo, screenNo);
    // With fewer than two candidates the loop below would compare too little to mean anything.
    ASSERT_GE(j.p.GoodModelCount, 2);
    EXPECT_EQ(CheckedSlot(j.p), 0);
    for (int k = 1; k <= j.p.GoodModelCount; ++k)
        EXPECT_EQ(j.p.ModelData[static_cast<std::size_t>(k)][MotorHPItem],
                  j.p.ModelData[static_cast<std::size_t>(k)][EspOrBaseHPItem])
            << k;
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// Folder and start-folder file are made together on the first call; later calls find the folder
// and write nothing, so it can be called freely.
fs::path JobsFolder(TestProgram& t) {
    const fs::path jobs = t.p().folder() / "jobs";
    if (!fs::exists(jobs)) {
        fs::create_directory(jobs);
        WriteBytes(t.p().folder() / "Tolvern.txt", "jobs\r\n");
    }
    return jobs;
}

// The folder must exist before the menu item brings up the dialog, and the dialog must be up
// before the name is typed.
void SaveJob(TestProgram& t, const std::string& window, const std::string& name) {
    JobsFolder(t);
    Menu(t, window, "lblMenuSave");
    Dialog(t, name);
}

void OpenJob(TestProgram& t, const std::string& window, const std::string& name) {
    JobsFolder(t);
    Menu(t, window, "lblMenuOpen");
    Dialog(t, name);
}

void StartNewSelection(TestProgram& t, const std::string& window) {
    Menu(t, window, "lblMenuNewSelection");
}

// Only text ended by CR LF counts as a line: "A\r\nB" gives just "A". A lone LF stays inside its
// line.
std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    const std::string bytes = Bytes(file);
    for (std::size_t from = 0, at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(bytes.substr(from, at - from));
    return lines;
}

// The last line gets its CR LF too, so joining the lines of a file that ends in CR LF gives back
// the same bytes.
std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

// The C++ standard fixes the sequence of mt19937, and the low eight bits are taken directly
// because the library's distributions may differ between implementations.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

void ExpectReadingMessage(const std::vector<std::string>& shown, const std::string& name, int line) {
    ASSERT_EQ(shown.size(), 1u);
    if (line == 0) return;
    EXPECT_NE(shown[0].find(name), std::string::npos) << shown[0];
    EXPECT_LT(shown[0].size(), 400u) << "a message a user can read";
    const std::string where = line > 0 ? "line " + std::to_string(line) + " " : "line ";
    EXPECT_NE(shown[0].find(where), std::string::npos) << shown[0];
}

// Lines count from 1 and must exist in the file, as the index is not checked. Of two edits to one
// line, the later wins.
std::vector<std::string> Edited(const fs::path& file, const std::vector<std::pair<int, std::string>>& edits) {
    auto all = LinesOf(file);
    for (const auto& [line, text] : edits)
        all[static_cast<std::size_t>(line - 1)] = text;
    return all;
}

// Keep `lines` within the file's own count: resize would pad a shorter file with empty lines.
std::string CutAfter(const fs::path& file, int lines) {
    auto all = LinesOf(file);
    all.resize(static_cast<std::size_t>(lines));
    return Joined(all);
}

std::string Replaced(const fs::path& file, int line, const std::string& text) {
    return Joined(Edited(file, {{line, text}}));
}

void ExpectDamagedFileChangesNothing(LineJob& j, const std::string& window, int screenNo, const std::string& bytes,
                                     int line) {
    // Earlier messages are dropped, so the one counted below comes from opening the file.
    j.t.takeMessages();
    const auto before = j.screens();
    // A copy, so the later comparison is with the values from before the opening.
    const auto candidates = j.p.ModelData;
    const int column = j.p.SavedModelSlot;
    WriteBytes(JobsFolder(j.t) / "BAD.TLV", bytes);
    OpenJob(j.t, window, "BAD.TLV");

    ExpectReadingMessage(j.t.takeMessages(), "BAD.TLV", line);
    EXPECT_EQ(j.p.ScreenNo, screenNo);
    EXPECT_EQ(j.p.SavedModelSlot, column);
    EXPECT_TRUE(j.p.ModelData == candidates);
    EXPECT_EQ(j.screens(), before);
}

void ExpectSaveRefused(LineJob& j, const std::string& window, const std::function<void()>& make,
                       const std::string& named) {
    // The job must still be one that can be saved here: this first save makes the file that the
    // refused one has to leave whole.
    SaveJob(j.t, window, "KEEP");
    const fs::path file = JobsFolder(j.t) / "KEEP.TLV";
    const std::string previous = Bytes(file);
    make();
    // Messages that `make` caused are not part of the refusal.
    j.t.takeMessages();
    SaveJob(j.t, window, "KEEP");
    const auto shown = j.t.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(named), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("KEEP.TLV"), std::string::npos) << shown[0];
    EXPECT_EQ(Bytes(file), previous);
    // The dialog keeps the name for the save once the box is mended.
    EXPECT_EQ(j.p.form("DialogSave").textBox("txtFileName").text(), "KEEP.TLV");
}

// Takes controls, candidates and checked column before saving, as NEW SELECTION and the opening
// then replace them. The file is opened from frmMain, whichever window it was saved from.
std::string ExpectRoundTrip(TestProgram& t, SelectionRows rows, const std::string& window, const std::string& name) {
    Program& p = t.p();
    const auto controls = RowControlStates(p, rows);
    const auto candidates = p.ModelData;
    const int column = CheckedSlot(p);

    SaveJob(t, window, name);
    const fs::path file = JobsFolder(t) / (name + ".TLV");
    const std::string saved = Bytes(file);
    EXPECT_FALSE(saved.empty()) << "nothing saved";
    StartNewSelection(t, window);
    OpenJob(t, "frmMain", name + ".TLV");

    const auto back = RowControlStates(p, rows);
    // at() throws if a control present before is no longer named by the rows after the opening.
    for (const auto& [control, state] : controls)
        EXPECT_EQ(back.at(control), state) << control;
    // A column that took its saved larger motor back forgets it, so that choosing again prices it afresh.
    if (!(p.SavedModelSlot == 0 && Val(p.SavedLargerHP) > 0)) {
        EXPECT_EQ(p.SavedModelSlot, column);
    }
    // Holds in the excepted case as well: the column is checked again even where SavedModelSlot
    // was cleared.
    EXPECT_EQ(CheckedSlot(p), column);
    // The candidates of a job with a checked column: the Choice of Units screen made them before and after.
    if (column != 0) {
        // Compared cell by cell, so that a failure names the slot and item.
        for (std::size_t slot = 0; slot < candidates.size(); ++slot)
            for (std::size_t item = 0; item < candidates[slot].size(); ++item)
                EXPECT_TRUE(p.ModelData[slot][item] == candidates[slot][item])
                    << "ModelData(" << slot << "," << item << ") is " << p.ModelData[slot][item].toText() << ", was "
                    << candidates[slot][item].toText();
    }

    // Equal bytes show that reading the file lost nothing that writing puts in it. The second save
    // has its own name and leaves the first file in place.
    SaveJob(t, column != 0 ? "frmMain" : window, name + "-again");
    EXPECT_EQ(Bytes(JobsFolder(t) / (name + "-again.TLV")), saved);
    return saved;
}

} // namespace tolvern::test
