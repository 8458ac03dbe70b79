// The detail rows of the Vesk unit grid: the burner and motor parts, the airflow, housing and control
// options, one table, a row a line, in the order the grid lists them, each with the value rule that turns a
// candidate's price item into the cell's text. A consult-factory price shows "C/F" in every row.
#include "VeskFilterSections.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "modVeskFillGrid.h"
#include "modVeskPricingItems.h"
#include "program/Program.h"

#include <vector>

namespace tolvern::vesk {

namespace {

using R = ValueRule;

// The HV Damper row has no screen test, so this flag of the line state alone opens it. The flag
// belongs to the whole selection, not to one candidate: the row stands for every column or for
// none, and only the cell's price differs between them.
bool HVDamperAdded(Program& p) {
    return p.lineState<VeskState>().VeskHVDamperAdded;
}
// SettleVeskSections writes this flag from the Airflow screen at the start of a pricing run, so
// the grid describes the section that was priced. VeskFilterSectionChosen, which the documents
// use, reads the screen itself instead. The flag opens the rows for the filter section, its
// insulation and its platform.
bool FilterSection(Program& p) {
    return p.lineState<VeskState>().VeskFilterSection;
}
// SettleVeskSections sets this flag and the filter section's from one choice, so at most one of
// them is true, and with no section neither is. The grid depends on that: "Filter Sect" and "Mix
// Box" read the same price item, as do the two insulation rows and the two platform rows, and with
// both flags true one price would be listed twice.
bool MixBox(Program& p) {
    return p.lineState<VeskState>().VeskMixBox;
}
// The sleeves count whenever their box is not clear, greyed too.
bool Sleeve(Program& p, const char* box) {
    // The value is compared with 0 because the box has more than two states. A test for the
    // checked value alone would drop the row of a greyed box.
    return p.form(Airflow).check(box).value() != 0;
}
// A row's condition is handed nothing but the Program, so each sleeve box needs a function of its
// own that fixes the box name. The three sleeve rows have separate price items and belong to no
// chain, so they can all show together.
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
    // Both buttons are needed. With optUnitCurb alone the "Curb" row still shows, since it tests
    // that button only, but the rows for the coil, mix box, plenum, evaporative and fan motor
    // curbs stay out. FilterCurb starts from this answer too, so a change here reaches
    // "Curb-Filter" as well.
    return p.form(Housing).chosen("optUnitCurb") && p.form(Housing).chosen("optUnitCurbFull");
}
// The filter section has a curb part of its own where the coil cabinet's or the plenum's curb part is
// priced beside it, as the pricing gives it one.
bool FilterCurb(Program& p) {
    // An OA filter section on a full-perimeter curb gets no "Curb-Filter" row by itself. Add the
    // inlet plenum, and both "Curb-Filter" and "Curb-Plenum" show. The mix box reads the same
    // CurbSectionItem but needs only CurbBlock. This condition has to stay in step with the
    // pricing, or the grid would hide a priced part or list one that was not priced.
    return CurbBlock(p) && (p.form(Housing).chosen("optCoilSection") || p.form(Airflow).chosen("optPlenumML"));
}
// The flag says that a mix box was priced, and MixBoxOnOwnLegs then judges the Airflow screen. The
// row also tests LegHeights, so a mix box without a leg height chosen shows no legs.
bool MixBoxOnLegs(Program& p) {
    return p.lineState<VeskState>().VeskMixBox && MixBoxOnOwnLegs(p.form(Airflow));
}
// Asks whether "no" is unset rather than naming the modules, so a further module button would need
// no change here. The "Evap Cooling" and "Curb-Evap" rows test the same button. "Legs Evap" needs
// this condition because its own screen test covers only the leg height.
bool Evaporative(Program& p) {
    return !p.form(Housing).chosen("optEvapNo");
}
// Follows optCoilCabNo, as the "Coil Cab" row does, while the curb rows follow optCoilSection.
// Keep the two buttons apart: the legs show for whatever cabinet choice leaves "no" unset, the
// curb part for that one button only.
bool CoilCabinet(Program& p) {
    return !p.form(Housing).chosen("optCoilCabNo");
}
// The same button opens the "Inlet Plenum" and "Curb-Plenum" rows and is one of the two ways into
// FilterCurb. Here it only narrows "Legs Plenum", which needs a leg height as well.
bool Plenum(Program& p) {
    return p.form(Airflow).chosen("optPlenumML");
}

// The heights are alternatives, one button each, shared by the six leg rows so that they open on
// the same choice. An upright stand or base is not among them, so choosing one leaves all six rows
// out and shows its own row. "Legs", "Upr Stand" and "Upr Base" share chain 5, while "Addl Legs"
// carries 0: in that chain it would compete with "Legs" instead of standing beside it. With
// 48-inch legs and an evaporative module, "Legs", "Addl Legs" and "Legs Evap" all have their
// conditions met.
const std::vector<ControlTest> LegHeights = {{If::Set, "opt36Leg"}, {If::Set, "opt48Leg"}, {If::Set, "opt60Leg"},
                                             {If::Set, "opt72Leg"}, {If::Set, "opt84Leg"}, {If::Set, "opt96Leg"}};

// clang-format off
const GridRow Rows[] = {
    {"HV Damper",      {}, HVDamperItem, R::ZeroBareNA, "", 0, HVDamperAdded},
    {"Burner",         {Configuration, {{If::NotSet, "optFanOnly"}}}, BurnerItem},
    {"CM 248 MA",      {Engineering, {{If::Set, "optCM248"}}}, CodeOptionItem, R::Plain, "", 1},
    {"MN Code",        {Engineering, {{If::Set, "optMN1"}, {If::Set, "optMN2"}}}, CodeOptionItem, R::Plain, "", 1},
    {"Canadian",       {Engineering, {{If::Set, "optCanadian"}}}, CodeOptionItem, R::Plain, "", 1},
    {"Motor",          {Configuration, {{If::NotSet, "optBurnerOnly"}}}, FanMotorItem},
    {"Capacitor",      {Engineering, {{If::Set, "optCapacitor"}}}, MotorKitItem, R::Plain, "", 2},
    {"Soft Start",     {Engineering, {{If::Set, "optSoftStart"}}}, MotorKitItem, R::Plain, "", 2},
    {"VFD",            {Engineering, {{If::Set, "optVFD"}}}, MotorKitItem, R::Plain, "", 2},
    {"Ext Fan Motor",  {Configuration, {{If::Checked, "chkExtFanMotor"}}}, ExtFanMotorItem},
    {"Gas Train",      {Configuration, {{If::NotSet, "optFanOnly"}}}, GasTrainItem, R::ZeroNCNineCF},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighReg"}}}, HighPressureRegulatorItem, R::Plain, "", 3},
    {"Press Reg",      {Engineering, {{If::Set, "optInletHighRegOther"}}}, 0, R::Fixed, "By Others", 3},

    // The airflow options.
    {"Filter Sect",    {}, FilterSectionItem, R::Plain, "", 0, FilterSection},
    {"Mix Box",        {}, FilterSectionItem, R::Plain, "", 0, MixBox},
    {"Extra Filters",  {Airflow, {{If::Counted, "txtExtraFilters"}}}, ExtraFiltersItem},
    {"Hood",           {Airflow, {{If::Set, "optHoodUnpainted"}, {If::Set, "optHoodPainted"}, {If::Set, "optHoodUnPaintAlum"},
                              {If::Set, "optHoodPaintAlum"}, {If::Set, "optHoodUnpaintML"}, {If::Set, "optHoodPaintML"}}}, HoodItem},
    {"Louver",         {Airflow, {{If::Set, "optLouver"}}}, HoodItem},
    {"Inlet Plenum",   {Airflow, {{If::Set, "optPlenumML"}}}, HoodItem},
    {"Inlet Damper",   {Airflow, {{If::NotSet, "optDamperNo"}}}, InletDamperItem},
    {"Disch Damper",   {Airflow, {{If::NotSet, "optDisDampNo"}}}, 0, R::Fixed, "C/F"},
    // A plate, else a head wherever heads or plates are required.
    {"Disch Plate",    {Airflow, {{If::Set, "optDischPlate"}}}, DischargeHeadItem, R::Plain, "", 4},
    {"Disch Head",     {Airflow, {{If::NotSet, "optHeadPlateNo"}}}, DischargeHeadItem, R::Plain, "", 4},
    {"Disch Air Sleeve", {}, DischargeSleeveItem, R::Plain, "", 0, DischargeSleeve},
    {"R/A Sleeve",     {}, ReturnSleeveItem, R::Plain, "", 0, ReturnSleeve},
    {"O/A Sleeve",     {}, OASleeveItem, R::Plain, "", 0, OASleeve},

    // The housing options.
    {"Curb",           {Housing, {{If::Set, "optUnitCurb"}}}, CurbItem},
    {"Curb-Coil",      {Housing, {{If::Set, "optCoilSection"}}}, CurbCoilItem, R::Plain, "", 0, CurbBlock},
    {"Curb-Mixbox",    {Airflow, MixBoxTests()}, CurbSectionItem, R::Plain, "", 0, CurbBlock},
    {"Curb-Filter",    {Airflow, OAFilterTests()}, CurbSectionItem, R::Plain, "", 0, FilterCurb},
    {"Curb-Plenum",    {Airflow, {{If::Set, "optPlenumML"}}}, CurbPlenumItem, R::Plain, "", 0, CurbBlock},
    {"Curb-Evap",      {Housing, {{If::NotSet, "optEvapNo"}}}, CurbEvapItem, R::Plain, "", 0, CurbBlock},
    {"Curb-Fan Motor", {Configuration, {{If::Checked, "chkExtFanMotor"}}}, CurbMotorItem, R::Plain, "", 0, CurbBlock},
    {"Curb By Others", {Housing, {{If::Set, "optCurbByOthers"}}}, 0, R::Fixed, "NC"},
    {"Exh Mode",       {Housing, {{If::NotSet, "optExhNo"}}}, ExhaustModeItem},
    {"Insul Cab",      {Housing, {{If::Checked, "chkInsulBasic"}}}, BasicInsulationItem},
    {"Insul Filt",     {Housing, {{If::Checked, "chkInsulOAFilter"}}}, SectionInsulationItem, R::Plain, "", 0, FilterSection},
    {"Insul Mix Box",  {Housing, {{If::Checked, "chkInsulOAFilter"}}}, SectionInsulationItem, R::Plain, "", 0, MixBox},
    {"Vib Iso",        {Housing, {{If::NotSet, "optVibeNo"}}}, VibrationIsolationItem},
    {"Plat Cab",       {Housing, {{If::Checked, "chkPlatBasic"}}}, BasicPlatformItem},
    {"Plat Filter",    {Housing, {{If::Checked, "chkPlatFilter"}}}, SectionPlatformItem, R::ZeroCF, "", 0, FilterSection},
    {"Plat Mix Box",   {Housing, {{If::Checked, "chkPlatFilter"}}}, SectionPlatformItem, R::Plain, "", 0, MixBox},
    {"Ladder",         {Housing, {{If::NotSet, "optLadderNo"}}}, LadderItem},
    {"Legs",           {Housing, LegHeights}, VeskLegsPriceItem, R::Plain, "", 5},
    {"Upr Stand",      {Housing, {{If::Set, "optUprightStand"}}}, StandOrBaseItem, R::Plain, "", 5},
    {"Upr Base",       {Housing, {{If::Set, "optUprightBase"}}}, StandOrBaseItem, R::Plain, "", 5},
    // Legs too tall to add show "CF" for the added ones.
    {"Addl Legs",      {Housing, LegHeights}, VeskAddlLegsPriceItem, R::CountedOrText, "CF", 0, nullptr, VeskAddlLegsQtyItem},
    {"Legs Mix Box",   {Housing, LegHeights}, VeskMixBoxLegsPriceItem, R::Plain, "", 0, MixBoxOnLegs},
    {"Legs Evap",      {Housing, LegHeights}, VeskEvapLegsPriceItem, R::Plain, "", 0, Evaporative},
    {"Legs Coil",      {Housing, LegHeights}, VeskCoilLegsPriceItem, R::Plain, "", 0, CoilCabinet},
    {"Legs Plenum",    {Housing, LegHeights}, VeskPlenumLegsPriceItem, R::Plain, "", 0, Plenum},
    {"Evap Cooling",   {Housing, {{If::NotSet, "optEvapNo"}}}, VeskEvapPriceItem},
    {"Paint",          {Housing, {{If::Set, "optEnamel"}, {If::Set, "optEpoxy"}}}, PaintItem},
    {"Sheaves",        {Housing, {{If::Checked, "chkSheaves"}}}, SheavesItem},
    {"Cone Guard",     {Housing, {{If::Checked, "chkConeGuard"}}}, ConeGuardItem},
    {"Alum Cone",      {Housing, {{If::Checked, "chkCone"}}}, AluminumConeItem},
    {"Belt Guards",    {Housing, {{If::Checked, "chkBeltGuards"}}}, BeltGuardsItem},
    {"Brg Cooler",     {Housing, {{If::Checked, "chkCooler"}}}, BearingCoolerItem},
    {"Cls II Wheel",   {Housing, {{If::Checked, "chkWheelII"}}}, ClassIIWheelItem},
    {"Wiring",         {Housing, {{If::Checked, "chkWiring"}}}, WiringItem},
    {"Coil Cab",       {Housing, {{If::NotSet, "optCoilCabNo"}}}, CoilCabinetItem},

    // The control options; each row stands on its own but for the packages' two chains.
    {"Pwr Monitor",    {Engineering, {{If::Checked, "chkPowerMonitor"}}}, PowerMonitorItem},
    {"VEQ II",         {Controls, {{If::Set, "optVEQII"}}}, ControlPackageItem, R::Plain, "", 6},
    {"VEQ IV",         {Controls, {{If::Set, "optVEQIV"}}}, ControlPackageItem, R::Plain, "", 6},
    {"DDC Ready",      {Controls, {{If::Set, "optDDCReady"}}}, ControlPackageItem, R::Plain, "", 6},
    {"LONWorks",       {Controls, {{If::Checked, "chkLONWorks"}}}, LONWorksItem},
    {"Hardware",       {Controls, {{If::Checked, "chkHardware"}}}, NetworkHardwareItem},
    {"BACNET",         {Controls, {{If::Checked, "chkBACNET"}}}, BACNETItem},
    {"Software",       {Controls, {{If::Checked, "chkSoftware"}}}, NetworkSoftwareItem},
    {"Energy Alert",   {Controls, {{If::Checked, "chkEnergyAlert"}}}, EnergyAlertItem},
    {"Humid Ctrl",     {Controls, {{If::Checked, "chkHumidControl"}}}, HumidityControlItem},
    {"Contact",        {Controls, {{If::Checked, "chkContact"}}}, OutputContactItem},
    {"Interface",      {Controls, {{If::Checked, "chkInterface"}}}, ThirdPartyInterfaceItem},
    {"Rem Stn (1/Unit)", {Controls, {{If::Checked, "chkRS1"}}}, RemoteStationUnitItem},
    {"Rem Stn (1/Sys)", {Controls, {{If::Checked, "chkRSSys"}}}, RemoteStationSystemItem},
    {"Cont Closure",   {Controls, {{If::Counted, "txtContactClosure"}}}, ContactClosureItem},
    {"Remote",         {Controls, {{If::Set, "optBR"}, {If::Set, "optSDC"}, {If::Set, "optSRC"}, {If::Set, "optDRC"}}}, ControlPackageItem},
    {"Press Ctrl",     {Controls, {{If::Checked, "chkPressureControl"}}}, PressureControlItem},
    {"Man Dmpr Ctrl",  {Controls, {{If::Checked, "chkManualDamperControl"}}}, ManualDamperControlItem},
    {"OA Stat",        {Controls, {{If::Checked, "chkOAStat"}}}, OAStatItem},
    {"EC Pkg #1",      {Controls, {{If::Set, "optCP1"}}}, EvapControlPackageItem, R::Plain, "", 7},
    {"EC Pkg #2",      {Controls, {{If::Set, "optCP2"}}}, EvapControlPackageItem, R::Plain, "", 7},
    {"EC Pkg #3",      {Controls, {{If::Set, "optCP3"}}}, EvapControlPackageItem, R::Plain, "", 7},
    {"View Port",      {Controls, {{If::Checked, "chkViewPort"}}}, ViewPortItem},
    {"Marine Light",   {Controls, {{If::Checked, "chkMarineLight"}}}, MarineLightItem},
    {"Humidistat",     {Controls, {{If::Checked, "chkHumidistat"}}}, HumidistatItem},
    {"Room Stat",      {Controls, {{If::Checked, "chkRoomStat"}}}, RoomStatItem},
    // Powered by others, then powered by the unit: two boxes, one item.
    {"120V Outlet",    {Controls, {{If::Checked, "chk120VDuplexBO"}}}, DuplexOutletItem},
    {"120V Outlet",    {Controls, {{If::Checked, "chk120VDuplexBT"}}}, DuplexOutletItem},
    {"Prepurge Timer", {Controls, {{If::Checked, "chkPrepurgeTimer"}}}, PrePurgeItem},
    {"Access Door",    {Controls, {{If::Checked, "chkAccessDoorInterlock"}}}, AccessDoorInterlockItem},
    {"Alarm Horn",     {Controls, {{If::Checked, "chkBurnerAlarmHorn"}}}, AlarmItem},
    {"Ckt Lights",     {Controls, {{If::Checked, "chkCircuitLights"}}}, CircuitLightsItem},
    {"CO Detection",   {Controls, {{If::Checked, "chkCODetectionFM"}}}, CODetectionFlushItem},
    {"CO Detection",   {Controls, {{If::Checked, "chkCODetectionEM"}}}, CODetectionExhaustItem},
    {"CO2 Sensor",     {Controls, {{If::Checked, "chkCO2"}}}, CO2DetectorItem},
    {"Ctrl Mod",       {Controls, {{If::Counted, "txtControlModule"}}}, ControlModuleItem},
    {"Ctrl Relay",     {Controls, {{If::Counted, "txtControlRelay"}}}, ControlRelayItem},
    {"DC Relay",       {Controls, {{If::Checked, "chkDCRelay"}}}, DCRelayItem},
    {"Grease Ftgs",    {Controls, {{If::Checked, "chkGreaseFittings"}}}, GreaseFittingsItem},
    {"Filt Status",    {Controls, {{If::Checked, "chkFilterStatus"}}}, FilterStatusItem},
    {"Flame Relay",    {Controls, {{If::Checked, "chkRM7800"}}}, RM7800Item},
    {"Interlock Mod",  {Controls, {{If::Counted, "txtInterlockMod"}}}, InterlockModuleItem},
    {"Interlock Relay", {Controls, {{If::Counted, "txtInterlockRelay"}}}, InterlockRelayItem},
    {"Light(s)",       {Controls, {{If::Counted, "txtLight"}}}, LightItem},
    {"Changeover Sw",  {Controls, {{If::Checked, "chkChangeoverSwitch"}}}, ChangeoverSwitchItem},
    {"Fl Relay Reset", {Controls, {{If::Checked, "chkFlameRelayReset"}}}, FlameRelayResetItem},
    {"Serv Manual",    {Controls, {{If::Counted, "txtServiceManual"}}}, ServiceManualItem},
    {"Exp Serv Man",   {Controls, {{If::Counted, "txtServiceManualExp"}}}, ServiceManualExpandedItem},
    {"Signal Cond",    {Controls, {{If::Checked, "chkSignalConditioner"}}}, SignalConditionerItem},
    {"Smoke Det",      {Controls, {{If::Counted, "txtSmokeFact"}}}, SmokeFactoryItem},
    {"Smoke Det SL",   {Controls, {{If::Counted, "txtSmokeSL"}}}, SmokeLooseItem},
    {"Submittals",     {Controls, {{If::Checked, "chkSubmittals"}}}, SubmittalsItem},
    {"Htr Kit",        {Controls, {{If::Checked, "chkHeaterKit"}}}, HeaterKitItem},
};
// clang-format on

} // namespace

// The conditions in the table take the Program and no column, so they settle which rows exist, and
// the price items then fill each candidate's cell. The order of the table is the order on screen,
// and within a chain it also ranks the rows: "Disch Plate" stands before "Disch Head" because a
// chosen plate must win over the wider head test.
int FillVeskDetailRows(Program& p, FlexGrid& units) {
    // The inner call runs first and its last row is where the supplemental items carry on, so the
    // two blocks join without a gap. The 10 is the index of "Base Unit", the eleventh of the head
    // rows counted from 0; adding or removing a head row means changing it too, or the details
    // would overwrite a head row or leave an empty one.
    return FillSupplementalRows(p, units, FillGridRows(p, units, Rows, 10));
}

} // namespace tolvern::vesk
