#include "RegisterAT.h"

#include "ATScreenRules.h"
#include "ATWindows.h"
#include "CheckATInputs.h"
#include "frmAT.h"
#include "modATFillGrid.h"
#include "modATLargerMotor.h"
#include "modATPricing.h"
#include "modATQuoteLetter.h"
#include "modATSaveRetrieve.h"
#include "modATSelection.h"
#include "modATSubmittal.h"
#include "modATTotals.h"
#include "modATWorksheet.h"
#include "platform/Form.h"
#include "program/Program.h"

#include <memory>

namespace tolvern::at {

namespace {

// The line's unit type: its name in the program, which its selection files begin with.
constexpr const char* LineUnitType = "AT";

using R = Remember;

constexpr int HousingButton = 7;

// The air-turnover screen's Housing button is turned on whenever the air-turnover or Vesk numbers show.
void ATToolbarStates(Program& p) {
    if (p.ScreenNo > 48 && p.forms.isRegistered(AT)) p.form(AT).button("cmdM", HousingButton).setEnabled(true);
}

UnitLine ATLine() {
    UnitLine l;
    l.unitType = LineUnitType;
    l.captionPrefix = " Air-Turnover";
    // One window for the three option screens: each brings its own frame to the front.
    // clang-format off
    l.screens = {
        {.number = 50, .window = AT, .caption = " Air-Turnover Engineering", .marker = 4,
         .front = "fraMainAT", .toolbar = AT},
        {.number = 51, .window = AT, .caption = " Air-Turnover Control Options", .marker = 6,
         .front = "fraATcontrols", .toolbar = AT},
        {.number = 52, .window = AT, .caption = " Air-Turnover Housing Options", .marker = 7,
         .front = "fraATHousing", .toolbar = AT},
        {53, "frmSpecials", " Air-Turnover Supplemental Items", 8, "fraMainSpecials"},
        {54, "frmMain", " Air-Turnover Choice of Units", 9, "fraMainSelect", "txtQty", "Select"},
        {55, "frmShipping", " Air-Turnover Complete Order Information", 10},
    };
    // No Arrangement and no Airflow screen.
    l.jumps = {{{0, R::Keep}, {50, R::Clear}, {0, R::Keep}, {51, R::Clear}, {52, R::Clear}, {53, R::Clear},
                {54, R::Keep}, {55, R::Save}}};
    // clang-format on
    l.numbers = {50, 69};
    l.clamps = {{49, 0}, {56, 55}};
    l.choiceOfUnits = 54;
    l.engineering = 50;
    // Selection and pricing use twenty slots; the grid shows ten columns.
    l.candidateSlots = ATLastSlot;
    l.repRows = {"Tarvo", 6, 7};
    l.fillLargerMotors = FillATLargerHP;
    // clang-format off
    l.menuButton = {.button = "cmdAT", .left = 600, .top = 3390, .height = 570,
                    .picture = "pictures/UnitLineAT.png",
                    .seriesIndex = 3, .seriesLeft = 1665, .seriesTop = 3330, .series = "Tarvo-Series",
                    .programIndex = 4, .programLeft = 1680, .programTop = 3720};
    // clang-format on
    l.firstScreen = 50;
    l.toolbarStates = ATToolbarStates;
    // The air-turnover screen stands on its own: the main window may close beside it.
    l.letMainWindowClose = {AT};
    // The Other voltage holds the screen until it has a price.
    l.frameRefusals = {{AT, ATOtherVoltageWithoutPrice}};
    l.screenRules = ATScreenRules;
    return l;
}

// The procedures the navigator calls for this line.
UnitLineEntries ATEntries(Program& p) {
    UnitLineEntries e;
    e.check = [&p] {
        short flag = 0;
        CheckATInputs(p, flag);
        return flag == 0;
    };
    e.select = [&p] { MakeATSelection(p); };
    e.price = [&p] { PriceATUnits(p); };
    e.total = [&p] { TotalATPrices(p); };
    e.fillGrid = [&p] { FillATGrid(p); };
    e.printWorksheet = [&p](int slot) { PrintATWorksheet(p, slot); };
    e.printSubmittal = [&p](int slot) { PrintATSubmittal(p, slot); };
    e.writeQuote = [&p](int slot) { WriteATQuoteLetter(p, slot); };
    SetSelectionFileEntries(p, e, ATSelectionRows(), LineUnitType);
    return e;
}

} // namespace

void RegisterAT(Program& p) {
    p.registerLine(ATLine());
    p.forms.registerForm(AT, [&p] { return std::make_unique<frmAT>(p); });
    p.registerLine(LineUnitType, ATEntries(p));
}
} // namespace tolvern::at
