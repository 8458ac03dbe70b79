// The detail rows of the indirect-fired unit grid: the priced parts and the options of the engineering,
// airflow, controls and housing screens, one table, a row a line, in the order the grid lists them, each
// with the value rule that turns a candidate's price item into the cell's text.
#include "lines/id/IDItems.h"
#include "lines/id/modIDFillGrid.h"
#include "program/Program.h"

namespace tolvern::id {

namespace {

using R = ValueRule;

// The pricing writes nothing into the paint item: every unit's paint is standard.
constexpr int PaintItem = 51;

constexpr const char* Eng = "frmIDEngineering";
constexpr const char* Air = "frmIDAirflow";
constexpr const char* Ctl = "frmIDControls";
constexpr const char* Hsg = "frmIDHousing";

// A consult-factory manifold shows "C/F", as every other consult-factory item does, never no charge.
// clang-format off
const GridRow Rows[] = {
    {"Heat Exch",     If::Always, "", "", "", HeatExchangerItem},
    {"Blower",        If::Always, "", "", "", BlowerItem},
    {"Burner",        If::Always, "", "", "", BurnerItem},
    // A combination burner has a gas and an oil manifold; every other fuel one manifold.
    {"Gas Manifold",  If::Set,    Eng, "optGasLPOil", "optGasNatOil", ManifoldItem, R::Plain, "", 1},
    {"Oil Manifold",  If::Set,    Eng, "optGasLPOil", "optGasNatOil", ComboOilManifoldItem},
    {"Manifold",      If::Always, "", "", "", ManifoldItem, R::Plain, "", 1},
    {"Press Reg",     If::Set,    Eng, "optInletHighReg", "", HighPressureRegulatorItem, R::Plain, "", 2},
    {"Press Reg",     If::Set,    Eng, "optInletHighRegOther", "", 0, R::Fixed, "By Others", 2},
    {"Motor",         If::Always, "", "", "", BlowerMotorItem},
    {"Adj. Drives",   If::Always, "", "", "", AdjustableDrivesItem, R::DrivesStd},
    {"Disconnect",    If::NotSet, Eng, "optDisconnectNo", "", DisconnectItem},
    {"Weatherizing",  If::Set,    Eng, "optLocateOut", "", WeatherizingItem, R::NineStd},
    {"Inlet Damper",  If::NotSet, Air, "optInletNo", "", InletDamperItem},
    {"Disch Damper",  If::NotSet, Air, "optDisDampNo", "", DischargeDamperItem},
    {"SS Secondary",  If::Set,    Air, "optHeatSS", "", SSSecondaryItem},
    {"Hood",          If::NotSet, Air, "optHoodNo", "", InletHoodItem},
    {"Filter",        If::NotSet, Air, "optFiltNo", "", FilterSectionItem, R::ZeroStd},
    {"Extra Filt",    If::Checked, Air, "chkFilterExtraPerm", "chkFilterExtraPleated", ExtraFiltersItem, R::Plain, "", 3},
    {"Extra Filt",    If::Checked, Air, "chkFilterExtraPoly", "", ExtraFiltersItem, R::Plain, "", 3},
    {"Dis Louv",      If::NotSet, Air, "optDisLouvNo", "", DischargeLouverItem},
    {"Mixing Box",    If::Set,    Air, "optMixBoxYes", "optMixingBoxLowLeak", MixingBoxItem},
    {"Night Setback", If::NotSet, Ctl, "optSetbackNo", "", NightSetbackItem},
    // The two exhaust interlocks are apart on the controls screen, so both may show.
    {"Exh Fan",       If::Set,    Ctl, "optYesExhaustFan1A", "", 0, R::Fixed, "Std"},
    {"Exh Fan",       If::Set,    Ctl, "optYesExhaustFan1B", "", ExhaustInterlockItem},
    // The control options; the two remote panels share their item and exclude each other.
    {"Brn On/Off",         If::Set, Ctl, "optYesBurnTherm", "", BurnerThermostatItem},
    {"8.1 Rem Panel",      If::Set, Ctl, "optRP81bo", "optRP81SL", RemotePanelItem, R::Plain, "", 4},
    {"8.5 Rem Panel",      If::Set, Ctl, "optRP85mod", "optRP85RS", RemotePanelItem, R::Plain, "", 4},
    {"Photohelic PG SL",   If::Set, Ctl, "optYesPhotoSL", "", PhotohelicSLItem},
    {"Photohelic PG Mtd",  If::Set, Ctl, "optYesPhotoMtd", "", PhotohelicMountedItem},
    {"Room Therm",         If::Set, Ctl, "optYesRoomOverrideTherm", "", RoomThermostatItem},
    {"Toggle Sw",          If::Set, Ctl, "optYesUnitToggle", "", UnitToggleItem},
    {"Low Limit",          If::Set, Ctl, "optYesLowLimit", "", LowLimitItem},
    {"PostPurge",          If::Set, Ctl, "optYesPostPurge", "", PostPurgeItem},
    {"PrePurge",           If::Set, Ctl, "optYesPrePurge", "", PrePurgeItem},
    {"Cl Filt Sw",         If::Set, Ctl, "optYesClogSwitch", "", CloggedFilterItem},
    {"Alarm",              If::Set, Ctl, "optYesAlarm", "", AlarmItem},
    {"UL Listed Ctrl Pnl", If::Set, Ctl, "optYesUL", "", ULLabelItem},
    {"Mixing Ctrl",        If::Set, Ctl, "optYesMixBoxEcon", "", EconomizerItem},
    {"Mag Gauge",          If::Set, Ctl, "optYesMagnahelicInstalled", "", MagnahelicInstalledItem},
    {"Mag Gauge",          If::Set, Ctl, "OptYesMagnahelicSL", "", MagnahelicSLItem},
    {"Service Recpt",      If::Set, Ctl, "OptYesReceptacleBO", "", ReceptacleBOItem},
    {"Service Recpt",      If::Set, Ctl, "OptYesReceptacleWU", "", ReceptacleWUItem},
    {"Smoke Detector",     If::Set, Ctl, "OptYesSmokeDetector", "", SmokeDetectorItem},
    {"CO Detector",        If::Set, Ctl, "OptYesCODetector", "", CODetectorItem},
    {"CO2 Detector",       If::Set, Ctl, "optYesCO2", "", CO2DetectorItem},
    // The housing options; paint in every case.
    {"Curb By Others", If::Set,    Hsg, "optCurbByOthers", "", CurbItem, R::ZeroEmpty},
    {"Curb",           If::Set,    Hsg, "optUnitCurb16", "", CurbItem},
    {"Curb",           If::Set,    Hsg, "optUnitCurb24", "", CurbItem},
    {"Curb Shp Ahd",   If::Set,    Hsg, "optUnitCurbShpHed", "", CurbShipAheadItem},
    {"Serv Plat",      If::NotSet, Hsg, "optPlatformNo", "", ServicePlatformItem},
    {"Insul",          If::NotSet, Hsg, "optInsulationNo", "", InsulationItem},
    {"Ext Vib",        If::NotSet, Hsg, "optExtVibeIsolationNo", "", VibrationIsolationItem},
    {"Pitched Roof",   If::Set,    Hsg, "optRoofPitched", "", PitchedRoofItem, R::NineStd},
    {"Paint",          If::Always, "", "", "", PaintItem, R::ZeroOrNineStd},
    {"Lube Lines",     If::Set,    Hsg, "optLubeLines", "", LubeLinesItem},
    {"Coil Housing",   If::Set,    Hsg, "optCoilHousing", "", 0, R::Fixed, "Consult Fact"},
    {"Vert Stand",     If::Set,    Hsg, "optVerticalMount", "", MountingStandItem},
};
// clang-format on

} // namespace

int FillIDDetailRows(Program& p, FlexGrid& units) {
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 11));
}

} // namespace tolvern::id
