#include "lines/id/modIDSubmittal.h"

#include "documents/PdfFrame.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "lines/id/modIDDocumentValues.h"
#include "lines/id/modIDSubmittalPages.h"
#include "program/Program.h"

#include <iterator>
#include <string>
#include <vector>

namespace tolvern {

namespace {

constexpr const char* ConstructionText = "Unit is constructed of heavy gauge cold rolled steel formed and welded. "
                                         "Units are washed with a two-part solution, dried and prime coated inside "
                                         "and outside and exterior finish coated with an air dry enamel. "
                                         "Forward curved steel blower housings. Motor pulleys are adjustable "
                                         "through 10HP and fixed for 15HP and greater.";

const SubmittalLine IDSubmittal{"Indirect-Fired Make-Up Air", "Oskel-", 320, ConstructionText, DrawIDDataSheet,
                                IDSubmittalOptionLines};

// "Natural Gas", a line break and "7 w.c."; nothing when no fuel is chosen.
std::string GasText(const Form& eng) {
    const std::string fuel = FirstSetText(eng, {{"optGasLP", "LP Gas"},
                                                {"optGasOil", "Oil"},
                                                {"optGasNat", "Natural Gas"},
                                                {"optGasLPOil", "Combo LP Gas/Oil"},
                                                {"optGasNatOil", "Combo Nat.Gas/Oil"}});
    if (fuel.empty()) return "";
    return fuel + "\r\n" + eng.textBox("txtInletGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
}

} // namespace

void DrawIDDataSheet(Document& d) {
    Program& p = d.p;
    Form& eng = p.form("frmIDEngineering");
    const auto& unit = SelectedSlotData(p);
    const std::string arrangement = GetIDArrangement(p).toText();
    const std::string enclosure = FirstSetText(eng, {{"optMtrODPHigh", "ODP-HIGH"},
                                                     {"optMtrTEFCHigh", "TEFC-HIGH"},
                                                     {"optMtrODPStd", "ODP-STD"},
                                                     {"optMtrTEFCStd", "TEFC-STD"}});
    std::vector<SheetCell> cells =
        CommonSheetCells(p, eng, unit, EngineeringSheetValues(p, eng, unit, GetIDVoltageText(p).toText(), enclosure));
    using R = SheetRow;
    const SheetCell own[] = {
        {R::Unit1, 130, 70, "Discharge", arrangement},
        {R::Unit1, 200, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {R::Unit2, 0, 70, "Arrangement", arrangement.starts_with('H') ? "Horizontal" : "Vertical"},
        {R::Heating, 0, 50, "Heating", "Indirect"},
        {R::Heating, 50, 60, "Gas Type/\r\nPressure", GasText(eng), 7},
        {R::Heating, 235, 60, "Burner\r\nEfficiency", "80%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {R::Heating, 295, 55, "Insurance",
         FirstSetText(eng, {{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}), 10, 1},
    };
    cells.insert(cells.end(), std::begin(own), std::end(own));
    DrawSheetCells(d, cells);
}

void PrintIDSubmittal(Program& p) {
    PrintSubmittal(p, IDSubmittal);
}

} // namespace tolvern
