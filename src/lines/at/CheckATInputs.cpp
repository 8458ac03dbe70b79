#include "CheckATInputs.h"

#include "ATHousingOptions.h"
#include "ATWindows.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/BurnerRules.h"

#include <algorithm>
#include <string>

namespace tolvern::at {

namespace {

constexpr double MinInletWC = 7;
// The field-assembled extensions a unit takes: a whole number of them, up to two digits' worth.
constexpr std::size_t MostExtensionDigits = 2;

// An extension is priced per piece, so the quantity is counted whole or not at all; an empty box is none.
bool WholeExtensionCount(const std::string& text) {
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos || text.size() - first <= MostExtensionDigits;
}

// The entries of the air-turnover screen as the rules read them.
struct Entries {
    Program& p;

    bool set(const char* name) const { return p.form(AT).chosen(name); }
    std::string text(const char* name) const { return p.form(AT).textBox(name).text(); }
    std::string caption() const { return p.form(AT).label("lblBTUH").caption(); }
    bool oil() const { return set("optGasOil"); }
    bool onOff() const { return set("optBurnOnOff"); }
    BurnerChoice burner() const {
        return {set("optGasNat"), set("optGasLP"), oil(), set("optGasNatOil"), set("optGasLPOil"), onOff()};
    }
};

using Rule = CheckRule<Entries>;

// clang-format off
// Once the output, input and GPH are worked out and the oil limits judged.
const Rule EntryRules[] = {
    {[](const Entries& e) { return e.text("txtTempRise").empty() && !e.oil(); }, TempRiseMissing},
    {[](const Entries& e) { return e.text("txtCFM").empty(); }, CFMMissing},
};

// Once the gas input and the inlet pressure are worked out. The regulator rules read the entry in its own
// unit.
const Rule GasRules[] = {
    {[](const Entries& e) { return e.p.heating().InletGasWC < MinInletWC && !e.oil(); },
     "Your Gas Pressure is too low.  Please re-enter your Gas Pressure before making a selection."},
    {[](const Entries& e) {
         return e.set("optInletWC") && e.set("optInletHighRegNo") && Val(e.text("txtInletGas")) > 28;
     },
     RegulatorAbove28WC},
    {[](const Entries& e) {
         return !e.set("optInletWC") && e.set("optInletHighRegNo") && Val(e.text("txtInletGas")) > 1;
     },
     RegulatorAbove1PSI},
};

// After the burner's capacity.
const Rule OptionRules[] = {
    {[](const Entries& e) { return Val(e.text("txtTempRise")) > MaxTempRise; }, nullptr,
     [](const Entries& e) {
         return "Your temperature rise is " + e.text("txtTempRise") +
                " degrees.  The maximum temperature rise is 50 degrees.  Please re-enter your temperature rise.";
     }},
    {[](const Entries& e) { return e.set("optRP85mod") && e.set("optBurnHighLow"); }, ModulatingPanelHighLow},
    {[](const Entries& e) { return e.set("optRP85mod") && e.onOff(); }, ModulatingPanelOnOff},
    {[](const Entries& e) { return !WholeExtensionCount(e.text(FieldExtensions.box)); }, nullptr,
     [](const Entries& e) {
         return "Your quantity of 48\" Field Assembled Extensions is " + e.text(FieldExtensions.box) +
                ".  Please enter a whole number from 0 to 99 before making a selection.";
     }},
};
// clang-format on

} // namespace

bool SetATHeatingValues(Program& p) {
    const Entries e{p};
    return SetBurnerHeatingValues(p, e.caption(), e.text("txtInletGas"), e.set("optInletWC"));
}

void CheckATInputs(Program& p, short& flag) {
    flag = 0;
    const Entries e{p};
    // An output the program cannot hold as a whole number (an empty caption, one past its range) is refused
    // and carries nothing into the selection.
    RunBurnerCheck<Entries>(e, SetATHeatingValues(p), {EntryRules, GasRules, OptionRules, CapacityWording::AirTurnover},
                            flag);
}

} // namespace tolvern::at
