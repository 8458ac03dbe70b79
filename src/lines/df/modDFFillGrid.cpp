// The direct-fired Choice of Units screen as the fill leaves it: the summary of the conditions, the count
// of candidates and their column buttons, the head rows of the unit grid, then the option rows
// (modDFFillGridRows.cpp), and the grid cut to the rows written.
#include "lines/df/modDFFillGrid.h"

#include "lines/df/DFItems.h"
#include "program/Program.h"
#include "shell/frmMain.h"

namespace tolvern {

namespace {

using namespace df;

// The conditions entered on the Engineering screen, a row each. A group with no button set leaves its
// cell as it was.
void FillSummary(Program& p, FlexGrid& info) {
    Form& eng = p.form("frmDFEngineering");
    SetUpSummary(info, 11);
    const auto text = [&eng](const char* box) { return eng.textBox(box).text(); };

    PutSummaryRow(info, 0, "R/A Option:",
                  FirstSet(eng, {{"optMUA", " MUA"},
                                 {"optFR", " FR"},
                                 {"optAM", " AM"},
                                 {"optVAV", " VAV"},
                                 {"optSprayBooth", " SC"},
                                 {"optSprayBooth2Pos", " SC2"}}));
    PutAirflowRows(info, eng);
    PutSummaryRow(info, 4, "BTUH:", " " + eng.label("lblBTUH").caption());
    PutSummaryRow(info, 5, "Voltage:", VoltageCell(eng));
    const std::optional<std::string> fuel = FirstSet(eng, {{"optFuelNat", " Natural"}, {"optFuelPropane", " Propane"}});
    PutSummaryRow(info, 6, "Fuel:", fuel);
    if (fuel) {
        PutSummaryRow(
            info, 7, "Gas Train:",
            FirstSet(eng, {{"optGasTrainStd", " ANSI"}, {"optGasTrainFM", " FM"}, {"optGasTrainIRI", " XL"}}));
        PutSummaryRow(
            info, 8, "Gas Press:", " " + text("txtInletDFGas") + (eng.option("optInletWC").value() ? " w.c." : " PSI"));
    } else {
        PutSummaryRow(info, 7, "Gas Train:", " N/A");
        PutSummaryRow(info, 8, "Gas Press:", " N/A");
    }
    PutSummaryRow(info, 9, "", "");
    PutSummaryRow(info, 10, "Motor Type:",
                  FirstSet(eng, {{"optMtrODPStd", " ODP-STD"},
                                 {"optMtrODPHigh", " ODP-PREM"},
                                 {"optMtrTEFCStd", " TEFC-STD"},
                                 {"optMtrTEFCHigh", " TEFC-PREM"}}));
    PutSummaryRow(info, 11, "Blwr Mtr:", " Single SP");
    PutSummaryRow(info, 12, "Location:", eng.option("optLocateIn").value() ? " Indoor" : " Outdoor");
}

void FillHeadRows(Program& p, FlexGrid& units) {
    const char* const labels[] = {"Model", "ISP", "TSP", "HP", "List Price(ea)", "Rep Price(ea)", "Final Rep Price"};
    for (int r = 0; r < 7; ++r)
        units.setTextMatrix(r, 0, labels[r]);
    units.setTextMatrix(8, 0, "Details:");
    units.setTextMatrix(9, 0, "Base Unit");
    for (int c = 1; c <= p.GoodModelCount; ++c) {
        const ModelSlot& slot = p.ModelData[c];
        units.setTextMatrix(0, c, slot[ModelItem].toText());
        units.setTextMatrix(1, c, Format(slot[ISPItem].toDouble() + p.SupplementalSP, "##.##"));
        units.setTextMatrix(2, c, Format(slot[TSPItem].toDouble(), "##.##"));
        units.setTextMatrix(3, c, slot[MotorHPItem].toText());
        units.setTextMatrix(4, c, CellText(slot[ListPriceItem], ValueRule::Plain));
        const RepPriceTexts rep = ColumnRepPriceTexts(p, c);
        units.setTextMatrix(5, c, rep.repPrice);
        units.setTextMatrix(6, c, rep.finalRepPrice);
        units.setTextMatrix(9, c, CellText(slot[BasePriceItem], ValueRule::Plain));
    }
}

} // namespace

void FillDFGrid(Program& p) {
    FillLineGrid(p, {FillSummary, FillHeadRows, [](Program& q, FlexGrid&) { return FillDFDetailRows(q); }});
}

} // namespace tolvern
