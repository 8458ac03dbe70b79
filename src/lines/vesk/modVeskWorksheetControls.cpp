// The controls section of the Vesk worksheet's item list: a priced line for each option chosen on the
// Controls screen, in the order the factory lists them. The once-per-order items print their own price.
#include "VeskWindows.h"
#include "documents/DocumentText.h"
#include "documents/ItemList.h"
#include "modVeskPricingItems.h"
#include "modVeskWorksheet.h"
#include "modVeskWorksheetParts.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

// clang-format off
const std::vector<ItemRow> PackageRows = {
    {Controls, {{"optVEQII", "VEQ II (DDC)"}, {"optVEQIV", "VEQ IV (DDC)"}, {"optDDCReady", "DDC Ready Ctrl Interface"},
                {"optBR", "Basic Remote"}, {"optSDC", "Std Discharge Ctrl Remote"}, {"optSRC", "Std Room Ctrl Remote"},
                {"optDRC", "Deluxe Room Ctrl Remote"}}, 0, {ControlPackageItem}, Break::IfWritten},
    {Controls, {{"chkLONWorks", "LONWorks adder"}}, 0, {LONWorksItem}, Break::IfWritten},
    {Controls, {{"chkHardware", "Network Hardware"}}, 0, {NetworkHardwareItem}, Break::IfWritten},
    {Controls, {{"chkBACNET", "BACNET IP/Ethernet NW adder"}}, 0, {BACNETItem}, Break::IfWritten},
    {Controls, {{"chkSoftware", "Network Software"}}, 0, {NetworkSoftwareItem}, Break::IfWritten},
    {Controls, {{"chkEnergyAlert", "Energy Alert System"}}, 0, {EnergyAlertItem}, Break::IfWritten},
    {Controls, {{"chkHumidControl", "Humidity Ctrl System"}}, 0, {HumidityControlItem}, Break::IfWritten},
    {Controls, {{"chkContact", "User Config Output Contact"}}, 0, {OutputContactItem}, Break::IfWritten},
    {Controls, {{"chkInterface", "Third Party Interface"}}, 0, {ThirdPartyInterfaceItem}, Break::IfWritten},
    {Controls, {{"chkRS1", "Remote Station (One per Unit)"}}, 0, {RemoteStationUnitItem}, Break::IfWritten},
    {Controls, {{"chkRSSys", "Remote Station (One per System)"}}, 0, {RemoteStationSystemItem}, Break::IfWritten},
};
// The three evaporative control packages share one row because they share one price item; the
// other options have a row and an item each.
const std::vector<ItemRow> NonDDCAndEvapRows = {
    {Controls, {{"chkPressureControl", "Pressure Control"}}, 0, {PressureControlItem}, Break::IfWritten},
    {Controls, {{"chkManualDamperControl", "Manual Damper Control"}}, 0, {ManualDamperControlItem}, Break::IfWritten},
    {Controls, {{"chkOAStat", "Outdoor Air Stat"}}, 0, {OAStatItem}, Break::IfWritten},
    {Controls, {{"optCP1", "Evap Control Pkg #1 (Basic)"}, {"optCP2", "Evap Control Pkg #2 (Conductivity)"},
                {"optCP3", "Evap Control Pkg #3 (Auto Flush)"}}, 0, {EvapControlPackageItem}, Break::IfWritten},
    {Controls, {{"chkViewPort", "Evap Ctrl-View Port"}}, 0, {ViewPortItem}, Break::IfWritten},
    {Controls, {{"chkMarineLight", "Evap Ctrl-Marine Light w/Sw"}}, 0, {MarineLightItem}, Break::IfWritten},
    {Controls, {{"chkHumidistat", "Evap Ctrl-Humidistat"}}, 0, {HumidistatItem}, Break::IfWritten},
    {Controls, {{"chkRoomStat", "Evap Ctrl-Room Stat"}}, 0, {RoomStatItem}, Break::IfWritten},
};
// One box and one price item to a row, so any number of these accessories can print together, in
// the order of the table.
const std::vector<ItemRow> AccessoryRows = {
    {Controls, {{"chkPrepurgeTimer", "Prepurge Timer"}}, 0, {PrePurgeItem}, Break::IfWritten},
    {Controls, {{"chkAccessDoorInterlock", "Access Door Interlock"}}, 0, {AccessDoorInterlockItem}, Break::IfWritten},
    {Controls, {{"chkBurnerAlarmHorn", "Burner Alarm Horn"}}, 0, {AlarmItem}, Break::IfWritten},
    {Controls, {{"chkCircuitLights", "Circuit Check Lights"}}, 0, {CircuitLightsItem}, Break::IfWritten},
    {Controls, {{"chkCODetectionFM", "CO Detection (Flush Mode)"}}, 0, {CODetectionFlushItem}, Break::IfWritten},
    {Controls, {{"chkCODetectionEM", "CO Detection (Exh Mode)"}}, 0, {CODetectionExhaustItem}, Break::IfWritten},
    {Controls, {{"chkCO2", "CO2 Sensor"}}, 0, {CO2DetectorItem}, Break::IfWritten},
    {Controls, {{"chkHeaterKit", "Ctrl Encl Heater Kit"}}, 0, {HeaterKitItem}, Break::IfWritten},
    {Controls, {{"chkDCRelay", "DC Relay"}}, 0, {DCRelayItem}, Break::IfWritten},
    {Controls, {{"chkGreaseFittings", "Ext Grease Fittings"}}, 0, {GreaseFittingsItem}, Break::IfWritten},
    {Controls, {{"chkFilterStatus", "Filter Status Indicator"}}, 0, {FilterStatusItem}, Break::IfWritten},
    {Controls, {{"chkRM7800", "Honeywell RM7800 Flame Relay"}}, 0, {RM7800Item}, Break::IfWritten},
    {Controls, {{"chkChangeoverSwitch", "Natural/Propane Changeover Switch"}}, 0, {ChangeoverSwitchItem}, Break::IfWritten},
    {Controls, {{"chkFlameRelayReset", "Remote Flame Relay Reset"}}, 0, {FlameRelayResetItem}, Break::IfWritten},
    {Controls, {{"chkSignalConditioner", "Signal Conditioner"}}, 0, {SignalConditionerItem}, Break::IfWritten},
    {Controls, {{"chkSubmittals", "Submittals by Tolvern"}}, 0, {SubmittalsItem}, Break::IfWritten},
};

// The accessories ordered by quantity: the box, the words before the quantity as typed, the price item of
// the extended price; a smoke detector's line stands under its own heading line.
struct QuantityRow {
    // Name of the text box on the Controls form; the same name serves the test for a count and the
    // reading of it.
    const char* box;
    // Ends with the open "(Qty "; PrintQuantityRow adds the count and the closing parenthesis, so
    // a new entry must leave it open. The two leading spaces of the smoke detector entries indent
    // them under their heading.
    const char* words;
    int item;
    // Defaults to false, so ordinary entries leave it out and only the two smoke detector entries
    // set it.
    bool smokeDetector = false;
};
// The order here is the order on the worksheet. Contact closures are counted the same way but are
// missing from this table on purpose of place: their line is printed earlier, straight after the
// control packages.
const QuantityRow QuantityRows[] = {
    {"txtControlModule", "Control Module (Qty ", ControlModuleItem},
    {"txtControlRelay", "Control Relay (Qty ", ControlRelayItem},
    {"txtInterlockMod", "Interlocking Module (Qty ", InterlockModuleItem},
    {"txtInterlockRelay", "Interlocking Relay (Qty ", InterlockRelayItem},
    {"txtLight", "Light w/Timer (Qty ", LightItem},
    {"txtServiceManual", "Service Manual, Basic (Qty ", ServiceManualItem},
    {"txtServiceManualExp", "Service Manual, Expanded (Qty ", ServiceManualExpandedItem},
    {"txtSmokeFact", "  Factory Installed (Qty ", SmokeFactoryItem, true},
    {"txtSmokeSL", "  Shipped Loose (Qty ", SmokeLooseItem, true},
};
// clang-format on

// A quantity line when its box counts, as the pricing counts it: a leading number above 0.
void PrintQuantityRow(Document& d, const LineSlot& s, const QuantityRow& row) {
    const Form& c = s.p.form(Controls);
    // An uncounted box leaves no trace, neither a line nor, for a smoke detector, its heading.
    if (!IsChosen(c, row.box)) return;
    // A count of 3 in txtLight gives "Light w/Timer (Qty 3)".
    const std::string line = row.words + CountText(c.text(row.box)) + ")";
    // The heading and the quantity go out as one entry, with the price asked for on the last line
    // so that it stands beside the quantity and not beside the heading. Each smoke detector entry
    // carries its own heading, so when both the factory-installed and the shipped-loose boxes
    // count, "Smoke Detector" prints twice.
    if (row.smokeDetector)
        PrintRow(d, {"Smoke Detector", line}, "", Money(s.item(row.item)), true);
    else
        PrintRow(d, {line}, "", Money(s.item(row.item)));
}

} // namespace

// The tables are split where a line that needs code of its own has to stand between them: the
// contact closure after the packages, the duplex outlet before the accessories. Merging the tables
// or moving a call changes the printed order. The tables are passed with the same RunOn that
// PrintRow uses, so table lines and hand-built lines follow one another in the same manner.
void PrintVeskControlItems(Document& d, const LineSlot& s) {
    PrintItemRows(d, s, PackageRows, RunOn);
    // Builds its row on the spot to reuse the counting, wording and pricing of the quantity
    // accessories at this earlier place. The smoke detector flag keeps its default, so the line
    // has no heading.
    PrintQuantityRow(d, s, {"txtContactClosure", "Contact Closure (Qty ", ContactClosureItem});
    PrintItemRows(d, s, NonDDCAndEvapRows, RunOn);
    // The two boxes differ only in the last line of the entry; both read DuplexOutletItem, so who
    // powers the outlet changes the words and not the item the price is taken from.
    const struct {
        const char* box;
        const char* poweredBy;
    } outlets[] = {{"chk120VDuplexBO", "  (Powered by Others)"}, {"chk120VDuplexBT", "  (Powered by Tolvern)"}};
    // Each box is tested by itself, and the entry has three lines, which is why it is built here
    // and not by PrintQuantityRow, whose entries have one line or two.
    for (const auto& outlet : outlets)
        if (s.checked(Controls, outlet.box))
            PrintRow(d, {"120V Duplex GFCI", "  Serv. Outlet w/Cab Light", outlet.poweredBy}, "",
                     Money(s.item(DuplexOutletItem)));
    PrintItemRows(d, s, AccessoryRows, RunOn);
    // The quantity accessories close the list. Every entry is offered, and PrintQuantityRow itself
    // passes over those without a count, so a new accessory of this kind needs only an entry in
    // QuantityRows.
    for (const QuantityRow& row : QuantityRows)
        PrintQuantityRow(d, s, row);
}

} // namespace tolvern::vesk
