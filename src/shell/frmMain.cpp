// The main window's screens as the user sees them, its load, and the main menu's and the Choice of
// Units screen's handlers; the rep price fields are in frmMainPrices.cpp.
#include "shell/frmMain.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ShowScreen.h"
#include "shell/frmElimination.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

#include <algorithm>
#include <vector>

namespace tolvern {

namespace {

constexpr Color Blue = palette::Blue;
constexpr Color Grey = RGB(128, 128, 128);

Label& AddLabel(Form& f, Control& container, const char* name, int index, const std::string& caption, Font font,
                Color color) {
    auto& l = f.add<Label>(name, index, &container);
    l.setCaption(caption);
    l.setFont(font);
    l.setForeColor(color);
    l.transparent = true;
    return l;
}

void AddLine(Form& f, Control& container, const char* name, int index, Color color, int width, int x1, int y1, int x2,
             int y2) {
    auto& l = f.add<Line>(name, index, &container);
    l.setForeColor(color);
    l.borderWidth = width;
    l.setPoints(x1, y1, x2, y2);
}

// The entry of the column's list of motors that is this motor; none when the list does not offer it (a motor
// remembered for another model, the options changed since, may be smaller than the one the column needs).
const std::string* Offered(const ComboBox& list, double hp) {
    for (const std::string& item : list.list())
        if (Val(item) == hp) return &item;
    return nullptr;
}

} // namespace

frmMain::frmMain(Program& p) : Form("frmMain"), p_(p) {
    borderStyle = 1;
    maxButton = false;
    ScreenFrameOptions frame;
    frame.line = FrameLine::MainWindow;
    frame.quoteMessages = true;
    AddScreenFrame(p_, *this, frame);
    AddMainMenu();
    AddChoiceOfUnits();
    // The navigator marks which of the two frames is up front.
    auto& page = add<Label>("lblpage");
    page.setVisible(false);
}

void frmMain::AddMainMenu() {
    auto& menu = add<Frame>("fraMainBegin");
    menu.borderStyle = 0;

    // A heading stays on one line, whatever the face that stands in for Tahoma.
    auto& heading = AddLabel(*this, menu, "lblHeader2", 1, "Tolvern Engineering LLC Air-Handling Solutions",
                             palette::Tahoma(12, true, true), Blue);
    heading.wordWrap = false;
    heading.move(2415, 165, 5730, 360);
    AddLine(*this, menu, "Line4", 0, Blue, 1, -15, 495, 8265, 495);
    // The foot of the menu, the separator and the version label, stands under its lowest button, however many
    // lines there are.
    const int foot = MenuSeparatorTop(p_);
    AddLine(*this, menu, "Line4", 1, Blue, 1, -15, foot, 8265, foot);

    // The buttons are made top to bottom, so that Tab goes down the menu.
    std::vector<const UnitLine*> lines;
    for (const UnitLine& line : p_.lines())
        if (!line.menuButton.button.empty()) lines.push_back(&line);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const UnitLine* a, const UnitLine* b) { return a->menuButton.top < b->menuButton.top; });
    for (const UnitLine* l : lines) {
        const UnitLine& line = *l;
        const MenuButton& m = line.menuButton;
        auto& b = add<CommandButton>(m.button, -1, &menu);
        b.graphical = true;
        b.setPicture(m.picture);
        b.move(m.left, m.top, 990, m.height);
        AddLabel(*this, menu, "lblHeader2", m.seriesIndex, m.series, palette::Tahoma(20.25), Blue)
            .move(m.seriesLeft, m.seriesTop, 3600, 495);
        AddLabel(*this, menu, "lblHeader2", m.programIndex, "Selection Program", palette::Tahoma(11.25), Grey)
            .move(m.programLeft, m.programTop, 2700, 300);
        b.Click += [this, unitType = line.unitType] { StartLine(unitType); };
    }

    auto& version = AddLabel(*this, menu, "lblVersionNumber", -1, "", palette::Tahoma(9, false), Blue);
    version.alignment = Alignment::Right;
    version.move(90, foot + 45, 7965, 270);
}

void frmMain::AddChoiceOfUnits() {
    auto& select = add<Frame>("fraMainSelect");
    select.borderStyle = 0;

    auto& columns = add<Frame>("Frame1", -1, &select);
    columns.borderStyle = 0;
    columns.move(165, 0, 7995, 1245);
    // Button 0 belongs to the group so that the ten column buttons can all be unchecked; it never shows.
    auto& none = add<OptionButton>("optSelect", 0, &columns);
    none.setVisible(false);
    const int lefts[] = {465, 1860, 3255, 4665, 6075};
    for (int i = 1; i <= GridColumns; ++i) {
        auto& o = add<OptionButton>("optSelect", i, &columns);
        o.graphical = true;
        o.setCaption("opt" + std::to_string(i));
        o.setFont(palette::Tahoma(9.75));
        o.setForeColor(Blue);
        o.move(lefts[(i - 1) % 5], i <= 5 ? 15 : 630, 1400, 600);
        o.setVisible(false);
    }
    for (int i = 0; i <= GridColumns; ++i)
        option("optSelect", i).Click += [this] { optSelect_Click(); };

    auto& info = add<FlexGrid>("grdStaticInfo", -1, &select);
    info.setFixedRows(0);
    info.setFixedCols(0);
    info.setRows(13);
    info.setCols(2);
    info.move(45, 1365, 2205, 3435);
    // The summary is a panel of its thirteen rows, never scrolled.
    info.scrollBars = FlexGrid::ScrollBars::None;
    AddLine(*this, select, "Line5", -1, Grey, 2, 2310, 1335, 2295, 5760);
    auto& units = add<FlexGrid>("grdXJSelect", -1, &select);
    units.setRows(12);
    units.setCols(20);
    units.move(2400, 1350, 5715, 4350);

    auto& larger = AddLabel(*this, select, "lblShipMisc", 5, "Select Larger HP Motor:", palette::Tahoma(8.25), Blue);
    larger.alignment = Alignment::Right;
    larger.move(15, 4830, 1200, 435);
    auto& list = add<ComboBox>("cboLargerHP", -1, &select);
    list.move(1260, 4890, 960, 315);
    list.Click += [this] { cboLargerHP_Click(); };
    list.LostFocus += [this] { cboLargerHP_LostFocus(); };

    auto& eliminated = add<CommandButton>("cmdEliminatedModels", -1, &select);
    eliminated.setCaption("View Eliminated Models");
    eliminated.move(285, 5265, 1770, 450);
    eliminated.Click += [this] { ShowEliminations(p_); };

    AddLine(*this, select, "Line6", -1, Grey, 2, 135, 5775, 8040, 5775);
    AddPriceBoxes(select);
}

void frmMain::Load() {
    SetColorMain(p_, *this);
    SetFramesMain(*this);
    // The window grows to show the menu's foot when the lines' buttons push it down.
    setHeight(std::max(height(), MainMenuWindowHeight(MenuSeparatorTop(p_))));
    for (const UnitLine& line : p_.lines())
        for (const std::string& name : line.loadedWithMain)
            if (p_.forms.isRegistered(name)) p_.forms.get(name);
    p_.VersionName = "Version 14A";
    label("lblVersionNumber").setCaption(p_.VersionName + " - July 10, 2015");
}

void frmMain::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// A unit line starts at its first screen; what an earlier selection left (candidates, price fields, the
// chosen column) stays as it was.
void frmMain::StartLine(const std::string& unitType) {
    const UnitLine* line = p_.line(unitType);
    if (!line) return;
    if (line->started) line->started(p_);
    p_.UnitType = unitType;
    p_.ScreenNo = line->firstScreen;
    ShowScreen(p_);
}

// The line whose Choice of Units screen shows, when it offers larger motors; nullptr otherwise.
const UnitLine* frmMain::LargerMotorLine() const {
    const UnitLine* line = LineOfScreenNo(p_, p_.ScreenNo);
    return line && line->choiceOfUnits == p_.ScreenNo && line->fillLargerMotors ? line : nullptr;
}

// The chosen column is whichever button is checked, whatever button was clicked.
void frmMain::optSelect_Click() {
    p_.SelectedSlot = 0;
    int k = 0;
    for (int i = 1; i <= GridColumns && k == 0; ++i)
        if (option("optSelect", i).value()) k = i;
    const UnitLine* line = LargerMotorLine();
    if (k != 0) {
        HighlightColumn(k);
        // The list is filled before the column counts as chosen, so filling it re-prices nothing. A list
        // that cannot be filled leaves no column chosen, so the buttons and SelectedSlot still agree.
        if (line) {
            ComboBox& list = combo("cboLargerHP");
            list.clear();
            list.setText("");
            try {
                line->fillLargerMotors(p_, k);
            } catch (...) {
                option("optSelect", k).setValue(false);
                throw;
            }
            // A column chosen again shows the motor it is priced with, a larger one chosen before included, so
            // that what the box shows is what leaving for Complete Order or a save keeps.
            if (const std::string* priced = Offered(list, p_.ModelData.at(k)[MotorHPItem].toDouble()))
                list.setText(*priced);
        }
        p_.SelectedSlot = k;
    }
    // The column restored from a selection file, or from leaving for Complete Order, takes its motor back
    // once each time the screen shows it; any other column, or this one chosen again, keeps its own motor. A remembered
    // text that names no motor (a file of another line, or one that kept none) would price the column with a motor of 0
    // HP, one the column's list does not offer would price a motor the unit cannot take, and one chosen for the model
    // the column held before the options changed was not chosen for this unit: the column then keeps the motor its list
    // shows. The motor taken back is shown as the list writes it ("1", not a file's "1."), so a save writes it so.
    const bool sameModel =
        p_.SavedLargerHPModel.empty() || p_.ModelData.at(k)[ModelItem].toText() == p_.SavedLargerHPModel;
    const std::string* saved =
        line && k != 0 && k == p_.SavedModelSlot && !p_.SavedLargerHPApplied && sameModel && Val(p_.SavedLargerHP) > 0
            ? Offered(combo("cboLargerHP"), Val(p_.SavedLargerHP))
            : nullptr;
    if (saved) {
        p_.SavedLargerHPApplied = true;
        combo("cboLargerHP").setText(*saved);
        cboLargerHP_Click();
    }
}

// The whole column shows in the grid's colours for selected cells. A column the grid does not have cannot
// be highlighted; the choice still counts.
void frmMain::HighlightColumn(int k) {
    FlexGrid& units = grid("grdXJSelect");
    if (k >= units.cols()) return;
    units.setRow(0);
    units.setCol(k);
    units.setRowSel(units.rows() - 1);
    units.setColSel(k);
}

void frmMain::cboLargerHP_Click() {
    if (p_.SelectedSlot == 0) return;
    p_.ModelData.at(p_.SelectedSlot)[MotorHPItem] = Val(combo("cboLargerHP").text());
    // A motor chosen for the saved column is the one that column takes back when the screen shows again.
    if (p_.SelectedSlot == p_.SavedModelSlot) p_.SavedLargerHP = combo("cboLargerHP").text();
    // The line is priced again so that the chosen motor shows in the prices. The refilled grid still shows
    // the column the user has chosen.
    const UnitLine* line = LargerMotorLine();
    if (!line) return;
    for (const auto* step : {&line->price, &line->total, &line->fillGrid})
        if (*step) (*step)();
    if (option("optSelect", p_.SelectedSlot).value()) HighlightColumn(p_.SelectedSlot);
}

// The box takes only a motor of its list, so that it never shows one the column is not priced with: a
// typed entry is that motor chosen, as a pick from the list is; any other text goes back to the motor the
// column is priced with.
void frmMain::cboLargerHP_LostFocus() {
    ComboBox& list = combo("cboLargerHP");
    const double priced = p_.SelectedSlot == 0 ? 0 : p_.ModelData.at(p_.SelectedSlot)[MotorHPItem].toDouble();
    if (list.listIndex() >= 0) {
        if (Val(list.text()) != priced) cboLargerHP_Click();
        return;
    }
    // The motor priced is shown as its entry, or as the list's filling showed it where the list holds no entry
    // of it (the air-turnover motor a filter section takes from the price book).
    std::string shown = p_.SelectedSlot == 0 ? "" : NumberText(priced);
    for (const std::string& item : list.list())
        if (p_.SelectedSlot != 0 && Val(item) == priced) shown = item;
    list.setText(shown);
}

} // namespace tolvern
