#include "shell/ShowScreen.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/frmElimination.h"
#include "shell/modCompact.h"

#include <string_view>
#include <vector>

namespace tolvern {

namespace {

constexpr int DefaultPlace = 1440;
constexpr int MarkerOffset = 120;

const char* const MainCaption = " Tolvern Engineering LLC Pricing Program";
const char* const NoCandidateMessage =
    "No Tolvern Models have met your Criteria. Please contact Tolvern Engineering LLC at (555) 555-0100 for a "
    "customized selection.";

// The screens whose place the next screen takes, in this order: the last visible one wins, so a line's
// screen beats the main window.
std::vector<std::string> PlaceList(const Program& p) {
    std::vector<std::string> places{"frmMain"};
    for (const std::string& window : LineWindows(p))
        if (window != "frmMain") places.push_back(window);
    return places;
}

const char* const SharedScreens[] = {"frmMain", "frmSpecials", "frmShipping"};

// A screen of the program, nullptr while its window does not exist in this build. Referring to a
// screen creates it, hidden, as the original toolkit did.
Form* Find(Program& p, std::string_view name) {
    return p.forms.isRegistered(name) ? &p.form(name) : nullptr;
}

void Hide(Program& p, std::string_view name) {
    if (Form* f = Find(p, name)) f->hide();
}

} // namespace

// Phase 1: where the visible screen stands, which creates every screen of the list on the first call.
std::pair<int, int> PlaceOfShownScreen(Program& p) {
    for (const std::string& name : PlaceList(p))
        Find(p, name);
    return PlaceOfVisibleScreen(p);
}

std::pair<int, int> PlaceOfVisibleScreen(Program& p) {
    std::pair<int, int> place{DefaultPlace, DefaultPlace};
    for (const std::string& name : PlaceList(p))
        if (p.forms.isLoaded(name))
            if (const Form& f = p.form(name); f.visible()) place = {f.left(), f.top()};
    return place;
}

namespace {

// Back from the main menu, and the numbers without a screen at the ends of each line.
void Clamp(const Program& p, int& screenNo) {
    if (screenNo == -1) screenNo = 0;
    for (const UnitLine& line : p.lines())
        for (const auto& [from, to] : line.clamps)
            if (screenNo == from) screenNo = to;
}

bool IsMainMenu(const Program& p, int screenNo) {
    if (screenNo == 0) return true;
    for (const UnitLine& line : p.lines())
        if (line.mainMenuScreen != 0 && line.mainMenuScreen == screenNo) return true;
    return false;
}

// Phase 3: the main window's toolbar (the jumps to kinds of screen the line has not are off), then each
// line's own toolbar rules.
void SetToolbarStates(Program& p) {
    const int n = p.ScreenNo;
    if (Form* main = Find(p, "frmMain")) {
        for (int i = 1; i <= 10; ++i)
            main->button("cmdM", i).setEnabled(n != 0);
        if (const UnitLine* line = LineOfScreenNo(p, n))
            for (size_t j = 0; j < line->jumps.size(); ++j)
                if (line->jumps[j].screen == 0) main->button("cmdM", static_cast<int>(j) + 3).setEnabled(false);
    }
    for (const UnitLine& line : p.lines())
        if (line.toolbarStates) line.toolbarStates(p);
}

void SetMarkers(Form& window, const Form& toolbar, int button) {
    const int left = toolbar.control("cmdM", button).left() + MarkerOffset;
    window.control("shpWhere", 0).setLeft(left);
    window.control("shpWhere", 1).setLeft(left);
}

// Puts the screen's window where the visible one was, marks its button, and shows it with its caption.
void Place(Program& p, const LineScreen& s, Form& window, std::pair<int, int> place) {
    window.move(place.first, place.second);
    if (!s.page.empty()) window.label("lblpage").setCaption(s.page);
    if (Form* toolbar = Find(p, s.toolbar)) SetMarkers(window, *toolbar, s.marker);
    if (!s.front.empty()) window.control(s.front).zOrder(0);
    window.setCaption(s.caption);
    window.setHeight(ScreenHeight);
    window.show();
}

bool IsShared(std::string_view window) {
    for (const char* name : SharedScreens)
        if (window == name) return true;
    return false;
}

// Hides the other screens of the screen's line and the shared screens; other lines' screens stay.
void HideReplaced(Program& p, const UnitLine& line, const LineScreen& s) {
    for (const LineScreen& other : line.screens)
        if (!IsShared(other.window) && other.window != s.window) Hide(p, other.window);
    for (const char* name : SharedScreens)
        if (name != s.window) Hide(p, name);
    for (const std::string& name : s.alsoHides)
        Hide(p, name);
}

void ShowMainMenu(Program& p, std::pair<int, int> place) {
    Form* main = Find(p, "frmMain");
    if (!main) return;
    main->move(place.first, place.second);
    main->label("lblpage").setCaption("Menu");
    SetMarkers(*main, *main, 0);
    main->control("fraMainBegin").zOrder(0);
    main->show();
    main->setCaption(MainCaption);
    for (const std::string& name : PlaceList(p))
        if (name != "frmMain") Hide(p, name);
}

void ShowOptionScreen(Program& p, const UnitLine& line, const LineScreen& s, std::pair<int, int> place) {
    Form* window = Find(p, s.window);
    if (!window) return;
    // The Complete Order screens keep the column choice: the documents print the checked column.
    if (s.window != "frmShipping") ClearSlotChoice(p);
    Place(p, s, *window, place);
    HideReplaced(p, line, s);
    if (!s.focus.empty()) window->control(s.focus).setFocus();
    if (s.shown) s.shown(p);
}

bool HasCandidate(const Program& p, int slots) {
    for (int s = 1; s <= slots; ++s) {
        if (IsGood(p.ModelData[s][StatusItem])) return true;
    }
    return false;
}

void Run(const std::function<void()>& step) {
    if (step) step();
}

// What placing the main window changes, so that a chain failing after it can put the screens back.
class MainWindowState {
public:
    explicit MainWindowState(Form& main)
        : main_(main), visible_(main.visible()), left_(main.left()), top_(main.top()), caption_(main.caption()),
          page_(main.label("lblpage").caption()) {}
    void restore() {
        main_.move(left_, top_);
        main_.setCaption(caption_);
        main_.label("lblpage").setCaption(page_);
        if (!visible_) main_.hide();
    }

private:
    Form& main_;
    bool visible_;
    int left_, top_;
    std::string caption_, page_;
};

// The line's whole chain: check, selection, a remaining candidate, compaction, prices, totals, grids and
// the saved column. A failed check or no candidate leaves the previous screen where it was (false); so does
// a failure inside the chain, which the action then reports.
bool ShowChoiceOfUnits(Program& p, const UnitLine& line, const LineScreen& s, std::pair<int, int> place) {
    Form* main = Find(p, "frmMain");
    if (!main) return false;
    ClearSlotChoice(p);
    if (line.check && !line.check()) return false;
    StartEliminations(p);
    Run(line.select);
    if (!HasCandidate(p, line.candidateSlots)) {
        p.MsgBox(NoCandidateMessage);
        ShowEliminations(p);
        return false;
    }
    MainWindowState before(*main);
    try {
        Place(p, s, *main, place);
        const bool largerMotors = static_cast<bool>(line.fillLargerMotors);
        ComboBox& largerMotor = main->combo("cboLargerHP");
        largerMotor.setVisible(largerMotors);
        main->label("lblShipMisc", 5).setVisible(largerMotors);
        if (largerMotors) largerMotor.clear();
        main->control("txtQty").setFocus();
        CompactModelData(p);
        Run(line.price);
        Run(line.total);
        Run(line.fillGrid);
        // A saved column that the grid does not show (a damaged selection file) checks no column.
        p.SavedLargerHPApplied = false;
        if (p.SavedModelSlot >= 1 && p.SavedModelSlot <= GridColumns && p.SavedModelSlot <= p.GoodModelCount)
            main->option("optSelect", p.SavedModelSlot).setValue(true);
    } catch (...) {
        ClearSlotChoice(p);
        before.restore();
        throw;
    }
    HideReplaced(p, line, s);
    return true;
}

// The shown screen that another is about to take the place of lets its line act on it first.
void LeaveShownScreen(Program& p) {
    const LineScreen* to = FindScreen(p, p.ScreenNo);
    for (const UnitLine& line : p.lines())
        for (const LineScreen& s : line.screens)
            if (s.leaving && p.forms.isLoaded(s.window) && p.form(s.window).visible() &&
                (!to || to->window != s.window))
                s.leaving(p);
}

} // namespace

bool ShowScreen(Program& p) {
    const std::pair<int, int> place = PlaceOfShownScreen(p);
    Clamp(p, p.ScreenNo);
    LeaveShownScreen(p);
    SetToolbarStates(p);
    if (IsMainMenu(p, p.ScreenNo)) {
        ShowMainMenu(p, place);
        return true;
    }
    const UnitLine* line = nullptr;
    const LineScreen* s = FindScreen(p, p.ScreenNo, &line);
    if (!s) return false;
    if (s->number == line->choiceOfUnits) return ShowChoiceOfUnits(p, *line, *s, place);
    ShowOptionScreen(p, *line, *s, place);
    return true;
}

} // namespace tolvern
