// The detail rows of the indirect-fired unit grid: the priced parts and the options of the engineering,
// airflow, controls and housing screens, one table, a row a line, in the order the grid lists them, each
// with the value rule that turns a candidate's price item into the cell's text.
#include "lines/id/IDItems.h"
#include "lines/id/IDYesNoOptions.h"
#include "lines/id/modIDFillGrid.h"
#include "program/Program.h"

#include <iterator>
#include <vector>

namespace tolvern::id {

namespace {

using R = ValueRule;

// The pricing writes nothing into the paint item: every unit's paint is standard.
constexpr int PaintItem = 51;

constexpr const char* Eng = "frmIDEngineering";
constexpr const char* Air = "frmIDAirflow";
constexpr const char* Ctl = "frmIDControls";
constexpr const char* Hsg = "frmIDHousing";

// A consult-factory manifold, weatherizing or pitched roof shows "C/F", as every other consult-factory item
// does and as the worksheet lists it, never no charge or standard: the list price leaves it out.
// clang-format off
const GridRow UnitRows[] = {
    {"Heat Exch",     {}, HeatExchangerItem},
    {"Blower",        {}, BlowerItem},
    {"Burner",        {}, BurnerItem},
    // A combination burner has a gas and an oil manifold; every other fuel one manifold.
    {"Gas Manifold",  {Eng, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ManifoldItem, R::Plain, "", 1},
    {"Oil Manifold",  {Eng, {{If::Set, "optGasLPOil"}, {If::Set, "optGasNatOil"}}}, ComboOilManifoldItem},
    {"Manifold",      {}, ManifoldItem, R::Plain, "", 1},
    {"Press Reg",     {Eng, {{If::Set, "optInletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 2},
    {"Press Reg",     {Eng, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 2},
    {"Motor",         {}, BlowerMotorItem},
    {"Adj. Drives",   {}, AdjustableDrivesItem, R::DrivesStd},
    {"Disconnect",    {Eng, {{If::NotSet, "optDisconnectNo"}}}, DisconnectItem},
    {"Weatherizing",  {Eng, {{If::Set, "optLocateOut"}}}, WeatherizingItem},
    {"Inlet Damper",  {Air, {{If::NotSet, "optInletNo"}}}, InletDamperItem},
    {"Disch Damper",  {Air, {{If::NotSet, "optDisDampNo"}}}, DischargeDamperItem},
    {"SS Secondary",  {Air, {{If::Set, "optHeatSS"}}}, SSSecondaryItem},
    {"Hood",          {Air, {{If::NotSet, "optHoodNo"}}}, InletHoodItem},
    {"Filter",        {Air, {{If::NotSet, "optFiltNo"}}}, FilterSectionItem, R::ZeroStd},
    {"Extra Filt",    {Air, {{If::Checked, "chkFilterExtraPerm"}, {If::Checked, "chkFilterExtraPleated"}}}, ExtraFiltersItem, R::Plain, "", 3},
    {"Extra Filt",    {Air, {{If::Checked, "chkFilterExtraPoly"}}}, ExtraFiltersItem, R::Plain, "", 3},
    {"Dis Louv",      {Air, {{If::NotSet, "optDisLouvNo"}}}, DischargeLouverItem},
    {"Mixing Box",    {Air, {{If::Set, "optMixBoxYes"}, {If::Set, "optMixingBoxLowLeak"}}}, MixingBoxItem},
    {"Night Setback", {Ctl, {{If::NotSet, "optSetbackNo"}}}, NightSetbackItem},
};
// The remote panels share their item and exclude each other.
const GridRow RemotePanelRows[] = {
    {"8.1 Rem Panel",      {Ctl, {{If::Set, "optRP81bo"}, {If::Set, "optRP81SL"}}}, RemotePanelItem, R::Plain, "", 4},
    {"8.5 Rem Panel",      {Ctl, {{If::Set, "optRP85mod"}, {If::Set, "optRP85RS"}}}, RemotePanelItem, R::Plain, "", 4},
};
const GridRow HousingRows[] = {
    // The housing options; paint in every case.
    {"Curb By Others", {Hsg, {{If::Set, "optCurbByOthers"}}}, CurbItem, R::ZeroEmpty},
    {"Curb",           {Hsg, {{If::Set, "optUnitCurb16"}}}, CurbItem},
    {"Curb",           {Hsg, {{If::Set, "optUnitCurb24"}}}, CurbItem},
    {"Curb Shp Ahd",   {Hsg, {{If::Set, "optUnitCurbShpHed"}}}, CurbShipAheadItem},
    {"Serv Plat",      {Hsg, {{If::NotSet, "optPlatformNo"}}}, ServicePlatformItem},
    {"Insul",          {Hsg, {{If::NotSet, "optInsulationNo"}}}, InsulationItem},
    {"Ext Vib",        {Hsg, {{If::NotSet, "optExtVibeIsolationNo"}}}, VibrationIsolationItem},
    {"Pitched Roof",   {Hsg, {{If::Set, "optRoofPitched"}}}, PitchedRoofItem},
    {"Paint",          {}, PaintItem, R::ZeroOrNineStd},
    {"Lube Lines",     {Hsg, {{If::Set, "optLubeLines"}}}, LubeLinesItem},
    {"Coil Housing",   {Hsg, {{If::Set, "optCoilHousing"}}}, 0, R::Fixed, "Consult Fact"},
    {"Vert Stand",     {Hsg, {{If::Set, "optVerticalMount"}}}, MountingStandItem},
};
// clang-format on

// The two exhaust interlocks are apart on the controls screen, so both may show; the grid names the installed
// magnahelic gauge before the loose one.
const std::vector<GridRow> Rows = [] {
    std::vector<GridRow> rows(std::begin(UnitRows), std::end(UnitRows));
    const auto add = [&rows](const std::vector<GridRow>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(YesNoGridRows(IDYesNoOptions, Ctl, {InterlockOptions}));
    rows.insert(rows.end(), std::begin(RemotePanelRows), std::end(RemotePanelRows));
    add(YesNoGridRows(IDYesNoOptions, Ctl,
                      {PhotohelicOptions, MiscOptions, MagnahelicInstalled, MagnahelicLoose, DetectorOptions}));
    rows.insert(rows.end(), std::begin(HousingRows), std::end(HousingRows));
    return rows;
}();

} // namespace

int FillIDDetailRows(Program& p, FlexGrid& units) {
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 11));
}

} // namespace tolvern::id
