// The direct-fired worksheet's control items under "Controls:": the one remote, its lights and kit, the
// miscellaneous control options and the Canada destination, each row with its price on its first line.
#include "DFCheckOptions.h"
#include "DFItems.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "documents/DocumentText.h"
#include "documents/ItemList.h"
#include "modDFWorksheetParts.h"
#include "program/Program.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvern::df {

namespace {

// The direct-fired list gives a description its column's room alone; a control row's break check follows
// its last line.
constexpr bool RunOn = false;

// The pairs of boxes that share one price stand among the catalogue's runs.
// clang-format off
const ItemRow PotentiometerRow =
    {Controls, {{"chkPotentJB", "Manual Potientiometer (Mounted", "  in Sep 4x4 Junct Box, Not Wired)"},
                {"chkPotentCE", "Manual Potientiometer (Mounted", "  in Control Enclosure, Wired)"}},
     0, {PotentiometerItem}, Break::IfWritten};
const ItemRow GFIRow =
    {Controls, {{"chkGFI", "GFI Receptacle-Unwired, mtd", "externally (Powered by others)"},
                {"chkGFIWired", "GFI Receptacle-Wired, mtd", "internally (Powered by others)"}},
     0, {GFIItem}, Break::IfWritten};
const ItemRow SignalRow =
    {Controls, {{"chkSigCond10V", "Signal Conditioner 0-10V"}, {"chkSigCond420ma", "Signal Conditioner 4-20mA"}},
     0, {SignalConditionerItem}, Break::IfWritten};
// clang-format on

const std::vector<ItemRow> LightRows = CheckWorksheetRows(DFCheckOptions, Controls, {LightOptions});

const std::vector<ItemRow> OptionRows =
    RowsAfterRelays([](Sections runs) { return CheckWorksheetRows(DFCheckOptions, Controls, runs); },
                    {PotentiometerRow}, {GFIRow}, {SignalRow});

// A control entry of one line or more, its price on the first; the break check follows the last.
void Row(Document& d, std::vector<std::string> lines, const std::string& price) {
    DrawItemEntry(d, {std::move(lines), "", price});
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

void RemoteRow(Document& d, const LineSlot& s) {
    // The first set button gives the one remote row.
    for (const DFRemote& r : DFRemotes) {
        if (!s.option(Controls, r.button)) continue;
        if (!IsBmsPackage(r)) {
            Row(d, {r.worksheet}, Money(s.item(RemoteItem)));
            return;
        }
        // Both BMS-ready packages come at no remote price on the largest models: the factory prices them.
        const std::string price = s.item(RemoteItem).toDouble() == 0 ? "C/F" : Money(s.item(RemoteItem));
        const bool dampers = std::string(r.button) == "optBMSAMVAV";
        std::vector<std::string> lines = {"BMS-Ready Control Package"};
        if (dampers) lines.emplace_back("  with BMS-Controlled Dampers");
        lines.push_back(SignalLine(s, dampers));
        Row(d, lines, price);
        return;
    }
}

} // namespace

void PrintDFControlItems(Document& d, const LineSlot& s) {
    PrintItemListHeading(d, "Controls:");
    RemoteRow(d, s);
    PrintItemRows(d, s, LightRows, RunOn);
    const std::string relays = s.text(Controls, "txtAuxiliaryRelay");
    if (Val(relays) > 0) Row(d, {"Auxiliary Relay (Qty " + CountText(relays) + ")"}, Money(s.item(AuxiliaryRelayItem)));
    PrintItemRows(d, s, OptionRows, RunOn);
    if (s.option(Engineering, "optCanada") && s.item(CanadianItem).toDouble() != 0)
        Row(d, {"Unit Destination: Canada"}, Money(s.item(CanadianItem)));
}

} // namespace tolvern::df
