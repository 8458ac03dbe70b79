// The detail rows of the Vesk unit grid: the burner and motor parts, the airflow, housing and control
// options, one table, a row a line, in the order the grid lists them, each with the value rule that turns a
// candidate's price item into the cell's text. A consult-factory price shows "C/F" in every row.
#include "lines/vesk/modVeskFillGrid.h"
#include "lines/vesk/modVeskSectionChoices.h"
#include "program/Program.h"

#include <vector>

namespace tolvern::vesk {

namespace {

using R = ValueRule;

constexpr const char* Cfg = "frmVeskConfiguration";
constexpr const char* Eng = "frmVeskEngineering";
constexpr const char* Air = "frmVeskAirflow";
constexpr const char* Ctl = "frmVeskControls";
constexpr const char* Hsg = "frmVeskHousing";

constexpr int AddedLegsQtyItem = 351;

bool HVDamperAdded(Program& p) {
    return p.VeskHVDamperAdded;
}
bool FilterSection(Program& p) {
    return p.VeskFilterSection;
}
bool MixBox(Program& p) {
    return p.VeskMixBox;
}
bool Chosen(Program& p, const char* form, const char* button) {
    return p.form(form).option(button).value();
}
// The sleeves count whenever their box is not clear, greyed too.
bool Sleeve(Program& p, const char* box) {
    return p.form(Air).check(box).value() != 0;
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
    return Chosen(p, Hsg, "optUnitCurb") && Chosen(p, Hsg, "optUnitCurbFull");
}
// The filter section has a curb part of its own where the coil cabinet's or the plenum's curb part is
// priced beside it, as the pricing gives it one.
bool FilterCurb(Program& p) {
    return CurbBlock(p) && (Chosen(p, Hsg, "optCoilSection") || Chosen(p, Air, "optPlenumML"));
}
bool MixBoxWithFilters(Program& p) {
    return p.VeskMixBox && !Chosen(p, Air, "optMixBox");
}
bool Evaporative(Program& p) {
    return !Chosen(p, Hsg, "optEvapNo");
}
bool CoilCabinet(Program& p) {
    return !Chosen(p, Hsg, "optCoilCabNo");
}
bool Plenum(Program& p) {
    return Chosen(p, Air, "optPlenumML");
}

const std::vector<ControlTest> LegHeights = {{If::Set, "opt36Leg"}, {If::Set, "opt48Leg"}, {If::Set, "opt60Leg"},
                                             {If::Set, "opt72Leg"}, {If::Set, "opt84Leg"}, {If::Set, "opt96Leg"}};

// clang-format off
const GridRow Rows[] = {
    {"HV Damper",      {}, 184, R::ZeroBareNA, "", 0, HVDamperAdded},
    {"Burner",         {Cfg, {{If::NotSet, "optFanOnly"}}}, 345},
    {"CM 248 MA",      {Eng, {{If::Set, "optCM248"}}}, 346, R::Plain, "", 1},
    {"MN Code",        {Eng, {{If::Set, "optMN1"}, {If::Set, "optMN2"}}}, 346, R::Plain, "", 1},
    {"Canadian",       {Eng, {{If::Set, "optCanadian"}}}, 346, R::Plain, "", 1},
    {"Motor",          {Cfg, {{If::NotSet, "optBurnerOnly"}}}, 12},
    {"Capacitor",      {Eng, {{If::Set, "optCapacitor"}}}, 344, R::Plain, "", 2},
    {"Soft Start",     {Eng, {{If::Set, "optSoftStart"}}}, 344, R::Plain, "", 2},
    {"VFD",            {Eng, {{If::Set, "optVFD"}}}, 344, R::Plain, "", 2},
    {"Ext Fan Motor",  {Cfg, {{If::Checked, "chkExtFanMotor"}}}, 372},
    {"Gas Train",      {Cfg, {{If::NotSet, "optFanOnly"}}}, 42, R::ZeroNCNineCF},
    {"Press Reg",      {Eng, {{If::Set, "optInletHighReg"}}}, 43, R::Plain, "", 3},
    {"Press Reg",      {Eng, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 3},

    // The airflow options.
    {"Filter Sect",    {}, 57, R::Plain, "", 0, FilterSection},
    {"Mix Box",        {}, 57, R::Plain, "", 0, MixBox},
    {"Extra Filters",  {Air, {{If::Counted, "txtExtraFilters"}}}, 17},
    {"Hood",           {Air, {{If::Set, "optHoodUnpainted"}, {If::Set, "optHoodPainted"}, {If::Set, "optHoodUnPaintAlum"},
                              {If::Set, "optHoodPaintAlum"}, {If::Set, "optHoodUnpaintML"}, {If::Set, "optHoodPaintML"}}}, 56},
    {"Louver",         {Air, {{If::Set, "optLouver"}}}, 56},
    {"Inlet Plenum",   {Air, {{If::Set, "optPlenumML"}}}, 56},
    {"Inlet Damper",   {Air, {{If::NotSet, "optDamperNo"}}}, 54},
    {"Disch Damper",   {Air, {{If::NotSet, "optDisDampNo"}}}, 0, R::Fixed, "C/F"},
    // A plate, else a head wherever heads or plates are required.
    {"Disch Plate",    {Air, {{If::Set, "optDischPlate"}}}, 175, R::Plain, "", 4},
    {"Disch Head",     {Air, {{If::NotSet, "optHeadPlateNo"}}}, 175, R::Plain, "", 4},
    {"Disch Air Sleeve", {}, 284, R::Plain, "", 0, DischargeSleeve},
    {"R/A Sleeve",     {}, 285, R::Plain, "", 0, ReturnSleeve},
    {"O/A Sleeve",     {}, 286, R::Plain, "", 0, OASleeve},

    // The housing options.
    {"Curb",           {Hsg, {{If::Set, "optUnitCurb"}}}, 44},
    {"Curb-Coil",      {Hsg, {{If::Set, "optCoilSection"}}}, 392, R::Plain, "", 0, CurbBlock},
    {"Curb-Mixbox",    {Air, MixBoxSections}, 393, R::Plain, "", 0, CurbBlock},
    {"Curb-Filter",    {Air, FilterSections}, 393, R::Plain, "", 0, FilterCurb},
    {"Curb-Plenum",    {Air, {{If::Set, "optPlenumML"}}}, 394, R::Plain, "", 0, CurbBlock},
    {"Curb-Evap",      {Hsg, {{If::NotSet, "optEvapNo"}}}, 391, R::Plain, "", 0, CurbBlock},
    {"Curb By Others", {Hsg, {{If::Set, "optCurbByOthers"}}}, 0, R::Fixed, "NC"},
    {"Exh Mode",       {Hsg, {{If::NotSet, "optExhNo"}}}, 362},
    {"Insul Cab",      {Hsg, {{If::Checked, "chkInsulBasic"}}}, 47},
    {"Insul Filt",     {Hsg, {{If::Checked, "chkInsulOAFilter"}}}, 361, R::Plain, "", 0, FilterSection},
    {"Insul Mix Box",  {Hsg, {{If::Checked, "chkInsulOAFilter"}}}, 361, R::Plain, "", 0, MixBox},
    {"Vib Iso",        {Hsg, {{If::NotSet, "optVibeNo"}}}, 48},
    {"Plat Cab",       {Hsg, {{If::Checked, "chkPlatBasic"}}}, 46},
    {"Plat Filter",    {Hsg, {{If::Checked, "chkPlatFilter"}}}, 347, R::ZeroCF, "", 0, FilterSection},
    {"Plat Mix Box",   {Hsg, {{If::Checked, "chkPlatFilter"}}}, 347, R::Plain, "", 0, MixBox},
    {"Ladder",         {Hsg, {{If::NotSet, "optLadderNo"}}}, 363},
    {"Legs",           {Hsg, LegHeights}, 348, R::Plain, "", 5},
    {"Upr Stand",      {Hsg, {{If::Set, "optUprightStand"}}}, 52, R::Plain, "", 5},
    {"Upr Base",       {Hsg, {{If::Set, "optUprightBase"}}}, 52, R::Plain, "", 5},
    // Legs too tall to add show "CF" for the added ones.
    {"Addl Legs",      {Hsg, LegHeights}, 350, R::CountedOrText, "CF", 0, nullptr, AddedLegsQtyItem},
    {"Legs Mix Box",   {Hsg, LegHeights}, 352, R::Plain, "", 0, MixBoxWithFilters},
    {"Legs Evap",      {Hsg, LegHeights}, 354, R::Plain, "", 0, Evaporative},
    {"Legs Coil",      {Hsg, LegHeights}, 356, R::Plain, "", 0, CoilCabinet},
    {"Legs Plenum",    {Hsg, LegHeights}, 358, R::Plain, "", 0, Plenum},
    {"Evap Cooling",   {Hsg, {{If::NotSet, "optEvapNo"}}}, 360},
    {"Paint",          {Hsg, {{If::Set, "optEnamel"}, {If::Set, "optEpoxy"}}}, 51},
    {"Sheaves",        {Hsg, {{If::Checked, "chkSheaves"}}}, 287},
    {"Cone Guard",     {Hsg, {{If::Checked, "chkConeGuard"}}}, 290},
    {"Alum Cone",      {Hsg, {{If::Checked, "chkCone"}}}, 288},
    {"Belt Guards",    {Hsg, {{If::Checked, "chkBeltGuards"}}}, 292},
    {"Brg Cooler",     {Hsg, {{If::Checked, "chkCooler"}}}, 291},
    {"Cls II Wheel",   {Hsg, {{If::Checked, "chkWheelII"}}}, 289},
    {"Wiring",         {Hsg, {{If::Checked, "chkWiring"}}}, 368},
    {"Coil Cab",       {Hsg, {{If::NotSet, "optCoilCabNo"}}}, 367},

    // The control options; each row stands on its own but for the packages' two chains.
    {"Pwr Monitor",    {Eng, {{If::Checked, "chkPowerMonitor"}}}, 369},
    {"VEQ II",         {Ctl, {{If::Set, "optVEQII"}}}, 371, R::Plain, "", 6},
    {"VEQ IV",         {Ctl, {{If::Set, "optVEQIV"}}}, 371, R::Plain, "", 6},
    {"DDC Ready",      {Ctl, {{If::Set, "optDDCReady"}}}, 371, R::Plain, "", 6},
    {"LONWorks",       {Ctl, {{If::Checked, "chkLONWorks"}}}, 326},
    {"Hardware",       {Ctl, {{If::Checked, "chkHardware"}}}, 327},
    {"BACNET",         {Ctl, {{If::Checked, "chkBACNET"}}}, 328},
    {"Software",       {Ctl, {{If::Checked, "chkSoftware"}}}, 329},
    {"Energy Alert",   {Ctl, {{If::Checked, "chkEnergyAlert"}}}, 330},
    {"Humid Ctrl",     {Ctl, {{If::Checked, "chkHumidControl"}}}, 331},
    {"Contact",        {Ctl, {{If::Checked, "chkContact"}}}, 332},
    {"Interface",      {Ctl, {{If::Checked, "chkInterface"}}}, 333},
    {"Rem Stn (1/Unit)", {Ctl, {{If::Checked, "chkRS1"}}}, 387},
    {"Rem Stn (1/Sys)", {Ctl, {{If::Checked, "chkRSSys"}}}, 388},
    {"Cont Closure",   {Ctl, {{If::Counted, "txtContactClosure"}}}, 335},
    {"Remote",         {Ctl, {{If::Set, "optBR"}, {If::Set, "optSDC"}, {If::Set, "optSRC"}, {If::Set, "optDRC"}}}, 371},
    {"Press Ctrl",     {Ctl, {{If::Checked, "chkPressureControl"}}}, 323},
    {"Man Dmpr Ctrl",  {Ctl, {{If::Checked, "chkManualDamperControl"}}}, 324},
    {"OA Stat",        {Ctl, {{If::Checked, "chkOAStat"}}}, 325},
    {"EC Pkg #1",      {Ctl, {{If::Set, "optCP1"}}}, 370, R::Plain, "", 7},
    {"EC Pkg #2",      {Ctl, {{If::Set, "optCP2"}}}, 370, R::Plain, "", 7},
    {"EC Pkg #3",      {Ctl, {{If::Set, "optCP3"}}}, 370, R::Plain, "", 7},
    {"View Port",      {Ctl, {{If::Checked, "chkViewPort"}}}, 319},
    {"Marine Light",   {Ctl, {{If::Checked, "chkMarineLight"}}}, 320},
    {"Humidistat",     {Ctl, {{If::Checked, "chkHumidistat"}}}, 321},
    {"Room Stat",      {Ctl, {{If::Checked, "chkRoomStat"}}}, 322},
    // Powered by others, then powered by the unit: two boxes, one item.
    {"120V Outlet",    {Ctl, {{If::Checked, "chk120VDuplexBO"}}}, 293},
    {"120V Outlet",    {Ctl, {{If::Checked, "chk120VDuplexBT"}}}, 293},
    {"Prepurge Timer", {Ctl, {{If::Checked, "chkPrepurgeTimer"}}}, 30},
    {"Access Door",    {Ctl, {{If::Checked, "chkAccessDoorInterlock"}}}, 294},
    {"Alarm Horn",     {Ctl, {{If::Checked, "chkBurnerAlarmHorn"}}}, 32},
    {"Ckt Lights",     {Ctl, {{If::Checked, "chkCircuitLights"}}}, 295},
    {"CO Detection",   {Ctl, {{If::Checked, "chkCODetectionFM"}}}, 336},
    {"CO Detection",   {Ctl, {{If::Checked, "chkCODetectionEM"}}}, 337},
    {"CO2 Sensor",     {Ctl, {{If::Checked, "chkCO2"}}}, 68},
    {"Ctrl Mod",       {Ctl, {{If::Counted, "txtControlModule"}}}, 300},
    {"Ctrl Relay",     {Ctl, {{If::Counted, "txtControlRelay"}}}, 301},
    {"DC Relay",       {Ctl, {{If::Checked, "chkDCRelay"}}}, 302},
    {"Grease Ftgs",    {Ctl, {{If::Checked, "chkGreaseFittings"}}}, 303},
    {"Filt Status",    {Ctl, {{If::Checked, "chkFilterStatus"}}}, 304},
    {"Flame Relay",    {Ctl, {{If::Checked, "chkRM7800"}}}, 305},
    {"Interlock Mod",  {Ctl, {{If::Counted, "txtInterlockMod"}}}, 306},
    {"Interlock Relay", {Ctl, {{If::Counted, "txtInterlockRelay"}}}, 307},
    {"Light(s)",       {Ctl, {{If::Counted, "txtLight"}}}, 308},
    {"Changeover Sw",  {Ctl, {{If::Checked, "chkChangeoverSwitch"}}}, 310},
    {"Fl Relay Reset", {Ctl, {{If::Checked, "chkFlameRelayReset"}}}, 40},
    {"Serv Manual",    {Ctl, {{If::Counted, "txtServiceManual"}}}, 312},
    {"Exp Serv Man",   {Ctl, {{If::Counted, "txtServiceManualExp"}}}, 313},
    {"Signal Cond",    {Ctl, {{If::Checked, "chkSignalConditioner"}}}, 341},
    {"Smoke Det",      {Ctl, {{If::Counted, "txtSmokeFact"}}}, 315},
    {"Smoke Det SL",   {Ctl, {{If::Counted, "txtSmokeSL"}}}, 316},
    {"Submittals",     {Ctl, {{If::Checked, "chkSubmittals"}}}, 317},
    {"Htr Kit",        {Ctl, {{If::Checked, "chkHeaterKit"}}}, 299},
};
// clang-format on

} // namespace

int FillVeskDetailRows(Program& p, FlexGrid& units) {
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 10));
}

} // namespace tolvern::vesk
