// The detail rows of the Vesk unit grid: the burner and motor parts, the airflow, housing and control
// options, one table, a row a line, in the order the grid lists them, each with the value rule that turns a
// candidate's price item into the cell's text. A consult-factory price shows "C/F" in every row.
#include "lines/vesk/VeskState.h"
#include "lines/vesk/VeskWindows.h"
#include "lines/vesk/modVeskFillGrid.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "lines/vesk/modVeskSectionChoices.h"
#include "program/Program.h"

#include <vector>

namespace tolvern::vesk {

namespace {

using R = ValueRule;

constexpr int AddedLegsQtyItem = 351;

bool HVDamperAdded(Program& p) {
    return p.lineState<VeskState>().VeskHVDamperAdded;
}
bool FilterSection(Program& p) {
    return p.lineState<VeskState>().VeskFilterSection;
}
bool MixBox(Program& p) {
    return p.lineState<VeskState>().VeskMixBox;
}
// The sleeves count whenever their box is not clear, greyed too.
bool Sleeve(Program& p, const char* box) {
    return p.form(Airflow).check(box).value() != 0;
}
bool DischargeSleeve(Program& p) {
    return Sleeve(p, "chkDischargeSleeve");
}
bool ReturnSleeve(Program& p) {
    return Sleeve(p, "chkReturnSleeve");
}
bool OASleeve(Program& p) {
    return Sleeve(p, "chkOASleeve");
}
// The curb's added sections show with a full-perimeter factory curb only.
bool CurbBlock(Program& p) {
    return p.form(Housing).chosen("optUnitCurb") && p.form(Housing).chosen("optUnitCurbFull");
}
// The filter section has a curb part of its own where the coil cabinet's or the plenum's curb part is
// priced beside it, as the pricing gives it one.
bool FilterCurb(Program& p) {
    return CurbBlock(p) && (p.form(Housing).chosen("optCoilSection") || p.form(Airflow).chosen("optPlenumML"));
}
bool MixBoxWithFilters(Program& p) {
    return p.lineState<VeskState>().VeskMixBox && !p.form(Airflow).chosen("optMixBox");
}
bool Evaporative(Program& p) {
    return !p.form(Housing).chosen("optEvapNo");
}
bool CoilCabinet(Program& p) {
    return !p.form(Housing).chosen("optCoilCabNo");
}
bool Plenum(Program& p) {
    return p.form(Airflow).chosen("optPlenumML");
}

const std::vector<ControlTest> LegHeights = {{If::Set, "opt36Leg"}, {If::Set, "opt48Leg"}, {If::Set, "opt60Leg"},
                                             {If::Set, "opt72Leg"}, {If::Set, "opt84Leg"}, {If::Set, "opt96Leg"}};

// clang-format off
const GridRow Rows[] = {
    {"HV Damper",      {}, 184, R::ZeroBareNA, "", 0, HVDamperAdded},
    {"Burner",         {Configuration, {{If::NotSet, "optFanOnly"}}}, 345},
    {"CM 248 MA",      {Engineering, {{If::Set, "optCM248"}}}, 346, R::Plain, "", 1},
    {"MN Code",        {Engineering, {{If::Set, "optMN1"}, {If::Set, "optMN2"}}}, 346, R::Plain, "", 1},
    {"Canadian",       {Engineering, {{If::Set, "optCanadian"}}}, 346, R::Plain, "", 1},
    {"Motor",          {Configuration, {{If::NotSet, "optBurnerOnly"}}}, 12},
    {"Capacitor",      {Engineering, {{If::Set, "optCapacitor"}}}, 344, R::Plain, "", 2},
    {"Soft Start",     {Engineering, {{If::Set, "optSoftStart"}}}, 344, R::Plain, "", 2},
    {"VFD",            {Engineering, {{If::Set, "optVFD"}}}, 344, R::Plain, "", 2},
    {"Ext Fan Motor",  {Configuration, {{If::Checked, "chkExtFanMotor"}}}, 372},
    {"Gas Train",      {Configuration, {{If::NotSet, "optFanOnly"}}}, 42, R::ZeroNCNineCF},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighReg"}}}, 43, R::Plain, "", 3},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 3},

    // The airflow options.
    {"Filter Sect",    {}, 57, R::Plain, "", 0, FilterSection},
    {"Mix Box",        {}, 57, R::Plain, "", 0, MixBox},
    {"Extra Filters",  {Airflow, {{If::Counted, "txtExtraFilters"}}}, 17},
    {"Hood",           {Airflow, {{If::Set, "optHoodUnpainted"}, {If::Set, "optHoodPainted"}, {If::Set, "optHoodUnPaintAlum"},
                              {If::Set, "optHoodPaintAlum"}, {If::Set, "optHoodUnpaintML"}, {If::Set, "optHoodPaintML"}}}, 56},
    {"Louver",         {Airflow, {{If::Set, "optLouver"}}}, 56},
    {"Inlet Plenum",   {Airflow, {{If::Set, "optPlenumML"}}}, 56},
    {"Inlet Damper",   {Airflow, {{If::NotSet, "optDamperNo"}}}, 54},
    {"Disch Damper",   {Airflow, {{If::NotSet, "optDisDampNo"}}}, 0, R::Fixed, "C/F"},
    // A plate, else a head wherever heads or plates are required.
    {"Disch Plate",    {Airflow, {{If::Set, "optDischPlate"}}}, 175, R::Plain, "", 4},
    {"Disch Head",     {Airflow, {{If::NotSet, "optHeadPlateNo"}}}, 175, R::Plain, "", 4},
    {"Disch Air Sleeve", {}, 284, R::Plain, "", 0, DischargeSleeve},
    {"R/A Sleeve",     {}, 285, R::Plain, "", 0, ReturnSleeve},
    {"O/A Sleeve",     {}, 286, R::Plain, "", 0, OASleeve},

    // The housing options.
    {"Curb",           {Housing, {{If::Set, "optUnitCurb"}}}, 44},
    {"Curb-Coil",      {Housing, {{If::Set, "optCoilSection"}}}, 392, R::Plain, "", 0, CurbBlock},
    {"Curb-Mixbox",    {Airflow, MixBoxSections}, 393, R::Plain, "", 0, CurbBlock},
    {"Curb-Filter",    {Airflow, FilterSections}, 393, R::Plain, "", 0, FilterCurb},
    {"Curb-Plenum",    {Airflow, {{If::Set, "optPlenumML"}}}, 394, R::Plain, "", 0, CurbBlock},
    {"Curb-Evap",      {Housing, {{If::NotSet, "optEvapNo"}}}, 391, R::Plain, "", 0, CurbBlock},
    {"Curb-Fan Motor", {Configuration, {{If::Checked, "chkExtFanMotor"}}}, 390, R::Plain, "", 0, CurbBlock},
    {"Curb By Others", {Housing, {{If::Set, "optCurbByOthers"}}}, 0, R::Fixed, "NC"},
    {"Exh Mode",       {Housing, {{If::NotSet, "optExhNo"}}}, 362},
    {"Insul Cab",      {Housing, {{If::Checked, "chkInsulBasic"}}}, 47},
    {"Insul Filt",     {Housing, {{If::Checked, "chkInsulOAFilter"}}}, 361, R::Plain, "", 0, FilterSection},
    {"Insul Mix Box",  {Housing, {{If::Checked, "chkInsulOAFilter"}}}, 361, R::Plain, "", 0, MixBox},
    {"Vib Iso",        {Housing, {{If::NotSet, "optVibeNo"}}}, 48},
    {"Plat Cab",       {Housing, {{If::Checked, "chkPlatBasic"}}}, 46},
    {"Plat Filter",    {Housing, {{If::Checked, "chkPlatFilter"}}}, 347, R::ZeroCF, "", 0, FilterSection},
    {"Plat Mix Box",   {Housing, {{If::Checked, "chkPlatFilter"}}}, 347, R::Plain, "", 0, MixBox},
    {"Ladder",         {Housing, {{If::NotSet, "optLadderNo"}}}, 363},
    {"Legs",           {Housing, LegHeights}, 348, R::Plain, "", 5},
    {"Upr Stand",      {Housing, {{If::Set, "optUprightStand"}}}, 52, R::Plain, "", 5},
    {"Upr Base",       {Housing, {{If::Set, "optUprightBase"}}}, 52, R::Plain, "", 5},
    // Legs too tall to add show "CF" for the added ones.
    {"Addl Legs",      {Housing, LegHeights}, 350, R::CountedOrText, "CF", 0, nullptr, AddedLegsQtyItem},
    {"Legs Mix Box",   {Housing, LegHeights}, 352, R::Plain, "", 0, MixBoxWithFilters},
    {"Legs Evap",      {Housing, LegHeights}, 354, R::Plain, "", 0, Evaporative},
    {"Legs Coil",      {Housing, LegHeights}, 356, R::Plain, "", 0, CoilCabinet},
    {"Legs Plenum",    {Housing, LegHeights}, 358, R::Plain, "", 0, Plenum},
    {"Evap Cooling",   {Housing, {{If::NotSet, "optEvapNo"}}}, 360},
    {"Paint",          {Housing, {{If::Set, "optEnamel"}, {If::Set, "optEpoxy"}}}, 51},
    {"Sheaves",        {Housing, {{If::Checked, "chkSheaves"}}}, 287},
    {"Cone Guard",     {Housing, {{If::Checked, "chkConeGuard"}}}, 290},
    {"Alum Cone",      {Housing, {{If::Checked, "chkCone"}}}, 288},
    {"Belt Guards",    {Housing, {{If::Checked, "chkBeltGuards"}}}, 292},
    {"Brg Cooler",     {Housing, {{If::Checked, "chkCooler"}}}, 291},
    {"Cls II Wheel",   {Housing, {{If::Checked, "chkWheelII"}}}, 289},
    {"Wiring",         {Housing, {{If::Checked, "chkWiring"}}}, 368},
    {"Coil Cab",       {Housing, {{If::NotSet, "optCoilCabNo"}}}, 367},

    // The control options; each row stands on its own but for the packages' two chains.
    {"Pwr Monitor",    {Engineering, {{If::Checked, "chkPowerMonitor"}}}, 369},
    {"VEQ II",         {Controls, {{If::Set, "optVEQII"}}}, 371, R::Plain, "", 6},
    {"VEQ IV",         {Controls, {{If::Set, "optVEQIV"}}}, 371, R::Plain, "", 6},
    {"DDC Ready",      {Controls, {{If::Set, "optDDCReady"}}}, 371, R::Plain, "", 6},
    {"LONWorks",       {Controls, {{If::Checked, "chkLONWorks"}}}, 326},
    {"Hardware",       {Controls, {{If::Checked, "chkHardware"}}}, 327},
    {"BACNET",         {Controls, {{If::Checked, "chkBACNET"}}}, 328},
    {"Software",       {Controls, {{If::Checked, "chkSoftware"}}}, 329},
    {"Energy Alert",   {Controls, {{If::Checked, "chkEnergyAlert"}}}, 330},
    {"Humid Ctrl",     {Controls, {{If::Checked, "chkHumidControl"}}}, 331},
    {"Contact",        {Controls, {{If::Checked, "chkContact"}}}, 332},
    {"Interface",      {Controls, {{If::Checked, "chkInterface"}}}, 333},
    {"Rem Stn (1/Unit)", {Controls, {{If::Checked, "chkRS1"}}}, 387},
    {"Rem Stn (1/Sys)", {Controls, {{If::Checked, "chkRSSys"}}}, 388},
    {"Cont Closure",   {Controls, {{If::Counted, "txtContactClosure"}}}, 335},
    {"Remote",         {Controls, {{If::Set, "optBR"}, {If::Set, "optSDC"}, {If::Set, "optSRC"}, {If::Set, "optDRC"}}}, 371},
    {"Press Ctrl",     {Controls, {{If::Checked, "chkPressureControl"}}}, 323},
    {"Man Dmpr Ctrl",  {Controls, {{If::Checked, "chkManualDamperControl"}}}, 324},
    {"OA Stat",        {Controls, {{If::Checked, "chkOAStat"}}}, 325},
    {"EC Pkg #1",      {Controls, {{If::Set, "optCP1"}}}, 370, R::Plain, "", 7},
    {"EC Pkg #2",      {Controls, {{If::Set, "optCP2"}}}, 370, R::Plain, "", 7},
    {"EC Pkg #3",      {Controls, {{If::Set, "optCP3"}}}, 370, R::Plain, "", 7},
    {"View Port",      {Controls, {{If::Checked, "chkViewPort"}}}, 319},
    {"Marine Light",   {Controls, {{If::Checked, "chkMarineLight"}}}, 320},
    {"Humidistat",     {Controls, {{If::Checked, "chkHumidistat"}}}, 321},
    {"Room Stat",      {Controls, {{If::Checked, "chkRoomStat"}}}, 322},
    // Powered by others, then powered by the unit: two boxes, one item.
    {"120V Outlet",    {Controls, {{If::Checked, "chk120VDuplexBO"}}}, DuplexOutletItem},
    {"120V Outlet",    {Controls, {{If::Checked, "chk120VDuplexBT"}}}, DuplexOutletItem},
    {"Prepurge Timer", {Controls, {{If::Checked, "chkPrepurgeTimer"}}}, 30},
    {"Access Door",    {Controls, {{If::Checked, "chkAccessDoorInterlock"}}}, 294},
    {"Alarm Horn",     {Controls, {{If::Checked, "chkBurnerAlarmHorn"}}}, 32},
    {"Ckt Lights",     {Controls, {{If::Checked, "chkCircuitLights"}}}, 295},
    {"CO Detection",   {Controls, {{If::Checked, "chkCODetectionFM"}}}, 336},
    {"CO Detection",   {Controls, {{If::Checked, "chkCODetectionEM"}}}, 337},
    {"CO2 Sensor",     {Controls, {{If::Checked, "chkCO2"}}}, 68},
    {"Ctrl Mod",       {Controls, {{If::Counted, "txtControlModule"}}}, 300},
    {"Ctrl Relay",     {Controls, {{If::Counted, "txtControlRelay"}}}, 301},
    {"DC Relay",       {Controls, {{If::Checked, "chkDCRelay"}}}, 302},
    {"Grease Ftgs",    {Controls, {{If::Checked, "chkGreaseFittings"}}}, 303},
    {"Filt Status",    {Controls, {{If::Checked, "chkFilterStatus"}}}, 304},
    {"Flame Relay",    {Controls, {{If::Checked, "chkRM7800"}}}, 305},
    {"Interlock Mod",  {Controls, {{If::Counted, "txtInterlockMod"}}}, 306},
    {"Interlock Relay", {Controls, {{If::Counted, "txtInterlockRelay"}}}, 307},
    {"Light(s)",       {Controls, {{If::Counted, "txtLight"}}}, 308},
    {"Changeover Sw",  {Controls, {{If::Checked, "chkChangeoverSwitch"}}}, 310},
    {"Fl Relay Reset", {Controls, {{If::Checked, "chkFlameRelayReset"}}}, 40},
    {"Serv Manual",    {Controls, {{If::Counted, "txtServiceManual"}}}, 312},
    {"Exp Serv Man",   {Controls, {{If::Counted, "txtServiceManualExp"}}}, 313},
    {"Signal Cond",    {Controls, {{If::Checked, "chkSignalConditioner"}}}, 341},
    {"Smoke Det",      {Controls, {{If::Counted, "txtSmokeFact"}}}, 315},
    {"Smoke Det SL",   {Controls, {{If::Counted, "txtSmokeSL"}}}, 316},
    {"Submittals",     {Controls, {{If::Checked, "chkSubmittals"}}}, 317},
    {"Htr Kit",        {Controls, {{If::Checked, "chkHeaterKit"}}}, 299},
};
// clang-format on

} // namespace

int FillVeskDetailRows(Program& p, FlexGrid& units) {
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 10));
}

} // namespace tolvern::vesk
