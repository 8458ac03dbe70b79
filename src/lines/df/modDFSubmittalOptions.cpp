// The direct-fired submittal's list of the options and accessories chosen on the screens, without prices.
#include "DFCheckOptions.h"
#include "DFItems.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "documents/OptionRows.h"
#include "modDFSubmittalPages.h"
#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

// Guards the first of two rows for the permanent filters. The guarded row stands before the
// general one in the same group, so this model gets the 2" text and the others the 1" text.
bool IsLumo05(const LineSlot& u) {
    return u.model() == "Lumo-05";
}
// The same two models that DFSlot::large names. The test is repeated here because a row's guard is
// given the plain LineSlot.
bool IsLumo40Or50(const LineSlot& u) {
    const std::string model = u.model();
    return model == "Lumo-40" || model == "Lumo-50";
}
// The MUA and VAV units carry no Canada destination charge, and so no Canada line.
bool CanadaCharged(const LineSlot& u) {
    // Looks at the priced item of the slot, not at the screen, so the slot has to be priced before
    // the submittal's lines are built.
    return u.item(CanadianItem).toDouble() != 0;
}

// clang-format off
const std::vector<OptionRow> UnitRows = {
    {0, Engineering, nullptr, "Base Unit"},
    {1, Engineering, "optUnpainted", "Unpainted Galvanized Cabinet Finish"},
    {1, Engineering, "optWhitePaint", "White Paint Cabinet Finish"},
    {0, Airflow, "optInlet", "Motorized Inlet Damper"},
    {0, Airflow, "optDisDampMtr", "Motorized Discharge Damper"},
    {2, Airflow, "optFiltPerm", "Filter Section w/2\" Perm Filters", nullptr, nullptr, IsLumo05},
    {2, Airflow, "optFiltPerm", "Filter Section w/1\" Perm Filters"},
    {2, Airflow, "optFiltDisposable", "Filter Section with 1\" Disposable Filters"},
    {3, Airflow, "optHoodWashable", "Inlet Hood with 2\" Perm Filters", nullptr, nullptr, IsLumo40Or50},
    {3, Airflow, "optHoodWashable", "Inlet Hood with 1\" Perm Filters"},
    {3, Airflow, "optHoodNoFilters", "Inlet Hood with Birdscreen"},
    {3, Airflow, "optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
    {3, Airflow, "optHoodWOF", "Inlet Hood without Filters or Birdscreen"},
    {4, Airflow, "optHead3Way", "Discharge Head, Three Way"},
    {4, Airflow, "optHead1Way", "Discharge Head, One Way"},
    {4, Airflow, "optHeadSplashPlate", "Discharge Head, Splash Plate"},
    {0, Airflow, "chkVFDUnit", "VFD for Unit"},
    {5, Airflow, "chkVFDExhaust", "VFD for Exhaust/Pwr by Others ({} HP)", nullptr, "cboVFDhp"},
    {5, Airflow, "chkVFDExUnit", "VFD for Exhaust/Pwr by Unit ({} HP)", "VFD Kit for Exhaust Control", "cboVFDExHP"},
    {0, Airflow, "chkDAuxMotorStart", "Dual Auxiliary Motor Starters ({} HP)", nullptr, "cboDAuxMotorHP"},
    {0, Airflow, "chkSAuxMotorStart", "Single Auxiliary Motor Starter ({} HP)", nullptr, "cboSAuxMotorHP"},
    {0, Housing, "optCurb", "19\" Roof Curb, Full Perimeter", "  (Burner/Blower Section)"},
    {0, Housing, "optInsulation", "Housing Insulation on Burner/Blower Section"},
    {0, Housing, "optDoubleWall", "Dbl Wall Liner on Burner/Blower Section"},
    {0, Housing, "optSFrame", "Suspension Frame"},
    {0, Housing, "optLubeLines", "Extended Grease Lines"},
    {6, Housing, "optVertMountingStand", "Upright Mounting Stand"},
    {6, Housing, "opt53Stand", "53\" Upright Mounting Stand"},
    {6, Housing, "optLegs24", "24\" Legs"},
    {6, Housing, "optLegs46", "46\" Legs"},
    {6, Housing, "optLegs36", "36\" Legs"},
    {6, Housing, "optLegs48", "48\" Legs"},
    {6, Housing, "optLegs60", "60\" Legs"},
    {6, Housing, "optLegs72", "72\" Legs"},
    {6, Housing, "optLegs84", "84\" Legs"},
    {6, Housing, "optLegs96", "96\" Legs"},
    {7, Engineering, "optGasTrainStd", "ANSI Compliant Gas Train"},
    {7, Engineering, "optGasTrainIRI", "XL Compliant Gas Train"},
    {7, Engineering, "optGasTrainFM", "FM Compliant Gas Train"},
    {8, Engineering, "optInletHighReg", "High Gas Pressure Regulator"},
    {8, Engineering, "optInletHighRegOther", "High Gas Pressure Regulator B/Others"},
};
// The box is named twice: first as the control that decides whether the line appears, then as the
// source of the text for the braces. A box with "3" gives "Auxiliary Relay (Qty 3)".
const OptionRow RelayRow = {0, Controls, "txtAuxiliaryRelay", "Auxiliary Relay (Qty {})", nullptr, "txtAuxiliaryRelay"};
// Both rows begin with the same words and differ only in the second text, which continues the
// line. Group 10 follows the groups 1 to 8 of the unit rows and 9 of the remotes; a number already
// in use would tie these rows to unrelated ones.
const std::vector<OptionRow> PotentiometerRows = {
    {10, Controls, "chkPotentCE", "Manual Potientiometer (Mounted in", "  Control Enclosure, Wired)"},
    {10, Controls, "chkPotentJB", "Manual Potientiometer (Mounted in", "  Separate 4x4 Junction Box, Not Wired)"},
};
// The selection file keeps these two boxes as separate values, but here they share a group.
const std::vector<OptionRow> GFIRows = {
    {11, Controls, "chkGFI", "GFI Receptacle-Unwired, mounted externally", "  (Powered by others)"},
    {11, Controls, "chkGFIWired", "GFI Receptacle-Wired, mounted internally", "  (Powered by others)"},
};
const std::vector<OptionRow> SignalRows = {
    {12, Controls, "chkSigCond10V", "Signal Conditioner 0-10V"},
    {12, Controls, "chkSigCond420ma", "Signal Conditioner 4-20mA"},
};
// Needs both the Canada button and a charge other than 0 in the slot. With the button set and the
// item at 0, no line is printed.
const OptionRow CanadaRow = {0, Engineering, "optCanada", "Unit Destination: Canada", nullptr, nullptr, CanadaCharged};
// clang-format on

// The remotes and the control options after them: the catalogue's runs, the relays and the pairs of boxes.
const std::vector<OptionRow> Rows = [] {
    // Binds the catalogue and the window, so that ControlRows has only to name the runs it wants
    // and can place the relay and the paired boxes between them.
    const auto make = [](Sections runs) { return CheckSubmittalRows(DFCheckOptions, Controls, runs); };
    // Works on a copy, to which the remotes, the control options and the destination are added in
    // turn. The list is built once, at program start, and is constant from then on, so the row
    // tables it uses have to be defined above it.
    std::vector<OptionRow> rows = UnitRows;
    // The one remote shares the unit rows' last group.
    for (const DFRemote& r : DFRemotes)
        rows.push_back({9, Controls, r.button, r.submittal, r.submittalSecond});
    // The relay row goes in as a list of one, while the three pairs are passed as they stand.
    // Their places among the catalogue's runs are decided in ControlRows, not by the order of the
    // definitions above.
    const std::vector<OptionRow> controls = ControlRows(make, {RelayRow}, PotentiometerRows, GFIRows, SignalRows);
    rows.insert(rows.end(), controls.begin(), controls.end());
    // Added after the control options, although its button is on the Engineering screen, so that
    // the destination closes the list.
    rows.push_back(CanadaRow);
    return rows;
}();

} // namespace

// The rows are fixed. What differs from one unit to the next is the state of the screens, and the
// slot, which the guards read for the model and the Canada charge.
std::vector<std::string> DFSubmittalOptionLines(const LineSlot& s) {
    return ChosenOptionLines(s, Rows);
}

} // namespace tolvern::df
