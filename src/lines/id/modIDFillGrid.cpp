// The indirect-fired Choice of Units screen as the fill leaves it: the summary of the conditions, the count
// of candidates and their column buttons, the head rows of the unit grid, then the detail rows
// (modIDFillGridRows.cpp), and the grid cut to the rows written.
#include "modIDFillGrid.h"

#include "IDItems.h"
#include "IDWindows.h"
#include "program/Program.h"
#include "shell/frmMain.h"

namespace tolvern::id {

namespace {

// The arrangement's text, the right hand where the opposite hand is checked.
std::optional<std::string> Arrangement(Program& p) {
    Form& arrangement = p.form(Configuration);
    const bool opposite = arrangement.check("chkOppHand").value() != 0;
    return FirstSet(arrangement, {{"optUnitHHL", opposite ? " HHR" : " HHL"},
                                  {"OptUnitHBL", opposite ? " HBR" : " HBL"},
                                  {"OptUnitHTL", opposite ? " HTR" : " HTL"},
                                  {"optUnitVB", " VB"},
                                  {"optUnitVBL", " VBL"},
                                  {"optUnitVBR", " VBR"},
                                  {"optUnitVT", " VT"},
                                  {"optUnitVTL", " VTL"},
                                  {"optUnitVTR", " VTR"}});
}

// The conditions chosen on the arrangement and engineering screens, a row each.
void FillSummary(Program& p, FlexGrid& info) {
    Form& eng = p.form(Engineering);
    SetUpSummary(info, 10);

    PutSummaryRow(info, 0, "Arrangement:", Arrangement(p));
    PutAirflowRows(info, eng);
    PutSummaryRow(info, 4, "BTUH Output:", " " + eng.label("lblBTUH").caption());
    PutSummaryRow(info, 5, "BTUH Input:", " " + Format(p.heating().InputBTUH, "##,###,###"));
    PutSummaryRow(info, 6, "Voltage:", VoltageCell(eng));
    PutSummaryRow(info, 7, "Fuel:", FirstSet(eng, FuelChoices));
    PutSummaryRow(info, 8, "Insurance:", FirstSet(eng, InsuranceChoices));
    PutGasPressureRow(info, 9, eng, " N/A");
    PutSummaryRow(info, 10, "Motor Type:", FirstSet(eng, MotorTypeChoices));
    PutSummaryRow(info, 11, "Blwr Mtr:", " 1 SP");
    PutSummaryRow(info, 12, "Location:", eng.option("optLocateIn").value() ? " Indoor" : " Outdoor");
}

// The pressures of the supplemental items count as internal, and both parts are at the altitude, as the
// total is.
std::string ESPCell(Program& p, int) {
    return Format(Val(p.form(Engineering).textBox("txtESP").text()) / p.AltitudeFactor, "##.##");
}
std::string ISPCell(Program& p, int column) {
    return Format((p.ModelData[static_cast<std::size_t>(column)][ISPItem].toDouble() + p.SupplementalSP) /
                      p.AltitudeFactor,
                  "##.##");
}
std::string RPMCell(Program& p, int column) {
    return p.ModelData[static_cast<std::size_t>(column)][RPMItem].toText();
}
std::string BHPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][BHPItem].toDouble(), "###.##");
}

// The model, its pressures and fan figures, its prices.
const HeadRow HeadRows[] = {
    {"Model", ModelCell},
    {"ESP", ESPCell},
    {"ISP", ISPCell},
    {"TSP", TSPCell},
    {"RPM", RPMCell},
    {"BHP", BHPCell},
    {"HP", MotorHPCell},
    {"List Price (ea)", ListPriceCell},
    {"Rep Price (ea)", RepPriceCell},
    {"Final Rep Price", FinalRepPriceCell},
    {""},
    {"Details:"},
};

} // namespace

void FillIDGrid(Program& p) {
    FillLineGrid(p, {FillSummary, HeadRows, FillIDDetailRows});
}

} // namespace tolvern::id
