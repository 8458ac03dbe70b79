// The air-turnover grid fill. Its summary has no altitude row; its head rows name the heat module and show
// the supplemental items' static pressure; its option rows come from one table, a row a line, in the order
// the grid lists them, each taking the next row after the burner.
#include "modATFillGrid.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "lines/shared/UnitGrid.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/frmMain.h"

#include <iterator>
#include <vector>

namespace tolvern::at {

namespace {

using R = ValueRule;

constexpr int ATSummaryRowHeight = 280; // rows 0 to 10; the last two keep theirs

// A consult-factory manifold shows "C/F", as every other consult-factory item does, never no charge: the
// list price leaves it out.
// clang-format off
const GridRow UnitRows[] = {
    // A combination burner has a gas and an oil manifold; every other fuel one manifold.
    {"Gas Manifold",       {AT, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ManifoldItem, R::Plain, "", 1},
    {"Oil Manifold",       {AT, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ComboOilManifoldItem},
    {"Manifold",           {}, ManifoldItem, R::Plain, "", 1},
    // Only a standard ODP motor on a three-phase supply is no motor add.
    {"Motor Add",          {AT, {{If::Set, "optVol2081"}, {If::Set, "optVol2301"}, {If::NotSet, "optMtrODPStd"}}}, BlowerMotorItem},
    {"Press Reg",          {AT, {{If::Set, "optinletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 2},
    {"Press Reg",          {AT, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 2},
    {"Disconnect",         {AT, {{If::NotSet, "optDisconnectNo"}}}, DisconnectItem},
};
const GridRow SetbackRow{"Night Setback", {AT, {{If::NotSet, "optSetbackNo"}}}, NightSetbackItem};
// The two remote panels share their item and exclude each other.
const GridRow RemotePanelRows[] = {
    {"8.1 Rem Panel",      {AT, {{If::Set, "optRP81bo"}, {If::Set, "optRP81SL"}}}, RemotePanelItem, R::Plain, "", 3},
    {"8.5 Rem Panel",      {AT, {{If::Set, "optRP85mod"}, {If::Set, "optRP85RS"}}}, RemotePanelItem, R::Plain, "", 3},
};
const GridRow HousingRows[] = {HousingGridRow(FilterSection), HousingGridRow(VibrationIsolation), ExtensionsGridRow()};
// clang-format on

// The two exhaust interlocks are apart on the screen, so both may show.
const std::vector<GridRow> Rows = [] {
    std::vector<GridRow> rows(std::begin(UnitRows), std::end(UnitRows));
    rows.push_back(HousingGridRow(HeatExchanger));
    rows.push_back(SetbackRow);
    const auto add = [&rows](const std::vector<GridRow>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(YesNoGridRows(ATYesNoOptions, AT, {InterlockOptions}));
    rows.insert(rows.end(), std::begin(RemotePanelRows), std::end(RemotePanelRows));
    add(YesNoGridRows(ATYesNoOptions, AT, {MiscOptions, DetectorOptions}));
    rows.insert(rows.end(), std::begin(HousingRows), std::end(HousingRows));
    return rows;
}();

// A static pressure of none shows as "0", where the pattern would leave a lone point.
std::string Pressure(double inches) {
    return inches == 0 ? "0" : Format(inches, "##.##");
}

// The conditions entered on the air-turnover screen, a row each. A group with no button set leaves its row
// as the last fill wrote it.
void FillSummary(Program& p, FlexGrid& info) {
    Form& at = p.form(AT);
    SetUpSummary(info, 10, ATSummaryRowHeight);
    const auto text = [&at](const char* box) { return at.textBox(box).text(); };

    PutSummaryRow(info, 0, "CFM:", " " + ReadDesignValue(at, "txtCFM").shown());
    PutSummaryRow(info, 1, "Temp Rise:", " " + text("txtTempRise"));
    PutSummaryRow(info, 2, "BTUH Output:", " " + at.label("lblBTUH").caption());
    PutSummaryRow(info, 3, "BTUH Input:", " " + Format(p.heating().InputBTUH, "##,###,###"));
    PutSummaryRow(info, 4, "Capacity:", " " + Format(p.heating().GasCFH, "##,###"));
    const auto voltage = VoltageCell(at);
    PutSummaryRow(info, 5, "Voltage:", voltage ? voltage : FirstSet(at, {{"optVolOther", " Other"}}));
    PutSummaryRow(info, 6, "Fuel:", FirstSet(at, FuelChoices));
    PutSummaryRow(info, 7, "Insurance:", FirstSet(at, InsuranceChoices));
    PutGasPressureRow(info, 8, at, "N/A");
    PutSummaryRow(info, 9, "Motor Type:", FirstSet(at, MotorTypeChoices));
    PutSummaryRow(info, 10, "Blwr Mtr:", " 1 SP");
    PutSummaryRow(info, 11, "Brnr Type:",
                  FirstSet(at, {{"optBurnOnOff", " On/Off"},
                                {"optBurnHighLow", " Hi/Low/Off"},
                                {"optBurnFullMod", " Full Mod"},
                                {"optBurnFull31", "Full Mod 3:1"},
                                {"optBurnFull81", " Full Mod 8:1"},
                                {"optBurnFull101", " Full Mod 10:1"}}));
    info.setTextMatrix(12, 0, "");
    info.setTextMatrix(12, 1, "");
}

std::string HeatTypeCell(Program& p, int column) {
    return p.ModelData[static_cast<std::size_t>(column)][HeatTypeItem].toText();
}
// The supplemental items' static pressure stands as the internal one.
std::string ISPCell(Program& p, int) {
    return Pressure(p.SupplementalSP);
}
std::string TSPCell(Program& p, int column) {
    return Pressure(p.ModelData[static_cast<std::size_t>(column)][TSPItem].toDouble());
}
std::string BurnerCell(Program& p, int column) {
    return CellText(p.ModelData[static_cast<std::size_t>(column)][BurnerItem], R::Plain);
}

// The model and heat module, the pressures, the motor, the prices, the base unit and the burner.
const HeadRow HeadRows[] = {
    {"Model", ModelCell},
    {"Heat Type", HeatTypeCell},
    {"ISP", ISPCell},
    {"TSP", TSPCell},
    {"HP", MotorHPCell},
    {"List Price (ea)", ListPriceCell},
    {"Rep Price (ea)", RepPriceCell},
    {"Final Rep Price", FinalRepPriceCell},
    {"Details:"},
    {"Base Price", BasePriceCell},
    {"Burner", BurnerCell},
};

// The option rows follow the burner.
constexpr int LastHeadRow = static_cast<int>(std::size(HeadRows)) - 1;

} // namespace

void FillATGrid(Program& p) {
    FillLineGrid(p, {FillSummary, HeadRows, [](Program& q, FlexGrid& units) {
                         return FillSupplementalRows(q, units, FillGridRows(q, units, Rows, LastHeadRow));
                     }});
}

} // namespace tolvern::at
