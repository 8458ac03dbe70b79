#include "shell/ShowScreen.h"

#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/frmElimination.h"
#include "shell/modCompact.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tolvern {

namespace {

constexpr int DefaultPlace = 1440;
constexpr int ScreenHeight = 7700;
constexpr int MarkerOffset = 120;
constexpr int StatusItem = 2;
constexpr int LargestColumn = 10;
constexpr int VeskEngineering = 72;

const char* const MainCaption = " Tolvern Engineering LLC Pricing Program";
const char* const NoCandidateMessage =
    "No Tolvern Models have met your Criteria. Please contact Tolvern Engineering LLC at (555) 555-0100 for a "
    "customized selection.";

// The screens whose place the next screen takes, in this order: the last visible one wins.
// clang-format off
const char* const PlaceList[] = {
    "frmMain", "frmAirflow", "frmControls", "frmHousing", "frmConfiguration", "frmDFEngineering",
    "frmVeskAirflow", "frmVeskControls", "frmVeskHousing", "frmVeskConfiguration", "frmVeskEngineering",
    "frmIDEngineering", "frmIDConfiguration", "frmIDAirflow", "frmIDControls", "frmIDHousing",
    "frmShipping", "frmAT", "frmSpecials"};
// clang-format on

const char* const SharedScreens[] = {"frmMain", "frmSpecials", "frmShipping"};

// Back past the first screen of a line and Forward past its Complete Order screen.
const std::pair<int, int> Clamps[] = {{9, 8}, {-1, 0}, {29, 0}, {38, 37}, {49, 0}, {56, 55}, {79, 78}};

struct UnitLineScreens {
    const char* unitType;
    std::vector<const char*> optionScreens;
    int candidateSlots; // the slots searched for a "GOOD" candidate
    bool largerMotor;   // the Choice of Units screen offers larger motors
};
// clang-format off
const UnitLineScreens DF{"DF", {"frmConfiguration", "frmDFEngineering", "frmAirflow", "frmControls", "frmHousing"}, 10, false};
const UnitLineScreens ID{"ID", {"frmIDConfiguration", "frmIDEngineering", "frmIDAirflow", "frmIDControls", "frmIDHousing"}, 10, true};
const UnitLineScreens AT{"AT", {"frmAT"}, 20, true};
const UnitLineScreens Vesk{"Vesk", {"frmVeskConfiguration", "frmVeskEngineering", "frmVeskAirflow", "frmVeskControls", "frmVeskHousing"}, 10, false};
// clang-format on

// One screen number: its window, caption, the toolbar button its markers stand at, the frame brought to
// the front, the control given the focus, the page label written, and whose toolbar places the markers.
struct Screen {
    int number;
    const char* window;
    const char* caption;
    int marker;
    const char* front;
    const char* focus;
    const char* page;
    const UnitLineScreens& line;
    const char* toolbar = "frmMain";
};
// clang-format off
const Screen Screens[] = {
    {1, "frmConfiguration", " Direct-Fired Arrangement", 3, "fraMainUnit", nullptr, nullptr, DF},
    {2, "frmDFEngineering", " Direct-Fired Engineering", 4, "fraMainMotor", "txtCFM", nullptr, DF},
    {3, "frmAirflow", " Direct-Fired Airflow", 5, nullptr, nullptr, nullptr, DF},
    {4, "frmControls", " Direct-Fired Controls", 6, nullptr, nullptr, nullptr, DF},
    {5, "frmHousing", " Direct-Fired Housing", 7, nullptr, nullptr, nullptr, DF},
    {6, "frmSpecials", " Direct-Fired Supplemental Items", 8, "fraMainSpecials", nullptr, nullptr, DF},
    {7, "frmMain", " Direct-Fired Choice of Units", 9, "fraMainSelect", "txtQty", "Select", DF},
    {8, "frmShipping", " Direct-Fired Complete Order Information", 10, nullptr, nullptr, nullptr, DF},
    {30, "frmIDConfiguration", " Indirect-Fired Arrangement", 3, nullptr, nullptr, nullptr, ID, "frmIDEngineering"},
    {31, "frmIDEngineering", " Indirect-Fired Engineering", 4, "fraIFMainMotor", "txtCFM", "Eng", ID, "frmIDEngineering"},
    {32, "frmIDAirflow", " Indirect-Fired Airflow", 5, nullptr, nullptr, nullptr, ID, "frmIDEngineering"},
    {33, "frmIDControls", " Indirect-Fired Controls", 6, nullptr, nullptr, nullptr, ID, "frmIDEngineering"},
    {34, "frmIDHousing", " Indirect-Fired Housing", 7, nullptr, nullptr, nullptr, ID, "frmIDEngineering"},
    {35, "frmSpecials", " Indirect-Fired Supplemental Items", 8, "fraMainSpecials", nullptr, nullptr, ID},
    {36, "frmMain", " Indirect-Fired Choice of Units", 9, "fraMainSelect", "txtQty", "Select", ID},
    {37, "frmShipping", " Indirect-Fired Complete Order Information", 10, nullptr, nullptr, nullptr, ID},
    {50, "frmAT", " Air-Turnover Engineering", 4, "fraMainAT", nullptr, nullptr, AT, "frmAT"},
    {51, "frmAT", " Air-Turnover Control Options", 6, "fraATcontrols", nullptr, nullptr, AT, "frmAT"},
    {52, "frmAT", " Air-Turnover Housing Options", 7, "fraATHousing", nullptr, nullptr, AT, "frmAT"},
    {53, "frmSpecials", " Air-Turnover Supplemental Items", 8, "fraMainSpecials", nullptr, nullptr, AT},
    {54, "frmMain", " Air-Turnover Choice of Units", 9, "fraMainSelect", "txtQty", "Select", AT},
    {55, "frmShipping", " Air-Turnover Complete Order Information", 10, nullptr, nullptr, nullptr, AT},
    {71, "frmVeskConfiguration", " Series Vesk Arrangement", 3, "fraMainUnit", nullptr, nullptr, Vesk},
    {72, "frmVeskEngineering", " Series Vesk Engineering", 4, "fraMainMotor", "txtCFM", nullptr, Vesk},
    {73, "frmVeskAirflow", " Series Vesk Airflow", 5, nullptr, nullptr, nullptr, Vesk},
    {74, "frmVeskControls", " Series Vesk Controls", 6, nullptr, nullptr, nullptr, Vesk},
    {75, "frmVeskHousing", " Series Vesk Housing", 7, nullptr, nullptr, nullptr, Vesk},
    {76, "frmSpecials", " Series Vesk Supplemental Items", 8, "fraMainSpecials", nullptr, nullptr, Vesk},
    {77, "frmMain", " Series Vesk Choice of Units", 9, "fraMainSelect", "txtQty", "Select", Vesk},
    {78, "frmShipping", " Series Vesk Complete Order Information", 10, nullptr, nullptr, nullptr, Vesk},
};
// clang-format on

// A screen of the program, nullptr while its window does not exist in this build. Referring to a
// screen creates it, hidden, as the original toolkit did.
Form* Find(Program& p, std::string_view name) {
    return p.forms.isRegistered(name) ? &p.form(name) : nullptr;
}

void Hide(Program& p, std::string_view name) {
    if (Form* f = Find(p, name)) f->hide();
}

// Phase 1: where the visible screen stands, which creates every screen of the list on the first call.
std::pair<int, int> PlaceOfVisibleScreen(Program& p) {
    std::pair<int, int> place{DefaultPlace, DefaultPlace};
    for (const char* name : PlaceList)
        if (Form* f = Find(p, name); f && f->visible()) place = {f->left(), f->top()};
    return place;
}

void Clamp(int& screenNo) {
    for (const auto& [from, to] : Clamps)
        if (screenNo == from) screenNo = to;
}

// Phase 3: the main window's toolbar, and the housing button of the air-turnover screen.
void SetToolbarStates(Program& p) {
    const int n = p.ScreenNo;
    if (Form* main = Find(p, "frmMain")) {
        for (int i = 1; i <= 10; ++i)
            main->button("cmdM", i).setEnabled(n != 0);
        if (n >= 49 && n <= 69) { // the air-turnover line has no arrangement or airflow screen
            main->button("cmdM", 3).setEnabled(false);
            main->button("cmdM", 5).setEnabled(false);
        }
    }
    if (n > 48)
        if (Form* at = Find(p, "frmAT")) at->button("cmdM", 7).setEnabled(true);
}

void SetMarkers(Form& window, const Form& toolbar, int button) {
    const int left = toolbar.control("cmdM", button).left() + MarkerOffset;
    window.control("shpWhere", 0).setLeft(left);
    window.control("shpWhere", 1).setLeft(left);
}

// Puts the screen's window where the visible one was, marks its button, and shows it with its caption.
void Place(Program& p, const Screen& s, Form& window, std::pair<int, int> place) {
    window.move(place.first, place.second);
    if (s.page) window.label("lblpage").setCaption(s.page);
    if (Form* toolbar = Find(p, s.toolbar)) SetMarkers(window, *toolbar, s.marker);
    if (s.front) window.control(s.front).zOrder(0);
    window.setCaption(s.caption);
    window.setHeight(ScreenHeight);
    window.show();
}

// Hides the other screens of the screen's line and the shared screens; other lines' screens stay.
void HideReplaced(Program& p, const Screen& s) {
    for (const char* name : s.line.optionScreens)
        if (std::string_view(name) != s.window) Hide(p, name);
    for (const char* name : SharedScreens)
        if (std::string_view(name) != s.window) Hide(p, name);
    if (s.number == 30) // the indirect-fired arrangement also clears away the DF screens of the same kinds
        for (const char* name : {"frmAirflow", "frmControls", "frmHousing"})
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
    for (const char* name : PlaceList)
        if (std::string_view(name) != "frmMain") Hide(p, name);
}

// The Vesk engineering screen's fields of each section, which the section arrangement turns on and off.
// clang-format off
const char* const BurnerButtons[] = {"optFuelLP", "optFuelNat", "optInletHighReg", "optInletHighRegOther",
    "optInletHighRegNo", "optInletPSI", "optInletWC", "optGasTrainFM", "optGasTrainIRI", "optGasTrainStd",
    "optCM248", "optMN1", "optMN2", "optCanadian", "optBurnerNo"};
const char* const BurnerBoxes[] = {"txtInletGas", "txtTempRise"};
const char* const BurnerDefaults[] = {"optFuelNat", "optInletHighRegNo", "optInletWC", "optGasTrainStd", "optBurnerNo"};
const char* const BurnerCodes[] = {"optCM248", "optMN1", "optMN2", "optCanadian"};
const char* const PremiumMotors[] = {"optMtrODPHigh", "optMtrTEFCHigh"};
const char* const StandardMotors[] = {"optMtrODPStd", "optMtrTEFCStd"};
const char* const OtherMotors[] = {"optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};
const char* const MotorKits[] = {"optCapacitor", "optSoftStart", "optVFD", "optNoMotorKitAdds"};
const char* const OtherMotorKits[] = {"optCapacitor", "optSoftStart", "optVFD"};
// clang-format on
constexpr Color InUse = palette::Blue;
constexpr Color OutOfUse = RGB(224, 224, 224);

template <size_t N> void Enable(Form& f, const char* const (&names)[N], bool enabled) {
    for (const char* name : names)
        f.control(name).setEnabled(enabled);
}

template <size_t N> void SetOptions(Form& f, const char* const (&names)[N], bool value) {
    for (const char* name : names)
        f.option(name).setValue(value);
}

template <size_t N> void Empty(Form& f, const char* const (&names)[N]) {
    for (const char* name : names)
        f.textBox(name).setText("");
}

// The sections the arrangement screen asks for, when they differ from those the engineering screen was
// last set up for; "" when nothing is to change (also before the Vesk button first set "BOTH").
std::string NewVeskSections(const Form& arrangement, const std::string& from) {
    if (arrangement.option("optFanOnly").value() && (from == "BOTH" || from == "BURNER")) return "FAN";
    if (arrangement.option("optBurnerOnly").value() && (from == "FAN" || from == "BOTH")) return "BURNER";
    if (arrangement.option("optFanBurner").value() && (from == "FAN" || from == "BURNER")) return "BOTH";
    return "";
}

// Screen 72: turns the burner fields or the fan fields of the engineering screen on or off for the sections
// chosen on the arrangement screen, and gives the fields coming into use their starting values. The
// enabling comes first, then the values (each button's and box's own rule runs), then VeskSections.
void ApplyVeskSections(Program& p) {
    Form* arrangement = Find(p, "frmVeskConfiguration");
    Form* engineering = Find(p, "frmVeskEngineering");
    if (!arrangement || !engineering) return;
    Form& f = *engineering;
    const std::string from = p.VeskSections;
    const std::string to = NewVeskSections(*arrangement, from);
    if (to.empty()) return;
    const bool fan = to != "BURNER";
    const bool burner = to != "FAN";

    Enable(f, BurnerButtons, burner);
    Enable(f, BurnerBoxes, burner);
    Enable(f, PremiumMotors, fan);
    Enable(f, StandardMotors, false);
    Enable(f, MotorKits, fan);
    if (to != "BOTH" || from == "BURNER") f.control("txtESP").setEnabled(fan);
    f.label("lblESP", 3).setForeColor(fan ? InUse : OutOfUse);
    if (to == "FAN")
        f.label("lblTempRise", 0).setForeColor(OutOfUse);
    else if (to == "BOTH" || from == "FAN")
        f.label("lblTempRise", 0).setForeColor(InUse);

    if (fan && from == "BURNER") f.textBox("txtESP").setText("");
    if (to == "FAN") {
        SetOptions(f, BurnerButtons, false);
        Empty(f, BurnerBoxes);
    } else if (from == "FAN") {
        SetOptions(f, BurnerDefaults, true);
        f.textBox("txtInletGas").setText("");
        if (to == "BURNER") f.textBox("txtTempRise").setText("");
    }

    if (to == "BURNER") {
        SetOptions(f, BurnerCodes, false);
        SetOptions(f, PremiumMotors, false);
        SetOptions(f, StandardMotors, false);
        SetOptions(f, MotorKits, false);
    } else if (to == "FAN" && from == "BURNER") {
        f.option("optMtrODPHigh").setValue(true);
        SetOptions(f, OtherMotors, false);
        f.option("optNoMotorKitAdds").setValue(true);
        SetOptions(f, OtherMotorKits, false);
    } else if (to == "BOTH") {
        f.option("optMtrODPHigh").setValue(true);
        if (from == "FAN") f.option("optNoMotorKitAdds").setValue(true);
    }
    p.VeskSections = to;
}

void ShowOptionScreen(Program& p, const Screen& s, std::pair<int, int> place) {
    Form* window = Find(p, s.window);
    if (!window) return;
    // The Complete Order screens keep the column choice: the documents print the checked column.
    if (std::string_view(s.window) != "frmShipping") ClearSlotChoice(p);
    Place(p, s, *window, place);
    HideReplaced(p, s);
    if (s.focus) window->control(s.focus).setFocus();
    if (s.number == VeskEngineering) ApplyVeskSections(p);
}

bool HasCandidate(const Program& p, int slots) {
    for (int s = 1; s <= slots; ++s) {
        const Variant& status = p.ModelData[s][StatusItem];
        if (status.isText() && status.toText() == "GOOD") return true;
    }
    return false;
}

void Run(const std::function<void()>& step) {
    if (step) step();
}

// The line's whole chain: check, selection, a remaining candidate, compaction, prices, totals, grids and
// the saved column. A failed check or no candidate leaves the previous screen where it was.
void ShowChoiceOfUnits(Program& p, const Screen& s, std::pair<int, int> place) {
    const UnitLine* line = p.line(s.line.unitType);
    Form* main = Find(p, "frmMain");
    if (!line || !main) return;
    ClearSlotChoice(p);
    if (line->check && !line->check()) return;
    StartEliminations(p);
    Run(line->select);
    if (!HasCandidate(p, s.line.candidateSlots)) {
        p.MsgBox(NoCandidateMessage);
        ShowEliminations(p);
        return;
    }
    Place(p, s, *main, place);
    ComboBox& largerMotor = main->combo("cboLargerHP");
    largerMotor.setVisible(s.line.largerMotor);
    main->label("lblShipMisc", 5).setVisible(s.line.largerMotor);
    if (s.line.largerMotor) largerMotor.clear();
    main->control("txtQty").setFocus();
    CompactModelData(p);
    Run(line->price);
    Run(line->total);
    Run(line->fillGrid);
    // A saved column that the grid does not show (a damaged selection file) checks no column.
    if (p.SavedModelSlot >= 1 && p.SavedModelSlot <= LargestColumn && p.SavedModelSlot <= p.GoodModelCount)
        main->option("optSelect", p.SavedModelSlot).setValue(true);
    HideReplaced(p, s);
}

} // namespace

void ShowScreen(Program& p) {
    const std::pair<int, int> place = PlaceOfVisibleScreen(p);
    Clamp(p.ScreenNo);
    SetToolbarStates(p);
    if (p.ScreenNo == 0 || p.ScreenNo == 70) {
        ShowMainMenu(p, place);
        return;
    }
    for (const Screen& s : Screens) {
        if (s.number != p.ScreenNo) continue;
        if (std::string_view(s.window) == "frmMain")
            ShowChoiceOfUnits(p, s, place);
        else
            ShowOptionScreen(p, s, place);
        return;
    }
}

} // namespace tolvern
