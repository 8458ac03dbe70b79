/*
 * Supplies the air-turnover parts of the submittal: the data sheet, the construction text and the
 * option lines. PrintATSubmittal passes them to the shared PrintSubmittal as one ATSubmittal
 * record, which holds the two functions as callbacks. The data sheet combines the candidate's slot
 * in ModelData with the buttons of the form, while the option lines come from the Rows table.
 */
#include "modATSubmittal.h"

#include "ATHousingOptions.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "documents/OptionRows.h"
#include "documents/Submittal.h"
#include "modATDocumentValues.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <iterator>
#include <string>
#include <vector>

namespace tolvern::at {

namespace {

constexpr const char* ConstructionText = "Unit is constructed of galvanized rolled steel formed and drill screwed. "
                                         "Single or multiple prop fans. Motor pulleys are adjustable "
                                         "through 10HP and fixed for 15HP and greater.";

// clang-format off
const std::vector<OptionRow> Rows = Joined({{
    {0, AT, nullptr, "Base Unit"},
    {1, AT, "optDisconnectMount", "Disconnect Mounted"},
    {1, AT, "optDisconnectSL", "Disconnect Shipped Loose"},
}, HousingOptionRows(FilterSection, &HousingChoice::submittal, 2),
    HousingOptionRows(HeatExchanger, &HousingChoice::submittal, 0),
    HousingOptionRows(VibrationIsolation, &HousingChoice::submittal, 3),
    {ExtensionsOptionRow(&HousingQuantity::submittal)},
    BurnerTypeRows(4, AT), {
    {5, AT, "optInletHighReg", "High Gas Pressure Regulator"},
    {5, AT, "optInletHighRegOther", "High Gas Pressure Regulator by Others"},
    {6, AT, "optSetbackSwitch", "Night Setback w/Occ/Unocc Switch"},
    {6, AT, "optSetbackSkip", "Night Setback Mechanical w/7-Day Clock"},
    {6, AT, "optSetback7day", "Night Setback w/7-Day Timeclock"},
}, RemotePanelRows(7, AT),
    YesNoSubmittalRows(ATYesNoOptions, AT, {InterlockOptions, MiscOptions, DetectorOptions}),
});
// clang-format on

void DrawATDataSheet(Document& d, const LineSlot& s) {
    // Gathers the cells in one list and draws them in a single call at the end: the shared unit
    // cells, the line's own, then the heating cells.
    Program& p = d.p;
    Form& at = p.form(AT);
    const auto& unit = p.ModelData.at(s.slot);
    SheetValues values{"N/A", "", "N/A", "N/A", GetATVoltageText(p).toText(), EnclosureCode(at)};
    // Set before UnitSheetCells, which takes `values` as input.
    values.motors = ATBlowerMotors(unit[ModelItem].toText());
    std::vector<SheetCell> cells = UnitSheetCells(p, at, unit, values);
    using R = SheetRow;
    // The two numbers are a cell's left edge and width within its row, and neighbours must meet:
    // Discharge starts at 130 and is 70 wide, so Location starts at 200.
    const SheetCell own[] = {
        {R::Unit1, 130, 70, "Discharge", "N/A"},
        {R::Unit1, 200, 70, "Location", "Indoor"},
        {R::Unit2, 0, 60, "Arrangement", "N/A"},
        {R::Unit2, 60, 100, "Approx. Weight (lb)", unit[TotalWeightItem].toText()},
        {R::Unit2, 160, 70, "Elevation (ft)", values.elevation},
        {R::Performance, 100, 65, "Internal SP\r\n(in wg)",
         Format(unit[ISPItem].toDouble() + p.SupplementalSP, "##.##")},
        {R::Performance, 165, 70, "Voltage", values.voltage},
    };
    cells.insert(cells.end(), std::begin(own), std::end(own));
    // A combination fuel does not count as oil here, so its cell keeps the gas type and pressure
    // label.
    const bool oil = at.option("optGasOil").value();
    const std::vector<SheetCell> heating = IndirectHeatingCells(at, oil ? "Heat Source" : "Gas Type/\r\nPressure");
    cells.insert(cells.end(), heating.begin(), heating.end());
    DrawSheetCells(d, cells);
}

// Binds the Rows table to the signature that the record below expects of its option-line callback.
std::vector<std::string> ATSubmittalOptionLines(const LineSlot& s) {
    return ChosenOptionLines(s, Rows);
}

const SubmittalLine ATSubmittal{"Air Turnover",         "Tarvo", 320, ConstructionText, DrawATDataSheet,
                                ATSubmittalOptionLines, false};

} // namespace

// The candidate must already be selected and totalled, because the data sheet reads its
// TotalWeightItem and adds SupplementalSP to its internal pressure.
void PrintATSubmittal(Program& p, int slot) {
    PrintSubmittal(p, slot, ATSubmittal);
}

} // namespace tolvern::at
