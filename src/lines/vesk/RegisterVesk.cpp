#include "RegisterVesk.h"

#include "ApplyVeskSections.h"
#include "CheckVeskInputs.h"
#include "VeskOptionRules.h"
#include "VeskScreenRules.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "frmVeskAirflow.h"
#include "frmVeskConfiguration.h"
#include "frmVeskControls.h"
#include "frmVeskEngineering.h"
#include "frmVeskHousing.h"
#include "modVeskFillGrid.h"
#include "modVeskPricing.h"
#include "modVeskQuoteLetter.h"
#include "modVeskSaveRetrieve.h"
#include "modVeskSelection.h"
#include "modVeskSubmittal.h"
#include "modVeskTotals.h"
#include "modVeskWorksheet.h"
#include "program/Program.h"

#include <memory>

namespace tolvern::vesk {

namespace {

// The line's unit type: its name in the program, which its selection files begin with.
constexpr const char* LineUnitType = "Vesk";

using R = Remember;

constexpr int NetworkHardwareItem = 327;
constexpr int NetworkSoftwareItem = 329;
constexpr int SystemRemoteStationItem = 388;

bool LadderHeightMissing(Program& p) {
    const std::string message = static_cast<frmVeskHousing&>(p.form(Housing)).LadderHeightMissing();
    if (message.empty()) return false;
    p.MsgBox(message);
    return true;
}

// The arrangement screen's choices take effect as it is left, by whatever way, and as the job is saved from
// it: the sections first, then the orientation clears what it refuses.
void ApplyVeskArrangement(Program& p) {
    ApplyVeskSections(p);
    ApplyVeskOptionRules(p, Configuration);
}

UnitLine VeskLine() {
    UnitLine l;
    l.unitType = LineUnitType;
    l.captionPrefix = " Series Vesk";
    // clang-format off
    l.screens = {
        {.number = 71, .window = Configuration, .caption = " Series Vesk Arrangement", .marker = 3,
         .front = "fraMainUnit", .leaving = ApplyVeskArrangement},
        {.number = 72, .window = Engineering, .caption = " Series Vesk Engineering", .marker = 4,
         .front = "fraMainMotor", .focus = "txtCFM", .shown = ApplyVeskSections},
        {73, Airflow, " Series Vesk Airflow", 5},
        {74, Controls, " Series Vesk Controls", 6},
        {75, Housing, " Series Vesk Housing", 7},
        {76, "frmSpecials", " Series Vesk Supplemental Items", 8, "fraMainSpecials"},
        {77, "frmMain", " Series Vesk Choice of Units", 9, "fraMainSelect", "txtQty", "Select"},
        {78, "frmShipping", " Series Vesk Complete Order Information", 10},
    };
    // The option screens forget the column but keep its larger motor.
    l.jumps = {{{71, R::ClearColumn}, {72, R::ClearColumn}, {73, R::ClearColumn}, {74, R::ClearColumn}, {75, R::ClearColumn},
                {76, R::ClearColumn}, {77, R::Keep}, {78, R::Keep}}};
    // clang-format on
    l.numbers = {71, 79};
    l.clamps = {{79, 78}};
    // Back from the arrangement screen: the main menu, with the toolbar left on.
    l.mainMenuScreen = 70;
    l.choiceOfUnits = 77;
    // A candidate in any slot the selection fills counts, not only in the ten the grid shows.
    l.candidateSlots = 20;
    l.engineering = 72;
    l.repRows = {"Vesk", 6, 7};
    l.perOrderItems = {NetworkHardwareItem, NetworkSoftwareItem, SystemRemoteStationItem};
    l.shortLetterPriceSummary = true;
    // clang-format off
    l.menuButton = {.button = "cmdVesk", .left = 585, .top = 1585, .height = 555,
                    .picture = "pictures/UnitLineVesk.png",
                    .seriesIndex = 8, .seriesLeft = 1635, .seriesTop = 1530, .series = "Vesk-Series",
                    .programIndex = 0, .programLeft = 1650, .programTop = 1920};
    // clang-format on
    l.firstScreen = 71;
    // The main menu's button starts a new job with both sections; over a job its screens already show, it
    // keeps the sections their arrangement screen took when it was left.
    l.started = [](Program& p) {
        std::string& sections = p.lineState<VeskState>().VeskSections;
        if (sections.empty() || !p.forms.isLoaded(Configuration)) sections = "BOTH";
    };
    // NEW SELECTION loads the screens again with both sections.
    l.newSelection = [](Program& p) { p.lineState<VeskState>().VeskSections = "BOTH"; };
    l.screenRules = VeskScreenRules;
    // The housing screen is not left forward while a chosen ladder has no height; Back and Exit still go.
    l.frameRefusals = {{Housing, LadderHeightMissing, true}};
    return l;
}

// The procedures the navigator calls for this line.
UnitLineEntries VeskEntries(Program& p) {
    UnitLineEntries e;
    e.check = [&p] {
        short flag = 0;
        CheckVeskInputs(p, flag);
        return flag == 0;
    };
    e.select = [&p] { MakeVeskSelection(p); };
    e.price = [&p] { PriceVeskUnits(p); };
    e.total = [&p] { TotalVeskPrices(p); };
    e.fillGrid = [&p] { FillVeskGrid(p); };
    e.printWorksheet = [&p](int slot) { PrintVeskWorksheet(p, slot); };
    e.printSubmittal = [&p](int slot) { PrintVeskSubmittal(p, slot); };
    e.writeQuote = [&p](int slot) { WriteVeskQuoteLetter(p, slot); };
    SetSelectionFileEntries(p, e, VeskSelectionRows(), LineUnitType);
    // Saved from the arrangement screen, the job is saved with the sections and the orientation it shows.
    e.save = [&p, save = e.save](const std::filesystem::path& file) {
        ApplyVeskArrangement(p);
        save(file);
    };
    return e;
}

} // namespace

void RegisterVesk(Program& p) {
    UnitLine line = VeskLine();
    // The line's own values, shown by the driver under their names.
    const VeskState& state = p.lineState<VeskState>();
    line.driverValues = {
        {"VeskSections", [&state] { return Variant(state.VeskSections); }},
        {"VeskFilterSection", [&state] { return Variant(state.VeskFilterSection); }},
        {"VeskMixBox", [&state] { return Variant(state.VeskMixBox); }},
        {"VeskHVDamperAdded", [&state] { return Variant(state.VeskHVDamperAdded); }},
    };
    p.registerLine(std::move(line));
    p.forms.registerForm(Configuration, [&p] { return std::make_unique<frmVeskConfiguration>(p); });
    p.forms.registerForm(Engineering, [&p] { return std::make_unique<frmVeskEngineering>(p); });
    p.forms.registerForm(Airflow, [&p] { return std::make_unique<frmVeskAirflow>(p); });
    p.forms.registerForm(Controls, [&p] { return std::make_unique<frmVeskControls>(p); });
    p.forms.registerForm(Housing, [&p] { return std::make_unique<frmVeskHousing>(p); });
    p.registerLine(LineUnitType, VeskEntries(p));
}
} // namespace tolvern::vesk
