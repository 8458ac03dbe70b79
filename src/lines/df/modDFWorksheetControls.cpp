// The direct-fired worksheet's control items under "Controls:": the one remote, its lights and kit, the
// miscellaneous control options and the Canada destination, each row with its price on its first line.
#include "documents/ItemList.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

constexpr const char* Controls = "frmControls";

// A control row: drawn when its button is set or its box checked; rows of one group (not 0) exclude each
// other, the first that holds drawing. The price stands on the first line.
struct ControlRow {
    int group;
    const char* control;
    std::vector<std::string> lines;
    int priceItem;
};

// clang-format off
const std::vector<ControlRow> LightRows = {
    {0, "chkBurnerLLT", {"Burner Lockout Light"}, BurnerLockoutLightItem},
    {0, "chkCloggedFL", {"Clogged Filter Light"}, CloggedFilterLightItem},
    {0, "chkRemoteRK", {"Remote Reset Kit"}, RemoteResetKitItem},
};

const std::vector<ControlRow> OptionRows = {
    {0, "chkFailSafe", {"Fail-Safe Unit/Exhaust Interlock"}, FailSafeItem},
    {0, "chkFreezestat", {"Low-Limit Stat (Freezestat)", "  w/Bypass Timer"}, FreezestatItem},
    {18, "chkPotentJB", {"Manual Potientiometer (Mounted", "  in Sep 4x4 Junct Box, Not Wired)"}, PotentiometerItem},
    {18, "chkPotentCE", {"Manual Potientiometer (Mounted", "  in Control Enclosure, Wired)"}, PotentiometerItem},
    {0, "chkOutsideAirStat", {"Outside Air Stat"}, OutsideAirStatItem},
    {0, "chkLowFireStart", {"Positive Low-Fire Start"}, LowFireStartItem},
    {0, "chkPropaneSwitchKit", {"Propane Switch Kit"}, PropaneSwitchKitItem},
    {0, "chkROS", {"Room Override Stat", "   (For use with 1014 Amplifier)"}, RoomOverrideItem},
    {0, "chkCEHeater", {"Control Enclosure Heater", "  (Installed)"}, EnclosureHeaterItem},
    {0, "chkCDDetector", {"Carbon Dioxide Detector"}, CO2DetectorItem},
    {0, "chkCDInterlock", {"Carbon Dioxide Interlock"}, CO2InterlockItem},
    {0, "chkCMDetector", {"Carbon Monoxide Detector"}, CODetectorItem},
    {0, "chkCMInterlock", {"Carbon Monoxide Interlock"}, COInterlockItem},
    {29, "chkGFI", {"GFI Receptacle-Unwired, mtd", "externally (Powered by others)"}, GFIItem},
    {29, "chkGFIWired", {"GFI Receptacle-Wired, mtd", "internally (Powered by others)"}, GFIItem},
    {0, "chkLightingBox", {"Contractor Lighting Box Assembly"}, LightingBoxItem},
    {32, "chkSigCond10V", {"Signal Conditioner 0-10V"}, SignalConditionerItem},
    {32, "chkSigCond420ma", {"Signal Conditioner 4-20mA"}, SignalConditionerItem},
    {0, "chkSmokeDet", {"Smoke Detector"}, SmokeDetectorItem},
};

// The remotes: the first set button gives the one remote row.
const std::pair<const char*, const char*> Remotes[] = {
    {"optBasicRemote", "Basic Remote"},
    {"optStdRemote", "Std Discharge Control Remote"},
    {"optDeluxeRemote", "Deluxe Room Control Remote"},
    {"optBMSReady", nullptr},
    {"optBMSAMVAV", nullptr},
    {"optSprayRemote", "Basic II (Spray) Remote"},
    {"optCureRemote", "Basic II (Cure) Remote"},
    {"optDual2Remote", "Dual #2 Remote"},
    {"optDual1Remote", "Digital Dual #1 Remote"},
    {"optDig60Remote", "Digital 60-160 Remote"},
    {"optQORTRemote", "QORT Deluxe Digital Remote"},
};
// clang-format on

// The lines of a row, its price on the first; the break check runs once, after the last.
void Row(const LineSlot& s, const std::vector<std::string>& lines, const std::string& price) {
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int took = DrawItemLine(s.p, lines[i], "", i == 0 ? price : "");
        s.p.ItemLineY += 13 * took;
        count += took;
    }
    s.p.ItemLineCount += count;
    CheckItemListBreak(s.p);
}

void DrawRows(const LineSlot& s, const std::vector<ControlRow>& rows) {
    int drawnGroup = 0;
    for (const ControlRow& r : rows) {
        if ((r.group != 0 && r.group == drawnGroup) || !s.checked(Controls, r.control)) continue;
        drawnGroup = r.group;
        Row(s, r.lines, Money(s.item(r.priceItem)));
    }
}

// The voltage and signal of a BMS-ready package: "  - 24V DC; 4-20mA Signal".
std::string SignalLine(const LineSlot& s, bool dampers) {
    const char* group = dampers ? "optBMSD" : "optBMS";
    const std::pair<const char*, const char*> voltages[] = {
        {"120V", "  - 120V; "}, {"24VAC", "  - 24V AC; "}, {"24VDC", "  - 24V DC; "}};
    std::string line;
    for (const auto& [suffix, text] : voltages) {
        if (s.option(Controls, (group + std::string(suffix)).c_str())) {
            line = text;
            break;
        }
    }
    const bool tenVolt = s.option(Controls, dampers ? "optBMSDSigCond10V" : "optBMSSigCond10V");
    return line + (tenVolt ? "0-10V Signal" : "4-20mA Signal");
}

void RemoteRow(const LineSlot& s) {
    for (const auto& [button, description] : Remotes) {
        if (!s.option(Controls, button)) continue;
        if (description) {
            Row(s, {description}, Money(s.item(RemoteItem)));
            return;
        }
        // Both BMS-ready packages come at no remote price on the largest models: the factory prices them.
        const std::string price = s.item(RemoteItem).toDouble() == 0 ? "C/F" : Money(s.item(RemoteItem));
        const bool dampers = std::string(button) == "optBMSAMVAV";
        std::vector<std::string> lines = {"BMS-Ready Control Package"};
        if (dampers) lines.emplace_back("  with BMS-Controlled Dampers");
        lines.push_back(SignalLine(s, dampers));
        Row(s, lines, price);
        return;
    }
}

} // namespace

void PrintDFControlItems(const LineSlot& s) {
    PrintItemListHeading(s.p, "Controls:");
    RemoteRow(s);
    DrawRows(s, LightRows);
    const std::string relays = s.text(Controls, "txtAuxiliaryRelay");
    if (Val(relays) > 0) Row(s, {"Auxiliary Relay (Qty " + relays + ")"}, Money(s.item(AuxiliaryRelayItem)));
    DrawRows(s, OptionRows);
    if (s.option("frmDFEngineering", "optCanada") && s.item(CanadianItem).toDouble() != 0)
        Row(s, {"Unit Destination: Canada"}, Money(s.item(CanadianItem)));
}

} // namespace tolvern::df
