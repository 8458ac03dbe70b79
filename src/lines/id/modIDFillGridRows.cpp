// The detail rows of the indirect-fired unit grid: the priced parts and the options of the engineering,
// airflow, controls and housing screens, one table, a row a line, in the order the grid lists them, each
// with the value rule that turns a candidate's price item into the cell's text.
#include "IDItems.h"
#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "modIDFillGrid.h"
#include "program/Program.h"

#include <iterator>
#include <vector>

namespace tolvern::id {

namespace {

using R = ValueRule;

// The pricing writes nothing into the paint item: every unit's paint is standard.
constexpr int PaintItem = 51;

// A consult-factory manifold, weatherizing or pitched roof shows "C/F", as every other consult-factory item
// does and as the worksheet lists it, never no charge or standard: the list price leaves it out.
// clang-format off
const GridRow UnitRows[] = {
    {"Heat Exch",     {}, HeatExchangerItem},
    {"Blower",        {}, BlowerItem},
    {"Burner",        {}, BurnerItem},
    // A combination burner has a gas and an oil manifold; every other fuel one manifold.
    {"Gas Manifold",  {Engineering, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ManifoldItem, R::Plain, "", 1},
    {"Oil Manifold",  {Engineering, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ComboOilManifoldItem},
    {"Manifold",      {}, ManifoldItem, R::Plain, "", 1},
    {"Press Reg",     {Engineering, {{If::Set, "optInletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 2},
    {"Press Reg",     {Engineering, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 2},
    {"Motor",         {}, BlowerMotorItem},
    {"Adj. Drives",   {}, AdjustableDrivesItem, R::DrivesStd},
    {"Disconnect",    {Engineering, {{If::NotSet, "optDisconnectNo"}}}, DisconnectItem},
    {"Weatherizing",  {Engineering, {{If::Set, "optLocateOut"}}}, WeatherizingItem},
    {"Inlet Damper",  {Airflow, {{If::NotSet, "optInletNo"}}}, InletDamperItem},
    {"Disch Damper",  {Airflow, {{If::NotSet, "optDisDampNo"}}}, DischargeDamperItem},
    {"SS Secondary",  {Airflow, {{If::Set, "optHeatSS"}}}, SSSecondaryItem},
    {"Hood",          {Airflow, {{If::NotSet, "optHoodNo"}}}, InletHoodItem},
    {"Filter",        {Airflow, {{If::NotSet, "optFiltNo"}}}, FilterSectionItem, R::ZeroStd},
    {"Extra Filt",    {Airflow, {{If::Checked, "chkFilterExtraPerm"}, {If::Checked, "chkFilterExtraPleated"}}}, ExtraFiltersItem, R::Plain, "", 3},
    {"Extra Filt",    {Airflow, {{If::Checked, "chkFilterExtraPoly"}}}, ExtraFiltersItem, R::Plain, "", 3},
    {"Dis Louv",      {Airflow, {{If::NotSet, "optDisLouvNo"}}}, DischargeLouverItem},
    {"Mixing Box",    {Airflow, {{If::Set, "optMixBoxYes"}, {If::Set, "optMixingBoxLowLeak"}}}, MixingBoxItem},
    {"Night Setback", {Controls, {{If::NotSet, "optSetbackNo"}}}, NightSetbackItem},
};
// The remote panels share their item and exclude each other.
const GridRow RemotePanelRows[] = {
    {"8.1 Rem Panel",      {Controls, {{If::Set, "optRP81bo"}, {If::Set, "optRP81SL"}}}, RemotePanelItem, R::Plain, "", 4},
    {"8.5 Rem Panel",      {Controls, {{If::Set, "optRP85mod"}, {If::Set, "optRP85RS"}}}, RemotePanelItem, R::Plain, "", 4},
};
const GridRow HousingRows[] = {
    // The housing options; paint in every case.
    {"Curb By Others", {Housing, {{If::Set, "optCurbByOthers"}}}, CurbItem, R::ZeroEmpty},
    {"Curb",           {Housing, {{If::Set, "optUnitCurb16"}}}, CurbItem},
    {"Curb",           {Housing, {{If::Set, "optUnitCurb24"}}}, CurbItem},
    {"Curb Shp Ahd",   {Housing, {{If::Set, "optUnitCurbShpHed"}}}, CurbShipAheadItem},
    {"Serv Plat",      {Housing, {{If::NotSet, "optPlatformNo"}}}, ServicePlatformItem},
    {"Insul",          {Housing, {{If::NotSet, "optInsulationNo"}}}, InsulationItem},
    {"Ext Vib",        {Housing, {{If::NotSet, "optExtVibeIsolationNo"}}}, VibrationIsolationItem},
    {"Pitched Roof",   {Housing, {{If::Set, "optRoofPitched"}}}, PitchedRoofItem},
    {"Paint",          {}, PaintItem, R::ZeroOrNineStd},
    {"Lube Lines",     {Housing, {{If::Set, "optLubeLines"}}}, LubeLinesItem},
    {"Coil Housing",   {Housing, {{If::Set, "optCoilHousing"}}}, 0, R::Fixed, "Consult Fact"},
    {"Vert Stand",     {Housing, {{If::Set, "optVerticalMount"}}}, MountingStandItem},
};
// clang-format on

// The two exhaust interlocks are apart on the controls screen, so both may show; the grid names the installed
// magnahelic gauge before the loose one.
const std::vector<GridRow> Rows = [] {
    std::vector<GridRow> rows(std::begin(UnitRows), std::end(UnitRows));
    const auto add = [&rows](const std::vector<GridRow>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(YesNoGridRows(IDYesNoOptions, Controls, {InterlockOptions}));
    rows.insert(rows.end(), std::begin(RemotePanelRows), std::end(RemotePanelRows));
    add(YesNoGridRows(IDYesNoOptions, Controls,
                      {PhotohelicOptions, MiscOptions, MagnahelicInstalled, MagnahelicLoose, DetectorOptions}));
    rows.insert(rows.end(), std::begin(HousingRows), std::end(HousingRows));
    return rows;
}();

} // namespace

int FillIDDetailRows(Program& p, FlexGrid& units) {
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 11));
}

} // namespace tolvern::id
