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
    {"VAV",            {Eng, {{If::Set, "optVAV"}}}, VAVDriveItem, R::ZeroNA},
    {"Arrangement",    {}, TopDischargeItem, R::ZeroOrNineNC},
    {"Gas Train",      {}, GasManifoldItem, R::ZeroNC},
    {"Press Reg",      {Eng, {{If::Set, "optInletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 1},
    {"Press Reg",      {Eng, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 1},
    {"Motor Add",      {}, MotorAddItem, R::ZeroNCNineCF},
    {"Opp Hand Ctrls", {"frmConfiguration", {{If::Checked, "chkOppHand"}}}, OppositeHandItem},
    {"Unpainted Galv", {Eng, {{If::Set, "optUnpainted"}}}, FinishItem, R::ZeroNC, "", 2},
    {"White Paint",    {}, FinishItem, R::ZeroNC, "", 2},
    {"Filter",         {Air, {{If::NotSet, "optFiltNo"}}}, FilterSectionItem},
    {"Hood",           {Air, {{If::NotSet, "optHoodNo"}}}, InletHoodItem},
    {"Inlet Damper",   {Air, {{If::NotSet, "optInletNo"}}}, InletDamperItem},
    {"Disch Damper",   {Air, {{If::NotSet, "optDisDampNo"}}}, DischargeDamperItem},
    {"Disch Head",     {Air, {{If::NotSet, "OptNoHeadSplashPlate"}}}, DischargeHeadItem},
    {"VFD Unit",       {Air, {{If::Checked, "chkVFDUnit"}}}, UnitVFDItem, R::ZeroCF},
    {"VFD Exh",        {Air, {{If::Checked, "chkVFDExUnit"}, {If::Checked, "chkVFDExhaust"}}}, ExhaustVFDItem, R::ZeroCF},
    {"VFD Kit",        {Air, {{If::Checked, "chkVFDExUnit"}}}, ExhaustVFDByUnitItem, R::ZeroCF},
    {"Aux Mtr St",     {Air, {{If::Checked, "chkDAuxMotorStart"}}}, DualStarterItem, R::ZeroCF},
    {"Aux Mtr St",     {Air, {{If::Checked, "chkSAuxMotorStart"}}}, SingleStarterItem, R::ZeroCF},
    {"Curb",           {Hsg, {{If::Set, "optCurb"}}}, CurbItem},
    {"Insul",          {Hsg, {{If::NotSet, "optInsulationNo"}}}, InsulationItem},
    {"Dbl Wall",       {Hsg, {{If::Set, "optDoubleWall"}}}, DoubleWallItem},
    {"Grease Lines",   {Hsg, {{If::Set, "optLubeLines"}}}, GreaseLinesItem},
    {"Susp Frame",     {Hsg, {{If::Set, "optSFrame"}}}, SuspensionFrameItem},
    {"Serv Plat",      {Hsg, {{If::Set, "optServPlat"}}}, ServicePlatformItem},
    {"Stand",          {Hsg, {{If::NotSet, "optStandNo"}}}, StandItem},
    // The remote of the controls screen, in two groups.
    {"Remote",    {Ctl, {{If::Set, "optBasicRemote"}}}, RemoteItem, R::Plain, "", 3},
    {"Remote",    {Ctl, {{If::Set, "optStdRemote"}}}, RemoteItem, R::Plain, "", 3},
    {"Remote",    {Ctl, {{If::Set, "optDeluxeRemote"}}}, RemoteItem, R::Plain, "", 3},
    {"BMS Ready", {Ctl, {{If::Set, "optBMSReady"}, {If::Set, "optBMSAMVAV"}}}, RemoteItem, R::ZeroCF, "", 3},
    {"Remote",    {Ctl, {{If::Set, "optSprayRemote"}}}, RemoteItem, R::Plain, "", 4},
    {"Remote",    {Ctl, {{If::Set, "optCureRemote"}}}, RemoteItem, R::Plain, "", 4},
    {"Remote",    {Ctl, {{If::Set, "optDual2Remote"}}}, RemoteItem, R::Plain, "", 4},
    {"Remote",    {Ctl, {{If::Set, "optDual1Remote"}}}, RemoteItem, R::Plain, "", 4},
    {"Remote",    {Ctl, {{If::Set, "optDig60Remote"}}}, RemoteItem, R::Plain, "", 4},
    {"Remote",    {Ctl, {{If::Set, "optQORTRemote"}}}, RemoteItem, R::Plain, "", 4},
    // The control options.
    {"Brnr LL",               {Ctl, {{If::Checked, "chkBurnerLLT"}}}, BurnerLockoutLightItem},
    {"Clogged FL",            {Ctl, {{If::Checked, "chkCloggedFL"}}}, CloggedFilterLightItem},
    {"Rem Reset Kit",         {Ctl, {{If::Checked, "chkRemoteRK"}}}, RemoteResetKitItem},
    {"Aux Relay(s)",          {Ctl, {{If::Counted, "txtAuxiliaryRelay"}}}, AuxiliaryRelayItem},
    {"Exh Interlock",         {Ctl, {{If::Checked, "chkFailSafe"}}}, FailSafeItem},
    {"Low Lmt Stat",          {Ctl, {{If::Checked, "chkFreezestat"}}}, FreezestatItem},
    {"Potentiometer",         {Ctl, {{If::Checked, "chkPotentJB"}, {If::Checked, "chkPotentCE"}}}, PotentiometerItem},
    {"OA Stat",               {Ctl, {{If::Checked, "chkOutsideAirStat"}}}, OutsideAirStatItem},
    {"Low Fire St",           {Ctl, {{If::Checked, "chkLowFireStart"}}}, LowFireStartItem},
    {"Prop Sw Kit",           {Ctl, {{If::Checked, "chkPropaneSwitchKit"}}}, PropaneSwitchKitItem},
    {"Rm Override St",        {Ctl, {{If::Checked, "chkROS"}}}, RoomOverrideItem},
    {"Ctrl Encl Heater",      {Ctl, {{If::Checked, "chkCEHeater"}}}, EnclosureHeaterItem},
    {"Carbon Diox Det",       {Ctl, {{If::Checked, "chkCDDetector"}}}, CO2DetectorItem},
    {"Carbon Diox Interlock", {Ctl, {{If::Checked, "chkCDInterlock"}}}, CO2InterlockItem},
    {"Carbon Mon Det",        {Ctl, {{If::Checked, "chkCMDetector"}}}, CODetectorItem},
    {"CM Interlock",          {Ctl, {{If::Checked, "chkCMInterlock"}}}, COInterlockItem},
    {"GFI Receptacle",        {Ctl, {{If::Checked, "chkGFI"}, {If::Checked, "chkGFIWired"}}}, GFIItem},
    {"Light Box Assy",        {Ctl, {{If::Checked, "chkLightingBox"}}}, LightingBoxItem},
    {"Signal Cond",           {Ctl, {{If::Checked, "chkSigCond10V"}, {If::Checked, "chkSigCond420ma"}}}, SignalConditionerItem},
    {"Smoke Det",             {Ctl, {{If::Checked, "chkSmokeDet"}}}, SmokeDetectorItem},
    // The destination, always one of the two.
    {"Canada Dest", {Eng, {{If::Set, "optCanada"}}}, CanadianItem, R::ZeroNC, "", 5},
    {"US Dest",     {}, CanadianItem, R::ZeroNC, "", 5},
};
// clang-format on

} // namespace

int FillDFDetailRows(Program& p) {
    FlexGrid& units = p.form("frmMain").grid("grdXJSelect");
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 9));
}

} // namespace tolvern::df
