// The data sheet of the direct-fired submittal: five rows of boxed cells with the unit's description,
// performance, motor and electrical data, and its heating values.
#include "documents/PdfFrame.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "lines/df/modDFSubmittalPages.h"
#include "lines/df/modDFWorksheet.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvern {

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
    const std::string fuel = FirstSetText(eng, {{"optFuelNat", "Natural/"}, {"optFuelPropane", "Propane/"}});
    if (fuel.empty()) return "";
    return fuel + eng.textBox("txtInletDFGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
}

} // namespace

void DrawDFDataSheet(Program& p) {
    Form& eng = p.form("frmDFEngineering");
    const auto& unit = p.ModelData[static_cast<std::size_t>(GetSelectedSlot(p).toDouble())];
    auto text = [&](const char* box) { return eng.textBox(box).text(); };

    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    const double altitudeFactor = p.AltitudeFactor;

    const Electrical electrical = ElectricalValues(GetDFVoltageText(p).toText(), unit[MotorHPItem].toDouble());

    SetHeatingValues(p, eng.label("lblBTUH").caption());

    const std::vector<SheetCell> cells = {
        {SheetRow::Unit1, 0, 30, "Qty", p.form("frmMain").textBox("txtQty").text()},
        {SheetRow::Unit1, 30, 100, "Model", unit[ModelItem].toText()},
        {SheetRow::Unit1, 130, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {SheetRow::Unit2, 0, 70, "Arrangement", ArrangementText(GetDFArrangement(p))},
        {SheetRow::Unit2, 70, 100, "Approx. Weight (lb)", unit[TotalWeightItem].toText()},
        {SheetRow::Unit2, 170, 70, "Elevation (ft)", text("txtAltitude")},
        {SheetRow::Performance, 0, 50, "Volume\r\n(CFM)", Format(Variant(text("txtCFM")), "###,###")},
        {SheetRow::Performance, 50, 50, "Total SP\r\n(in wg)", FormattedItem(unit[TSPItem], "#.##")},
        {SheetRow::Performance, 100, 65, "External SP\r\n(in wg)",
         Format(Val(text("txtESP")) / altitudeFactor, "#.##")},
        {SheetRow::Performance, 165, 65, "Internal SP\r\n(in wg)",
         Format((unit[ISPItem].toDouble() + p.SupplementalSP) / altitudeFactor, "##.##")},
        {SheetRow::Performance, 230, 70, "Voltage", GetDFVoltageText(p).toText()},
        {SheetRow::MotorSpecs, 0, 30, "HP", TrimBlanks(unit[MotorHPItem].toText())},
        {SheetRow::MotorSpecs, 30, 35, "BHP", FormattedItem(unit[BHPItem], "###.##")},
        {SheetRow::MotorSpecs, 65, 35, "RPM", unit[RPMItem].toText()},
        {SheetRow::MotorSpecs, 100, 60, "Enclosure",
         FirstSetText(eng, {{"optMtrODPStd", "ODP-STD"},
                            {"optMtrODPHigh", "ODP-HIGH"},
                            {"optMtrTEFCStd", "TEFC-STD"},
                            {"optMtrTEFCHigh", "TEFC-HIGH"}})},
        {SheetRow::MotorSpecs, 160, 70, "Name Plate\r\nAmperage", electrical.amperage},
        {SheetRow::MotorSpecs, 230, 30, "MCA", electrical.mca},
        {SheetRow::Heating, 0, 50, "Heating", "Direct"},
        {SheetRow::Heating, 50, 60, "Gas Type/\r\nPressure", GasText(eng), 9},
        {SheetRow::Heating, 110, 40, "Temp.\r\nRise", text("txtTempRise")},
        {SheetRow::Heating, 150, 40, "Input\r\nMBH", Format(p.InputBTUH / 1000, "#,###.#")},
        {SheetRow::Heating, 190, 45, "Output\r\nMBH", Format(p.OutputBTUH / 1000, "#,###.#")},
        {SheetRow::Heating, 235, 60, "Burner\r\nEfficiency", "100%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {SheetRow::Heating, 295, 55, "Insurance",
         FirstSetText(eng, {{"optGasTrainStd", "ANSI Compliant"},
                            {"optGasTrainFM", "FM Compliant"},
                            {"optGasTrainIRI", "XL Compliant"}}),
         10, 1},
    };
    DrawSheetCells(p, cells);
}

} // namespace tolvern
