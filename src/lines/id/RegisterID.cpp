/*
 * Describes the indirect-fired line to the program as data and callbacks. A descriptor holds the
 * screens, their numbers and the menu button; a set of entries wraps the line's check, selection,
 * pricing, printing and file procedures; and a factory is registered for each option window. The
 * callbacks hold the Program by reference, so it must outlive them. Descriptor and entries are
 * registered separately under the same unit type.
 */
#include "RegisterID.h"

#include "CheckIDInputs.h"
#include "IDScreenRules.h"
#include "IDState.h"
#include "IDWindows.h"
#include "frmIDAirflow.h"
#include "frmIDConfiguration.h"
#include "frmIDControls.h"
#include "frmIDEngineering.h"
#include "frmIDHousing.h"
#include "lines/df/DFWindows.h"
#include "modIDFillGrid.h"
#include "modIDLargerMotor.h"
#include "modIDPricing.h"
#include "modIDQuoteLetter.h"
#include "modIDSaveRetrieve.h"
#include "modIDSelection.h"
#include "modIDSubmittal.h"
#include "modIDTotals.h"
#include "modIDWorksheet.h"
#include "program/Program.h"

#include <memory>

namespace tolvern::id {

namespace {

// The line's unit type: its name in the program, which its selection files begin with.
constexpr const char* LineUnitType = "ID";

using R = Remember;

UnitLine IDLine() {
    UnitLine l;
    l.unitType = LineUnitType;
    l.captionPrefix = " Indirect-Fired";
    // The option screens place their markers by the engineering screen's toolbar; the arrangement screen
    // also clears away the direct-fired screens of the same kinds.
    const std::vector<std::string> directFired = {df::Airflow, df::Controls, df::Housing};
    // clang-format off
    l.screens = {
        {.number = 30, .window = Configuration, .caption = " Indirect-Fired Arrangement", .marker = 3,
         .toolbar = Engineering, .alsoHides = directFired},
        {31, Engineering, " Indirect-Fired Engineering", 4, "fraIFMainMotor", "txtCFM", "Eng", Engineering},
        {.number = 32, .window = Airflow, .caption = " Indirect-Fired Airflow", .marker = 5,
         .toolbar = Engineering},
        {.number = 33, .window = Controls, .caption = " Indirect-Fired Controls", .marker = 6,
         .toolbar = Engineering},
        {.number = 34, .window = Housing, .caption = " Indirect-Fired Housing", .marker = 7,
         .toolbar = Engineering},
        {35, "frmSpecials", " Indirect-Fired Supplemental Items", 8, "fraMainSpecials"},
        {36, "frmMain", " Indirect-Fired Choice of Units", 9, "fraMainSelect", "txtQty", "Select"},
        {37, "frmShipping", " Indirect-Fired Complete Order Information", 10},
    };
    // The numbers are those of the screens above: 30 to 35 are cleared, 36 is kept and 37 is
    // saved. Renumbering a screen means changing its pair here as well.
    l.jumps = {{{30, R::Clear}, {31, R::Clear}, {32, R::Clear}, {33, R::Clear}, {34, R::Clear}, {35, R::Clear},
                {36, R::Keep}, {37, R::Save}}};
    // clang-format on
    l.numbers = {29, 49};
    // 29 and 38 lie just outside the screens' range of 30 to 37; 38 is paired with the last
    // screen, so it has to move if a screen is added at the end.
    l.clamps = {{29, 0}, {38, 37}};
    // Repeats the number of the frmMain row above, as the next line repeats the engineering
    // screen's.
    l.choiceOfUnits = 36;
    l.engineering = 31;
    l.repRows = {"Oskel", 8, 9, true};
    l.fillLargerMotors = FillIDLargerHP;
    // clang-format off
    l.menuButton = {.button = "cmdIF", .left = 600, .top = 2480, .height = 570,
                    .picture = "pictures/UnitLineID.png",
                    .seriesIndex = 7, .seriesLeft = 1650, .seriesTop = 2415, .series = "Oskel-Series",
                    .programIndex = 6, .programLeft = 1665, .programTop = 2820};
    // clang-format on
    l.firstScreen = 30;
    // These four are the windows IDScreenRules works on; the arrangement window is not among them.
    l.loadedWithMain = {Engineering, Airflow, Housing, Controls};
    l.screenRules = IDScreenRules;
    return l;
}

// The procedures the navigator, the dialog and the menu panel call for this line.
UnitLineEntries IDEntries(Program& p) {
    UnitLineEntries e;
    // The flag starts at 0, so a check that leaves it alone passes and any other value fails. The
    // check also sets AddedSections, so it has to run before the pricing that counts those
    // sections.
    e.check = [&p] {
        short flag = 0;
        CheckIDInputs(p, flag);
        return flag == 0;
    };
    e.select = [&p] { MakeIDSelection(p); };
    e.price = [&p] { PriceIDUnits(p); };
    e.total = [&p] { TotalIDPrices(p); };
    e.fillGrid = [&p] { FillIDGrid(p); };
    e.printWorksheet = [&p](int slot) { PrintIDWorksheet(p, slot); };
    e.printSubmittal = [&p](int slot) { PrintIDSubmittal(p, slot); };
    e.writeQuote = [&p](int slot) { WriteIDQuoteLetter(p, slot); };
    // Completes the entries with those for the selection file, so it has to come before the
    // return.
    SetSelectionFileEntries(p, e, IDSelectionRows(), LineUnitType);
    return e;
}

} // namespace

void RegisterID(Program& p) {
    UnitLine line = IDLine();
    // The line's own value, shown by the driver under its name.
    const IDState& state = p.lineState<IDState>();
    // Reads the state through a reference at each call, so the driver sees the current count and
    // not the one at registration.
    line.driverValues = {{"AddedSections", [&state] { return Variant(state.AddedSections); }}};
    // The descriptor is moved away here, so anything to be set on it belongs above.
    p.registerLine(std::move(line));
    p.forms.registerForm(Configuration, [&p] { return std::make_unique<frmIDConfiguration>(p); });
    p.forms.registerForm(Engineering, [&p] { return std::make_unique<frmIDEngineering>(p); });
    p.forms.registerForm(Airflow, [&p] { return std::make_unique<frmIDAirflow>(p); });
    p.forms.registerForm(Controls, [&p] { return std::make_unique<frmIDControls>(p); });
    p.forms.registerForm(Housing, [&p] { return std::make_unique<frmIDHousing>(p); });
    p.registerLine(LineUnitType, IDEntries(p));
}
} // namespace tolvern::id
