#include "lines/id/modIDSubmittal.h"

#include "documents/PdfFrame.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "lines/id/modIDDocumentValues.h"
#include "lines/id/modIDSubmittalPages.h"
#include "program/ModelItems.h"
#include "program/Program.h"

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

void DrawIDDataSheet(Program& p) {
    Form& eng = p.form("frmIDEngineering");
    const auto& unit = p.ModelData[static_cast<std::size_t>(GetSelectedSlot(p).toDouble())];
    auto text = [&](const char* box) { return eng.textBox(box).text(); };

    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    const double altitudeFactor = p.AltitudeFactor;
    const std::string arrangement = GetIDArrangement(p).toText();
    const std::string voltage = GetIDVoltageText(p).toText();
    const Electrical electrical = ElectricalValues(voltage, unit[MotorHPItem].toDouble());
    SetHeatingValues(p, eng.label("lblBTUH").caption());

    using R = SheetRow;
    const std::vector<SheetCell> cells = {
        {R::Unit1, 0, 30, "Qty", p.form("frmMain").textBox("txtQty").text()},
        {R::Unit1, 30, 100, "Model", unit[ModelItem].toText()},
        {R::Unit1, 130, 70, "Discharge", arrangement},
        {R::Unit1, 200, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {R::Unit2, 0, 70, "Arrangement", arrangement.starts_with('H') ? "Horizontal" : "Vertical"},
        {R::Unit2, 70, 100, "Approx. Weight (lb)", unit[TotalWeightItem].toText()},
        {R::Unit2, 170, 70, "Elevation (ft)", text("txtAltitude")},
        {R::Performance, 0, 50, "Volume\r\n(CFM)", Format(Variant(text("txtCFM")), "###,###")},
        {R::Performance, 50, 50, "Total SP\r\n(in wg)", FormattedItem(unit[TSPItem], "#.##")},
        {R::Performance, 100, 65, "External SP\r\n(in wg)", Format(Val(text("txtESP")) / altitudeFactor, "#.##")},
        {R::Performance, 165, 65, "Internal SP\r\n(in wg)",
         Format((unit[ISPItem].toDouble() + p.SupplementalSP) / altitudeFactor, "##.##")},
        {R::Performance, 230, 70, "Voltage", voltage},
        {R::MotorSpecs, 0, 30, "HP", TrimBlanks(unit[MotorHPItem].toText())},
        {R::MotorSpecs, 30, 35, "BHP", FormattedItem(unit[BHPItem], "###.##")},
        {R::MotorSpecs, 65, 35, "RPM", unit[RPMItem].toText()},
        {R::MotorSpecs, 100, 60, "Enclosure",
         FirstSetText(eng, {{"optMtrODPHigh", "ODP-HIGH"},
                            {"optMtrTEFCHigh", "TEFC-HIGH"},
                            {"optMtrODPStd", "ODP-STD"},
                            {"optMtrTEFCStd", "TEFC-STD"}})},
        {R::MotorSpecs, 160, 70, "Name Plate\r\nAmperage", electrical.amperage},
        {R::MotorSpecs, 230, 30, "MCA", electrical.mca},
        {R::Heating, 0, 50, "Heating", "Indirect"},
        {R::Heating, 50, 60, "Gas Type/\r\nPressure", GasText(eng), 7},
        {R::Heating, 110, 40, "Temp.\r\nRise", text("txtTempRise")},
        {R::Heating, 150, 40, "Input\r\nMBH", Format(p.InputBTUH / 1000, "#,###.#")},
        {R::Heating, 190, 45, "Output\r\nMBH", Format(p.OutputBTUH / 1000, "#,###.#")},
        {R::Heating, 235, 60, "Burner\r\nEfficiency", "80%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {R::Heating, 295, 55, "Insurance",
         FirstSetText(eng, {{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}), 10, 1},
    };
    DrawSheetCells(p, cells);
}

void PrintIDSubmittal(Program& p) {
    PrintSubmittal(p, IDSubmittal);
}

} // namespace tolvern
