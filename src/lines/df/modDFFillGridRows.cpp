// The option rows of the direct-fired unit grid: one table, a row a line, in the order the grid lists
// them, each with the value rule that turns a candidate's price item into the cell's text.
#include "lines/df/DFItems.h"
#include "lines/df/modDFFillGrid.h"
#include "program/Program.h"

namespace tolvern::df {

namespace {

using R = ValueRule;

constexpr const char* Eng = "frmDFEngineering";
constexpr const char* Air = "frmAirflow";
constexpr const char* Hsg = "frmHousing";
constexpr const char* Ctl = "frmControls";

// clang-format off
const GridRow Rows[] = {
    {"VAV",            If::Set,     Eng, "optVAV", "", VAVDriveItem, R::ZeroNA},
    {"Arrangement",    If::Always,  "", "", "", TopDischargeItem, R::ZeroOrNineNC},
    {"Gas Train",      If::Always,  "", "", "", GasManifoldItem, R::ZeroNC},
    {"Press Reg",      If::Set,     Eng, "optInletHighReg", "", HighPressureRegulatorItem, R::Plain, "", 1},
    {"Press Reg",      If::Set,     Eng, "optInletHighRegOther", "", 0, R::Fixed, "By Others", 1},
    {"Motor Add",      If::Always,  "", "", "", MotorAddItem, R::ZeroNCNineCF},
    {"Opp Hand Ctrls", If::Checked, "frmConfiguration", "chkOppHand", "", OppositeHandItem},
    {"Unpainted Galv", If::Set,     Eng, "optUnpainted", "", FinishItem, R::ZeroNC, "", 2},
    {"White Paint",    If::Always,  "", "", "", FinishItem, R::ZeroNC, "", 2},
    {"Filter",         If::NotSet,  Air, "optFiltNo", "", FilterSectionItem},
    {"Hood",           If::NotSet,  Air, "optHoodNo", "", InletHoodItem},
    {"Inlet Damper",   If::NotSet,  Air, "optInletNo", "", InletDamperItem},
    {"Disch Damper",   If::NotSet,  Air, "optDisDampNo", "", DischargeDamperItem},
    {"Disch Head",     If::NotSet,  Air, "OptNoHeadSplashPlate", "", DischargeHeadItem},
    {"VFD Unit",       If::Checked, Air, "chkVFDUnit", "", UnitVFDItem, R::ZeroCF},
    {"VFD Exh",        If::Checked, Air, "chkVFDExUnit", "chkVFDExhaust", ExhaustVFDItem, R::ZeroCF},
    {"VFD Kit",        If::Checked, Air, "chkVFDExUnit", "", ExhaustVFDByUnitItem, R::ZeroCF},
    {"Aux Mtr St",     If::Checked, Air, "chkDAuxMotorStart", "", DualStarterItem, R::ZeroCF},
    {"Aux Mtr St",     If::Checked, Air, "chkSAuxMotorStart", "", SingleStarterItem, R::ZeroCF},
    {"Curb",           If::Set,     Hsg, "optCurb", "", CurbItem},
    {"Insul",          If::NotSet,  Hsg, "optInsulationNo", "", InsulationItem},
    {"Dbl Wall",       If::Set,     Hsg, "optDoubleWall", "", DoubleWallItem},
    {"Grease Lines",   If::Set,     Hsg, "optLubeLines", "", GreaseLinesItem},
    {"Susp Frame",     If::Set,     Hsg, "optSFrame", "", SuspensionFrameItem},
    {"Serv Plat",      If::Set,     Hsg, "optServPlat", "", ServicePlatformItem},
    {"Stand",          If::NotSet,  Hsg, "optStandNo", "", StandItem},
    // The remote of the controls screen, in two groups.
    {"Remote",    If::Set, Ctl, "optBasicRemote", "", RemoteItem, R::Plain, "", 3},
    {"Remote",    If::Set, Ctl, "optStdRemote", "", RemoteItem, R::Plain, "", 3},
    {"Remote",    If::Set, Ctl, "optDeluxeRemote", "", RemoteItem, R::Plain, "", 3},
    {"BMS Ready", If::Set, Ctl, "optBMSReady", "optBMSAMVAV", RemoteItem, R::ZeroCF, "", 3},
    {"Remote",    If::Set, Ctl, "optSprayRemote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optCureRemote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDual2Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDual1Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optDig60Remote", "", RemoteItem, R::Plain, "", 4},
    {"Remote",    If::Set, Ctl, "optQORTRemote", "", RemoteItem, R::Plain, "", 4},
    // The control options.
    {"Brnr LL",               If::Checked, Ctl, "chkBurnerLLT", "", BurnerLockoutLightItem},
    {"Clogged FL",            If::Checked, Ctl, "chkCloggedFL", "", CloggedFilterLightItem},
    {"Rem Reset Kit",         If::Checked, Ctl, "chkRemoteRK", "", RemoteResetKitItem},
    {"Aux Relay(s)",          If::Counted, Ctl, "txtAuxiliaryRelay", "", AuxiliaryRelayItem},
    {"Exh Interlock",         If::Checked, Ctl, "chkFailSafe", "", FailSafeItem},
    {"Low Lmt Stat",          If::Checked, Ctl, "chkFreezestat", "", FreezestatItem},
    {"Potentiometer",         If::Checked, Ctl, "chkPotentJB", "chkPotentCE", PotentiometerItem},
    {"OA Stat",               If::Checked, Ctl, "chkOutsideAirStat", "", OutsideAirStatItem},
    {"Low Fire St",           If::Checked, Ctl, "chkLowFireStart", "", LowFireStartItem},
    {"Prop Sw Kit",           If::Checked, Ctl, "chkPropaneSwitchKit", "", PropaneSwitchKitItem},
    {"Rm Override St",        If::Checked, Ctl, "chkROS", "", RoomOverrideItem},
    {"Ctrl Encl Heater",      If::Checked, Ctl, "chkCEHeater", "", EnclosureHeaterItem},
    {"Carbon Diox Det",       If::Checked, Ctl, "chkCDDetector", "", CO2DetectorItem},
    {"Carbon Diox Interlock", If::Checked, Ctl, "chkCDInterlock", "", CO2InterlockItem},
    {"Carbon Mon Det",        If::Checked, Ctl, "chkCMDetector", "", CODetectorItem},
    {"CM Interlock",          If::Checked, Ctl, "chkCMInterlock", "", COInterlockItem},
    {"GFI Receptacle",        If::Checked, Ctl, "chkGFI", "chkGFIWired", GFIItem},
    {"Light Box Assy",        If::Checked, Ctl, "chkLightingBox", "", LightingBoxItem},
    {"Signal Cond",           If::Checked, Ctl, "chkSigCond10V", "chkSigCond420ma", SignalConditionerItem},
    {"Smoke Det",             If::Checked, Ctl, "chkSmokeDet", "", SmokeDetectorItem},
    // The destination, always one of the two.
    {"Canada Dest", If::Set,    Eng, "optCanada", "", CanadianItem, R::ZeroNC, "", 5},
    {"US Dest",     If::Always, "", "", "", CanadianItem, R::ZeroNC, "", 5},
};
// clang-format on

} // namespace

int FillDFDetailRows(Program& p) {
    FlexGrid& units = p.form("frmMain").grid("grdXJSelect");
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 9));
}

} // namespace tolvern::df
