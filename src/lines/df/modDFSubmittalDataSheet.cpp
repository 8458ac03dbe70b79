// The data sheet of the direct-fired submittal: five rows of boxed cells with the unit's description,
// performance, motor and electrical data, and its heating values.
#include "DFWindows.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "modDFSubmittalPages.h"
#include "modDFWorksheet.h"
#include "program/Program.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tolvern::df {

namespace {

std::string ArrangementText(const Variant& code) {
    const std::pair<const char*, const char*> texts[] = {{"HHL", "Hor/Hor Disch"}, {"HBL", "Hor/Bot Disch"},
                                                         {"HTL", "Hor/Top Disch"}, {"VTL", "Upr/Side Disch"},
                                                         {"VT", "Upr/Top Disch"},  {"VTR", "Upr/Side Disch"}};
    for (const auto& [c, text] : texts)
        if (code.toText() == c) return text;
    return "";
}

// "Natural/7 w.c.", "Propane/2 PSI"; nothing when no fuel is chosen.
std::string GasText(const Form& eng) {
    const std::string fuel = eng.firstSetText({{"optFuelNat", "Natural/"}, {"optFuelPropane", "Propane/"}});
    if (fuel.empty()) return "";
    return fuel + eng.textBox("txtInletDFGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
}

} // namespace

void DrawDFDataSheet(Document& d, const LineSlot& s) {
    Program& p = d.p;
    Form& eng = p.form(Engineering);
    const auto& unit = p.ModelData.at(s.slot);
    const std::string enclosure = EnclosureCode(eng);
    std::vector<SheetCell> cells =
        CommonSheetCells(p, eng, unit, EngineeringSheetValues(p, eng, unit, GetDFVoltageText(p).toText(), enclosure));
    using R = SheetRow;
    const SheetCell own[] = {
        {R::Unit1, 130, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {R::Unit2, 0, 70, "Arrangement", ArrangementText(GetDFArrangement(p))},
        {R::Heating, 0, 50, "Heating", "Direct"},
        {R::Heating, 50, 60, "Gas Type/\r\nPressure", GasText(eng), 9},
        {R::Heating, 235, 60, "Burner\r\nEfficiency", "100%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {R::Heating, 295, 55, "Insurance",
         eng.firstSetText({{"optGasTrainStd", "ANSI Compliant"},
                           {"optGasTrainFM", "FM Compliant"},
                           {"optGasTrainIRI", "XL Compliant"}}),
         10, 1},
    };
    cells.insert(cells.end(), std::begin(own), std::end(own));
    DrawSheetCells(d, cells);
}

} // namespace tolvern::df
