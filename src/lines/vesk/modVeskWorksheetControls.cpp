// The controls section of the Vesk worksheet's item list: a priced line for each option chosen on the
// Controls screen, in the order the factory lists them. The once-per-order items print their own price.
#include "documents/ItemList.h"
#include "lines/vesk/VeskWindows.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "lines/vesk/modVeskWorksheet.h"
#include "lines/vesk/modVeskWorksheetParts.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

using vesk::PrintRow;
using vesk::RunOn;

using namespace vesk;

// clang-format off
const std::vector<ItemRow> PackageRows = {
    {Controls, {{"optVEQII", "VEQ II (DDC)"}, {"optVEQIV", "VEQ IV (DDC)"}, {"optDDCReady", "DDC Ready Ctrl Interface"},
                {"optBR", "Basic Remote"}, {"optSDC", "Std Discharge Ctrl Remote"}, {"optSRC", "Std Room Ctrl Remote"},
                {"optDRC", "Deluxe Room Ctrl Remote"}}, 0, {371}, Break::IfWritten},
    {Controls, {{"chkLONWorks", "LONWorks adder"}}, 0, {326}, Break::IfWritten},
    {Controls, {{"chkHardware", "Network Hardware"}}, 0, {327}, Break::IfWritten},
    {Controls, {{"chkBACNET", "BACNET IP/Ethernet NW adder"}}, 0, {328}, Break::IfWritten},
    {Controls, {{"chkSoftware", "Network Software"}}, 0, {329}, Break::IfWritten},
    {Controls, {{"chkEnergyAlert", "Energy Alert System"}}, 0, {330}, Break::IfWritten},
    {Controls, {{"chkHumidControl", "Humidity Ctrl System"}}, 0, {331}, Break::IfWritten},
    {Controls, {{"chkContact", "User Config Output Contact"}}, 0, {332}, Break::IfWritten},
    {Controls, {{"chkInterface", "Third Party Interface"}}, 0, {333}, Break::IfWritten},
    {Controls, {{"chkRS1", "Remote Station (One per Unit)"}}, 0, {387}, Break::IfWritten},
    {Controls, {{"chkRSSys", "Remote Station (One per System)"}}, 0, {388}, Break::IfWritten},
};
const std::vector<ItemRow> NonDDCAndEvapRows = {
    {Controls, {{"chkPressureControl", "Pressure Control"}}, 0, {323}, Break::IfWritten},
    {Controls, {{"chkManualDamperControl", "Manual Damper Control"}}, 0, {324}, Break::IfWritten},
    {Controls, {{"chkOAStat", "Outdoor Air Stat"}}, 0, {325}, Break::IfWritten},
    {Controls, {{"optCP1", "Evap Control Pkg #1 (Basic)"}, {"optCP2", "Evap Control Pkg #2 (Conductivity)"},
                {"optCP3", "Evap Control Pkg #3 (Auto Flush)"}}, 0, {370}, Break::IfWritten},
    {Controls, {{"chkViewPort", "Evap Ctrl-View Port"}}, 0, {319}, Break::IfWritten},
    {Controls, {{"chkMarineLight", "Evap Ctrl-Marine Light w/Sw"}}, 0, {320}, Break::IfWritten},
    {Controls, {{"chkHumidistat", "Evap Ctrl-Humidistat"}}, 0, {321}, Break::IfWritten},
    {Controls, {{"chkRoomStat", "Evap Ctrl-Room Stat"}}, 0, {322}, Break::IfWritten},
};
const std::vector<ItemRow> AccessoryRows = {
    {Controls, {{"chkPrepurgeTimer", "Prepurge Timer"}}, 0, {30}, Break::IfWritten},
    {Controls, {{"chkAccessDoorInterlock", "Access Door Interlock"}}, 0, {294}, Break::IfWritten},
    {Controls, {{"chkBurnerAlarmHorn", "Burner Alarm Horn"}}, 0, {32}, Break::IfWritten},
    {Controls, {{"chkCircuitLights", "Circuit Check Lights"}}, 0, {295}, Break::IfWritten},
    {Controls, {{"chkCODetectionFM", "CO Detection (Flush Mode)"}}, 0, {336}, Break::IfWritten},
    {Controls, {{"chkCODetectionEM", "CO Detection (Exh Mode)"}}, 0, {337}, Break::IfWritten},
    {Controls, {{"chkCO2", "CO2 Sensor"}}, 0, {68}, Break::IfWritten},
    {Controls, {{"chkHeaterKit", "Ctrl Encl Heater Kit"}}, 0, {299}, Break::IfWritten},
    {Controls, {{"chkDCRelay", "DC Relay"}}, 0, {302}, Break::IfWritten},
    {Controls, {{"chkGreaseFittings", "Ext Grease Fittings"}}, 0, {303}, Break::IfWritten},
    {Controls, {{"chkFilterStatus", "Filter Status Indicator"}}, 0, {304}, Break::IfWritten},
    {Controls, {{"chkRM7800", "Honeywell RM7800 Flame Relay"}}, 0, {305}, Break::IfWritten},
    {Controls, {{"chkChangeoverSwitch", "Natural/Propane Changeover Switch"}}, 0, {310}, Break::IfWritten},
    {Controls, {{"chkFlameRelayReset", "Remote Flame Relay Reset"}}, 0, {40}, Break::IfWritten},
    {Controls, {{"chkSignalConditioner", "Signal Conditioner"}}, 0, {341}, Break::IfWritten},
    {Controls, {{"chkSubmittals", "Submittals by Tolvern"}}, 0, {317}, Break::IfWritten},
};

// The accessories ordered by quantity: the box, the words before the quantity as typed, the price item of
// the extended price; a smoke detector's line stands under its own heading line.
struct QuantityRow {
    const char* box;
    const char* words;
    int item;
    bool smokeDetector = false;
};
const QuantityRow QuantityRows[] = {
    {"txtControlModule", "Control Module (Qty ", 300},
    {"txtControlRelay", "Control Relay (Qty ", 301},
    {"txtInterlockMod", "Interlocking Module (Qty ", 306},
    {"txtInterlockRelay", "Interlocking Relay (Qty ", 307},
    {"txtLight", "Light w/Timer (Qty ", 308},
    {"txtServiceManual", "Service Manual, Basic (Qty ", 312},
    {"txtServiceManualExp", "Service Manual, Expanded (Qty ", 313},
    {"txtSmokeFact", "  Factory Installed (Qty ", 315, true},
    {"txtSmokeSL", "  Shipped Loose (Qty ", 316, true},
};
// clang-format on

// A quantity line when its box counts, as the pricing counts it: a leading number above 0.
void PrintQuantityRow(Document& d, const LineSlot& s, const QuantityRow& row) {
    const Form& c = s.p.form(Controls);
    if (!IsChosen(c, row.box)) return;
    const std::string line = row.words + c.text(row.box) + ")";
    if (row.smokeDetector)
        PrintRow(d, {"Smoke Detector", line}, "", Money(s.item(row.item)), true);
    else
        PrintRow(d, {line}, "", Money(s.item(row.item)));
}

} // namespace

void PrintVeskControlItems(Document& d, const LineSlot& s) {
    PrintItemRows(d, s, PackageRows, RunOn);
    PrintQuantityRow(d, s, {"txtContactClosure", "Contact Closure (Qty ", 335});
    PrintItemRows(d, s, NonDDCAndEvapRows, RunOn);
    const struct {
        const char* box;
        const char* poweredBy;
    } outlets[] = {{"chk120VDuplexBO", "  (Powered by Others)"}, {"chk120VDuplexBT", "  (Powered by Tolvern)"}};
    for (const auto& outlet : outlets)
        if (s.checked(Controls, outlet.box))
            PrintRow(d, {"120V Duplex GFCI", "  Serv. Outlet w/Cab Light", outlet.poweredBy}, "",
                     Money(s.item(DuplexOutletItem)));
    PrintItemRows(d, s, AccessoryRows, RunOn);
    for (const QuantityRow& row : QuantityRows)
        PrintQuantityRow(d, s, row);
}

} // namespace tolvern
