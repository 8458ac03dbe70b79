// The Vesk Choice of Units screen as the fill leaves it: the summary of the conditions, the count of
// candidates and their column buttons, the head rows of the unit grid, then the detail rows
// (modVeskFillGridRows.cpp), and the grid cut to the rows written.
#include "modVeskFillGrid.h"

#include "VeskWindows.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/frmMain.h"

namespace tolvern::vesk {

namespace {

constexpr int SummaryRows = 13;
// The last summary row keeps the height it was drawn with.
constexpr int SummaryLastSetRow = 11;

// The conditions chosen on the arrangement and engineering screens, a row each. The summary is emptied
// first, so a row the Vesk line leaves unwritten shows nothing of another line's last fill.
void FillSummary(Program& p, FlexGrid& info) {
    Form& eng = p.form(Engineering);
    const Form& cfg = p.form(Configuration);
    const bool fanOnly = cfg.option("optFanOnly").value();
    const bool burnerOnly = cfg.option("optBurnerOnly").value();
    const auto heating = [fanOnly](std::optional<std::string> text) {
        return fanOnly ? std::optional<std::string>(" N/A") : text;
    };
    for (int r = 0; r < SummaryRows; ++r)
        for (int c = 0; c < 2; ++c)
            info.setTextMatrix(r, c, "");
    SetUpSummary(info, SummaryLastSetRow);

    PutSummaryRow(info, 0, "R/A Option:",
                  FirstSet(eng, {{"optMUA", " MUA"}, {"optFR", " FR"}, {"optAM", " AM"}, {"optVAV", " VAV"}}));
    PutAirflowRows(info, eng);
    if (fanOnly) PutSummaryRow(info, 2, "Temp Rise:", " N/A");
    PutSummaryRow(info, 4, "BTUH:", heating(" " + eng.label("lblBTUH").caption()));
    PutSummaryRow(info, 5, "Voltage:", VoltageCell(eng));
    PutSummaryRow(info, 6, "Fuel:", heating(FirstSet(eng, {{"optFuelNat", " Natural"}, {"optFuelLP", " LP Gas"}})));
    PutSummaryRow(
        info, 7, "Gas Train:",
        heating(FirstSet(eng, {{"optGasTrainStd", " ANSI"}, {"optGasTrainFM", " FM"}, {"optGasTrainIRI", " GE GAP"}})));
    PutSummaryRow(
        info, 8, "Gas Press:",
        heating(" " + eng.textBox("txtInletGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI")));
    PutSummaryRow(info, 10, "Motor Type:",
                  FirstSet(eng, {{"optMtrODPStd", " ODP-STD"},
                                 {"optMtrODPHigh", " ODP-PREM"},
                                 {"optMtrTEFCStd", " TEFC-STD"},
                                 {"optMtrTEFCHigh", " TEFC-PREM"}})
                      .value_or(" N/A"));
    PutSummaryRow(info, 11, "Blwr Mtr:", burnerOnly ? " N/A" : " Single SP");
    PutSummaryRow(info, 12, "Location:", eng.option("optLocateIn").value() ? " Indoor" : " Outdoor");
}

std::string ISPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][ISPItem], "##.##");
}
std::string ESPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][EspOrBaseHPItem], "##.##");
}
std::string TSPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][TSPItem], "##.##");
}
// The list price with the items sold once per order.
std::string VeskListPriceCell(Program& p, int column) {
    const std::optional<RepPrices> prices = ColumnRepPrices(p, p.form("frmMain"), column);
    return prices ? Format(prices->listPrice, "$###,###") : "C/F";
}

// The model, its pressures and motor, its prices, and the base unit.
const HeadRow HeadRows[] = {
    {"Model", ModelCell},
    {"ISP", ISPCell},
    {"ESP", ESPCell},
    {"TSP", TSPCell},
    {"HP", MotorHPCell},
    {"List Price(ea)", VeskListPriceCell},
    {"Rep Price(ea)", RepPriceCell},
    {"Final Rep Price", FinalRepPriceCell},
    {""},
    {"Details:"},
    {"Base Unit", BasePriceCell},
};

} // namespace

void FillVeskGrid(Program& p) {
    FillLineGrid(p, {FillSummary, HeadRows, FillVeskDetailRows});
}

} // namespace tolvern::vesk
