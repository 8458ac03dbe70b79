/*
 * Builds the data sheet from the engineering and configuration screens and one candidate slot, and
 * passes it to the shared submittal printing as a callback. The sheet starts from the common
 * cells; figures particular to this line are overwritten by label, rows a fan-only or burner-only
 * unit lacks are erased, and the line's own cells are appended. The order matters: the overwrites
 * need every labelled cell still present, and the appended cells must escape the erase. The slot
 * is only read, so its pressures must already stand in ModelData.
 */
#include "modVeskSubmittal.h"

#include "VeskWindows.h"
#include "documents/Submittal.h"
#include "modVeskDocumentValues.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// The first literal ends in two spaces because adjoining literals are joined with nothing between
// them.
constexpr const char* ConstructionText =
    "Unit is constructed of heavy-gauge aluminized steel panels arc-welded to a steel angle frame.  "
    "All units have finish of waterbase, rust-inhibiting, machinery-grade enamel paint.";

// Finds the first cell with this label and returns its value for overwriting. The label must match
// a cell of the list exactly, "\r\n" included, since the search result is used without a test. The
// reference holds only until the list grows or shrinks.
std::string& ValueOf(std::vector<SheetCell>& cells, const std::string& label) {
    return std::find_if(cells.begin(), cells.end(), [&](const SheetCell& c) { return c.label == label; })->value;
}

void DrawVeskDataSheet(Document& d, const LineSlot& s) {
    Program& p = d.p;
    Form& eng = p.form(Engineering);
    const Form& c = p.form(Configuration);
    const ModelSlot& unit = p.ModelData.at(s.slot);
    const bool fanOnly = c.option("optFanOnly").value();
    const bool burnerOnly = c.option("optBurnerOnly").value();
    std::string enclosure = eng.firstSetText({{"optMtrODPStd", "ODP-STD"},
                                              {"optMtrODPHigh", "ODP-HIGH"},
                                              {"optMtrTEFCStd", "TEFC-STD"},
                                              {"optMtrTEFCHigh", "TEFC-HIGH"}});
    SheetValues values =
        EngineeringSheetValues(p, eng, unit, GetVeskVoltageText(p).toText(), enclosure.empty() ? "N/A" : enclosure);
    // The Vesk selection's pressures already hold the accessories and the supplemental items.
    values.esp = FormattedItem(unit[EspOrBaseHPItem], "#.##");
    // The cells take their text from `values` here, so the ESP has to be replaced before this
    // call; later corrections go into the cells through ValueOf.
    std::vector<SheetCell> cells = CommonSheetCells(p, eng, unit, values);
    ValueOf(cells, "Internal SP\r\n(in wg)") = FormattedItem(unit[ISPItem], "#.##");
    // A direct-fired burner puts all of its input into the air: input and output are one figure.
    ValueOf(cells, "Input\r\nMBH") = ValueOf(cells, "Output\r\nMBH");
    // A unit without a burner has no heating figures; one without a fan no motor.
    std::erase_if(cells, [&](const SheetCell& cell) {
        return (fanOnly && cell.row == SheetRow::Heating) || (burnerOnly && cell.row == SheetRow::MotorSpecs);
    });

    const std::string discharge = c.firstSetText({{"optDischBottom", "Bottom"},
                                                  {"optDischEnd", "End"},
                                                  {"optDischLeft", "Left"},
                                                  {"optDischRight", "Right"},
                                                  {"optDischUp", "Up"}});
    // Each return carries its own slash, so "End" and "/Left" join to "End/Left", while a unit
    // with no return button set shows the discharge alone.
    const std::string ret = c.firstSetText({{"optReturnBottom", "/Bottom"},
                                            {"optReturnEnd", "/End"},
                                            {"optReturnLeft", "/Left"},
                                            {"optReturnRight", "/Right"}});
    const std::string fuel = eng.firstSetText({{"optFuelNat", "Natural/"}, {"optFuelLP", "Propane/"}});
    // Follows the fuel text, which ends in a slash: natural gas with 7 entered in W.C. reads
    // "Natural/7 w.c.".
    const std::string pressure =
        eng.textBox("txtInletGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
    using R = SheetRow;
    // The two numbers of a cell are its offset in the row and its width: in the Heating row 0 + 50
    // gives the 50 at which the next cell starts. Changing a width means moving the neighbour too.
    const std::vector<SheetCell> own = {
        {R::Unit1, 130, 70, "Orientation", c.option("optHor").value() ? "Horizontal" : "Upright"},
        {R::Unit1, 200, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {R::Unit2, 0, 70, "Arrangement", discharge + ret},
        {R::Heating, 0, 50, "Heating", "Direct"},
        {R::Heating, 50, 60, "Gas Type/\r\nPressure", (fuel.empty() ? "N/A" : fuel) + pressure, 9},
    };
    cells.insert(cells.end(), own.begin(), own.end());
    if (!fanOnly) {
        const std::vector<SheetCell> burner = {
            {R::Heating, 235, 60, "Burner\r\nEfficiency", "100%"},
            // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
            {R::Heating, 295, 55, "Insurance",
             eng.firstSetText({{"optGasTrainStd", "ANSI Compliant"},
                               {"optGasTrainFM", "FM Compliant"},
                               {"optGasTrainIRI", "IRI Compliant"}}),
             10, 1},
        };
        cells.insert(cells.end(), burner.begin(), burner.end());
    }
    // The flag is false for a burner section alone, the same case in which the MotorSpecs cells
    // were erased above.
    DrawSheetCells(d, cells, !burnerOnly);
}

} // namespace

// The series label is the line's unit type.
void PrintVeskSubmittal(Program& p, int slot) {
    // The callbacks run with the slot given here. The series label is a pointer into UnitType, so
    // that string must not change while the submittal prints.
    PrintSubmittal(
        p, slot,
        {"Make-Up Air", p.UnitType.c_str(), 330, ConstructionText, DrawVeskDataSheet, VeskSubmittalOptionLines});
}

} // namespace tolvern::vesk
