// The option rows of the direct-fired unit grid: one table, a row a line, in the order the grid lists
// them, each with the value rule that turns a candidate's price item into the cell's text.
#include "DFCheckOptions.h"
#include "DFItems.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "modDFFillGrid.h"
#include "program/Program.h"

#include <iterator>
#include <vector>

namespace tolvern::df {

namespace {

using R = ValueRule;

// clang-format off
const GridRow UnitRows[] = {
    {"VAV",            {Engineering, {{If::Set, "optVAV"}}}, VAVDriveItem, R::ZeroNA},
    {"Arrangement",    {}, TopDischargeItem, R::ZeroOrNineNC},
    {"Gas Train",      {}, GasManifoldItem, R::ZeroNC},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 1},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 1},
    {"Motor Add",      {}, MotorAddItem, R::ZeroNCNineCF},
    {"Opp Hand Ctrls", {Configuration, {{If::Checked, "chkOppHand"}}}, OppositeHandItem},
    {"Unpainted Galv", {Engineering, {{If::Set, "optUnpainted"}}}, FinishItem, R::ZeroNC, "", 2},
    {"White Paint",    {}, FinishItem, R::ZeroNC, "", 2},
    {"Filter",         {Airflow, {{If::NotSet, "optFiltNo"}}}, FilterSectionItem},
    {"Hood",           {Airflow, {{If::NotSet, "optHoodNo"}}}, InletHoodItem},
    {"Inlet Damper",   {Airflow, {{If::NotSet, "optInletNo"}}}, InletDamperItem},
    {"Disch Damper",   {Airflow, {{If::NotSet, "optDisDampNo"}}}, DischargeDamperItem},
    {"Disch Head",     {Airflow, {{If::NotSet, "OptNoHeadSplashPlate"}}}, DischargeHeadItem},
    {"VFD Unit",       {Airflow, {{If::Checked, "chkVFDUnit"}}}, UnitVFDItem, R::ZeroCF},
    {"VFD Exh",        {Airflow, {{If::Checked, "chkVFDExUnit"}, {If::Checked, "chkVFDExhaust"}}}, ExhaustVFDItem, R::ZeroCF},
    {"VFD Kit",        {Airflow, {{If::Checked, "chkVFDExUnit"}}}, ExhaustVFDByUnitItem, R::ZeroCF},
    {"Aux Mtr St",     {Airflow, {{If::Checked, "chkDAuxMotorStart"}}}, DualStarterItem, R::ZeroCF},
    {"Aux Mtr St",     {Airflow, {{If::Checked, "chkSAuxMotorStart"}}}, SingleStarterItem, R::ZeroCF},
    {"Curb",           {Housing, {{If::Set, "optCurb"}}}, CurbItem},
    {"Insul",          {Housing, {{If::NotSet, "optInsulationNo"}}}, InsulationItem},
    {"Dbl Wall",       {Housing, {{If::Set, "optDoubleWall"}}}, DoubleWallItem},
    {"Grease Lines",   {Housing, {{If::Set, "optLubeLines"}}}, GreaseLinesItem},
    {"Susp Frame",     {Housing, {{If::Set, "optSFrame"}}}, SuspensionFrameItem},
    {"Serv Plat",      {Housing, {{If::Set, "optServPlat"}}}, ServicePlatformItem},
    {"Stand",          {Housing, {{If::NotSet, "optStandNo"}}}, StandItem},
};
const GridRow RelayRow =          {"Aux Relay(s)",   {Controls, {{If::Counted, "txtAuxiliaryRelay"}}}, AuxiliaryRelayItem};
const GridRow PotentiometerRow =  {"Potentiometer",  {Controls, {{If::Checked, "chkPotentJB"}, {If::Checked, "chkPotentCE"}}}, PotentiometerItem};
const GridRow GFIRow =            {"GFI Receptacle", {Controls, {{If::Checked, "chkGFI"}, {If::Checked, "chkGFIWired"}}}, GFIItem};
const GridRow SignalRow =         {"Signal Cond",    {Controls, {{If::Checked, "chkSigCond10V"}, {If::Checked, "chkSigCond420ma"}}}, SignalConditionerItem};
const GridRow DestinationRows[] = {
    // The destination, always one of the two.
    {"Canada Dest", {Engineering, {{If::Set, "optCanada"}}}, CanadianItem, R::ZeroNC, "", 5},
    {"US Dest",     {}, CanadianItem, R::ZeroNC, "", 5},
};
// clang-format on

// The remotes and the control options after them: the catalogue's runs, the relays and the pairs of boxes.
const std::vector<GridRow> Rows = [] {
    const auto make = [](Sections runs) { return CheckGridRows(DFCheckOptions, Controls, runs); };
    std::vector<GridRow> rows(std::begin(UnitRows), std::end(UnitRows));
    // The one remote: a row for each page, the BMS-ready packages under their own label, priced by the
    // factory on the largest models.
    for (const DFRemote& r : DFRemotes) {
        const Condition set{Controls, {{If::Set, r.button}}};
        const int page = r.family == RemotePackages ? 3 : 4;
        rows.push_back(IsBmsPackage(r) ? GridRow{"BMS Ready", set, RemoteItem, R::ZeroCF, "", page}
                                       : GridRow{"Remote", set, RemoteItem, R::Plain, "", page});
    }
    const std::vector<GridRow> controls = ControlRows(make, {RelayRow}, {PotentiometerRow}, {GFIRow}, {SignalRow});
    rows.insert(rows.end(), controls.begin(), controls.end());
    rows.insert(rows.end(), std::begin(DestinationRows), std::end(DestinationRows));
    return rows;
}();

} // namespace

int FillDFDetailRows(Program& p) {
    FlexGrid& units = p.form("frmMain").grid("grdXJSelect");
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 9));
}

} // namespace tolvern::df
