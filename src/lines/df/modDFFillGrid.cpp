// The direct-fired Choice of Units screen as the fill leaves it: the summary of the conditions, the count
// of candidates and their column buttons, the head rows of the unit grid, then the option rows
// (modDFFillGridRows.cpp), and the grid cut to the rows written.
#include "modDFFillGrid.h"

#include "DFItems.h"
#include "DFWindows.h"
#include "program/Program.h"
#include "shell/frmMain.h"

namespace tolvern::df {

namespace {

// The conditions entered on the Engineering screen, a row each. A group with no button set leaves its
// cell as it was.
void FillSummary(Program& p, FlexGrid& info) {
    Form& eng = p.form(Engineering);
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

// The supplemental items' static pressure counts as internal.
std::string ISPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][ISPItem].toDouble() + p.SupplementalSP, "##.##");
}

const HeadRow HeadRows[] = {
    {"Model", ModelCell},
    {"ISP", ISPCell},
    {"TSP", TSPCell},
    {"HP", MotorHPCell},
    {"List Price(ea)", ListPriceCell},
    {"Rep Price(ea)", RepPriceCell},
    {"Final Rep Price", FinalRepPriceCell},
    {""},
    {"Details:"},
    {"Base Unit", BasePriceCell},
};

} // namespace

void FillDFGrid(Program& p) {
    FillLineGrid(p, {FillSummary, HeadRows, [](Program& q, FlexGrid&) { return FillDFDetailRows(q); }});
}

} // namespace tolvern::df
