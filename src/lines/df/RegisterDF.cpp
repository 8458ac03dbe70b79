/*
 * Describes the direct-fired line to the program and hooks up its behaviour. DFLine builds plain
 * data: the screen table and the settings that refer to it by number. DFEntries wraps the line's
 * procedures in closures, and RegisterDF hands over both, along with factories for five screens.
 * Nothing is checked, priced or printed here; the closures and factories do their work when called
 * later.
 */
#include "RegisterDF.h"

#include "CheckDFInputs.h"
#include "DFScreenRules.h"
#include "DFWindows.h"
#include "frmAirflow.h"
#include "frmConfiguration.h"
#include "frmControls.h"
#include "frmDFEngineering.h"
#include "frmHousing.h"
#include "modDFColors.h"
#include "modDFFillGrid.h"
#include "modDFPricing.h"
#include "modDFQuoteLetter.h"
#include "modDFSaveRetrieve.h"
#include "modDFSelection.h"
#include "modDFSubmittal.h"
#include "modDFTotals.h"
#include "modDFWorksheet.h"
#include "program/Program.h"

#include <memory>

namespace tolvern::df {

namespace {

// The line's unit type: its name in the program, which its selection files begin with.
constexpr const char* LineUnitType = "DF";

using R = Remember;

// The other settings point into the screen table by number, so renumbering a screen means changing
// them as well.
UnitLine DFLine() {
    UnitLine l;
    l.unitType = LineUnitType;
    l.captionPrefix = " Direct-Fired";
    // clang-format off
    l.screens = {
        {1, Configuration, " Direct-Fired Arrangement", 3, "fraMainUnit"},
        {2, Engineering, " Direct-Fired Engineering", 4, "fraMainMotor", "txtCFM"},
        {3, Airflow, " Direct-Fired Airflow", 5},
        {4, Controls, " Direct-Fired Controls", 6},
        {5, Housing, " Direct-Fired Housing", 7},
        {6, "frmSpecials", " Direct-Fired Supplemental Items", 8, "fraMainSpecials"},
        {7, "frmMain", " Direct-Fired Choice of Units", 9, "fraMainSelect", "txtQty", "Select"},
        {8, "frmShipping", " Direct-Fired Complete Order Information", 10},
    };
    l.jumps = {{{1, R::Clear}, {2, R::Clear}, {3, R::Clear}, {4, R::Clear}, {5, R::Clear}, {6, R::Clear},
                {7, R::Keep}, {8, R::Keep}}};
    // clang-format on
    l.numbers = {0, 27};
    l.clamps = {{9, 8}};
    // Screen 7 is frmMain in the table above, and screen 2 is Engineering.
    l.choiceOfUnits = 7;
    l.engineering = 2;
    l.repRows = {"Lumo", 5, 6};
    // clang-format off
    l.menuButton = {.button = "cmdDF", .left = 600, .top = 690, .height = 555,
                    .picture = "pictures/UnitLineDF.png",
                    .seriesIndex = 2, .seriesLeft = 1635, .seriesTop = 630, .series = "Lumo-Series",
                    .programIndex = 5, .programLeft = 1650, .programTop = 1020};
    // clang-format on
    l.firstScreen = 1;
    l.loadedWithSplash = {Airflow, Controls, Housing};
    // Both functions are handed over without being called.
    l.mainWindowColors = SetColorDFEngineering;
    l.screenRules = DFScreenRules;
    return l;
}

// The procedures the navigator, the dialog and the menu panel call for this line.
UnitLineEntries DFEntries(Program& p) {
    // The closures hold the program by reference, so it must outlive them.
    UnitLineEntries e;
    // CheckDFInputs answers through its flag, which has to start at 0: left at 0 the check passes,
    // while 1 or any other value makes it fail.
    e.check = [&p] {
        short flag = 0;
        CheckDFInputs(p, flag);
        return flag == 0;
    };
    e.select = [&p] { MakeDFSelection(p); };
    e.price = [&p] { PriceDFUnits(p); };
    e.total = [&p] { TotalDFPrices(p); };
    e.fillGrid = [&p] { FillDFGrid(p); };
    e.writeQuote = [&p](int slot) { WriteDFQuoteLetter(p, slot); };
    e.printWorksheet = [&p](int slot) { PrintDFWorksheet(p, slot); };
    e.printSubmittal = [&p](int slot) { PrintDFSubmittal(p, slot); };
    SetSelectionFileEntries(p, e, DFSelectionRows(), LineUnitType);
    return e;
}

} // namespace

void RegisterDF(Program& p) {
    p.registerLine(DFLine());
    // Each factory goes under the same name constant that the screen table uses. The screens named
    // there by literal strings get no factory here.
    p.forms.registerForm(Configuration, [&p] { return std::make_unique<frmConfiguration>(p); });
    p.forms.registerForm(Engineering, [&p] { return std::make_unique<frmDFEngineering>(p); });
    p.forms.registerForm(Airflow, [&p] { return std::make_unique<frmAirflow>(p); });
    p.forms.registerForm(Controls, [&p] { return std::make_unique<frmControls>(p); });
    p.forms.registerForm(Housing, [&p] { return std::make_unique<frmHousing>(p); });
    // DFLine carries the same unit type, so descriptor and entries share one key.
    p.registerLine(LineUnitType, DFEntries(p));
}
} // namespace tolvern::df
