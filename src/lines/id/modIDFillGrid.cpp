// The indirect-fired Choice of Units screen as the fill leaves it: the summary of the conditions, the count
// of candidates and their column buttons, the head rows of the unit grid, then the detail rows
// (modIDFillGridRows.cpp), and the grid cut to the rows written.
#include "lines/id/modIDFillGrid.h"

#include "lines/id/IDItems.h"
#include "program/Program.h"
#include "shell/frmMain.h"

namespace tolvern {

namespace {

using namespace id;

// The arrangement's text, the right hand where the opposite hand is checked.
std::optional<std::string> Arrangement(Program& p) {
    Form& arrangement = p.form("frmIDConfiguration");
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
    Form& eng = p.form("frmIDEngineering");
    SetUpSummary(info, 10);
    const auto text = [&eng](const char* box) { return eng.textBox(box).text(); };

    PutSummaryRow(info, 0, "Arrangement:", Arrangement(p));
    PutAirflowRows(info, eng);
    PutSummaryRow(info, 4, "BTUH Output:", " " + eng.label("lblBTUH").caption());
    PutSummaryRow(info, 5, "BTUH Input:", " " + Format(p.InputBTUH, "##,###,###"));
    PutSummaryRow(info, 6, "Voltage:", VoltageCell(eng));
    PutSummaryRow(info, 7, "Fuel:", FirstSet(eng, FuelChoices));
    PutSummaryRow(info, 8, "Insurance:", FirstSet(eng, InsuranceChoices));
    PutSummaryRow(info, 9, "Gas Press:",
                  eng.option("optGasOil").value()
                      ? " N/A"
                      : " " + text("txtInletGas") + (eng.option("optInletWC").value() ? " w.c." : " PSI"));
    PutSummaryRow(info, 10, "Motor Type:", FirstSet(eng, MotorTypeChoices));
    PutSummaryRow(info, 11, "Blwr Mtr:", " 1 SP");
    PutSummaryRow(info, 12, "Location:", eng.option("optLocateIn").value() ? " Indoor" : " Outdoor");
}

// The model, its pressures and fan figures, its prices; the pressures of the supplemental items count as
// internal, and both parts are at the altitude, as the total is.
void FillHeadRows(Program& p, FlexGrid& units) {
    const char* const labels[] = {
        "Model", "ESP", "ISP", "TSP", "RPM", "BHP", "HP", "List Price (ea)", "Rep Price (ea)", "Final Rep Price"};
    for (int r = 0; r < 10; ++r)
        units.setTextMatrix(r, 0, labels[r]);
    units.setTextMatrix(11, 0, "Details:");
    const double altitude = p.AltitudeFactor;
    const std::string esp = Format(Val(p.form("frmIDEngineering").textBox("txtESP").text()) / altitude, "##.##");
    for (int c = 1; c <= p.GoodModelCount; ++c) {
        const ModelSlot& slot = p.ModelData[c];
        units.setTextMatrix(0, c, slot[ModelItem].toText());
        units.setTextMatrix(1, c, esp);
        units.setTextMatrix(2, c, Format((slot[ISPItem].toDouble() + p.SupplementalSP) / altitude, "##.##"));
        units.setTextMatrix(3, c, Format(slot[TSPItem].toDouble(), "##.##"));
        units.setTextMatrix(4, c, slot[RPMItem].toText());
        units.setTextMatrix(5, c, Format(slot[BHPItem].toDouble(), "###.##"));
        units.setTextMatrix(6, c, slot[MotorHPItem].toText());
        units.setTextMatrix(7, c, CellText(slot[ListPriceItem], ValueRule::Plain));
        const RepPriceTexts rep = ColumnRepPriceTexts(p, c);
        units.setTextMatrix(8, c, rep.repPrice);
        units.setTextMatrix(9, c, rep.finalRepPrice);
    }
}

} // namespace

void FillIDGrid(Program& p) {
    FillLineGrid(p, {FillSummary, FillHeadRows, FillIDDetailRows});
}

} // namespace tolvern
