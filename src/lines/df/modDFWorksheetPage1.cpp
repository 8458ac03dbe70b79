// Page 1 of the direct-fired worksheet below the header: the key performance parameters read from the DF
// screens and the column's items.
#include "DFItems.h"
#include "DFWindows.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetHeader.h"
#include "documents/WorksheetPage1.h"
#include "modDFWorksheet.h"
#include "modDFWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvern::df {

namespace {

// Turns the arrangement code into the short text of the Orientation box, inlet side first. VTL and
// VTR both read "Upr/Side", since the box does not tell left from right.
std::string Orientation(const Variant& arrangement) {
    const std::pair<const char*, const char*> names[] = {{"HHL", "Hor/Hor"},  {"HBL", "Hor/Bot"}, {"HTL", "Hor/Top"},
                                                         {"VTL", "Upr/Side"}, {"VT", "Upr/Top"},  {"VTR", "Upr/Side"}};
    for (const auto& [code, name] : names)
        if (arrangement.toText() == code) return name;
    // Reached when no code matches, as when no arrangement is chosen; the box then stays blank.
    return "";
}

} // namespace

// Collects the boxes first and draws them in one call: the shared airflow parameters, then the
// direct-fired ones appended behind them. Values from s.item and s.model belong to the printed
// column, while those from the Engineering form are the same for each column.
void DrawDFKeyPerformance(Document& d, const LineSlot& s) {
    Program& p = s.p;
    std::vector<KeyParameter> parameters = AirflowParameters(s, Engineering);
    const Form& e = p.form(Engineering);
    // Kept as text so that an empty entry can be told from a typed 0: the empty one prints "N/A",
    // the 0 prints as it stands.
    const std::string tempRise = e.textBox("txtTempRise").text();
    const bool psi = s.option(Engineering, "optInletPSI");
    // Each entry begins with its left edge and its top, and the fourth number is its width. Rows
    // stand 26 apart (390, 416, 442, 468), which puts the weight line at 494. The last box of a
    // row must not pass the content edge at 504: Voltage ends at 430 + 74 = 504 and BTUH at 400 +
    // 104 = 504. Two-way choices fall back to one side, so a unit not marked indoor prints
    // "Outdoor" and a pressure not marked PSI prints "W.C.".
    parameters.insert(
        parameters.end(),
        {
            {180, 390, 70, 70, "Temp Rise", tempRise.empty() ? "N/A" : tempRise},
            {430, 390, 60, 74, "Operation",
             e.firstSetText({{"optMUA", "100% OA (MUA)"},
                             {"optFR", "Fixed 80%/20% (FR)"},
                             {"optAM", "Var OA 100% to 20% (AM)"},
                             {"optVAV", "Var Disch Air Vol (VAV)"},
                             {"optSprayBooth", "SC"},
                             {"optSprayBooth2Pos", "SC2"}})},
            {130, 416, 40, 40, "Model", p.UnitType},
            {185, 416, 40, 42, "Size", s.model()},
            {230, 416, 70, 70, "Orientation", Orientation(GetDFArrangement(p))},
            {320, 416, 60, 80, "Location", s.option(Engineering, "optLocateIn") ? "Indoor" : "Outdoor"},
            {400, 416, 40, 104, "BTUH", e.label("lblBTUH").caption()},
            {130, 442, 40, 40, "HP", s.item(MotorHPItem).toText()},
            {170, 442, 70, 70, "Motor Type",
             e.firstSetText({{"optMtrODPStd", "ODP-STD"},
                             {"optMtrODPHigh", "ODP-HIGH"},
                             {"optMtrTEFCStd", "TEFC-STD"},
                             {"optMtrTEFCHigh", "TEFC-HIGH"}})},
            {250, 442, 40, 180, "Speed", "Single Speed"},
            {430, 442, 70, 74, "Voltage", GetDFVoltageText(p).toText()},
            {130, 468, 60, 70, "Gas Type", e.firstSetText({{"optFuelNat", "Natural"}, {"optFuelPropane", "Propane"}})},
            {200, 468, 80, 100, "Gas Pressure", e.textBox("txtInletDFGas").text() + (psi ? " PSI" : " W.C.")},
            {300, 468, 80, 100, "Insurance",
             e.firstSetText({{"optGasTrainFM", "FM Compliant"},
                             {"optGasTrainIRI", "XL Compliant"},
                             {"optGasTrainStd", "ANSI Compliant"}})},
            {400, 468, 100, 100, "Gas Train Size", s.item(GasTrainSizeItem).toText() + " inch"},
        });
    DrawKeyPerformance(d, parameters);
    // The weight's area ends at the content area's edge.
    DrawTextLine(d, "Operating Weight: " + s.item(TotalWeightItem).toText() + " lbs", 330, 494, 504 - 330, 15);
}

} // namespace tolvern::df
