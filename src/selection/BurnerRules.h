// The burner rules that the indirect-fired and air-turnover checks share: the heating values of a burner,
// the capacity chain, of which the first row the burner breaks refuses it, the refusals both checks word
// alike, and the way a check applies a rule over its own screens' entries.
#pragma once

#include "program/Program.h"
#include "selection/EntryReadings.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvern {

// Sets the heating values: OutputBTUH and InputBTUH from the screen's BTUH caption (none for the blank
// caption), then OilGPH, GasCFH and InletGasWC from them and from the inlet gas entry, W.C. or P.S.I.
// False, and no output, when the caption holds no output the program can keep as a whole number.
bool SetBurnerHeatingValues(Program& p, const std::string& caption, const std::string& inletGas, bool inletWC);

// Sets the heating values of a line whose burner takes its output as its input: OutputBTUH from the BTUH
// caption (0 for the blank caption, or for one the program cannot hold), GasCFH = OutputBTUH / `btuhPerCFH`
// and InletGasWC from the inlet gas entry, W.C. or P.S.I. at 28 in; such a check works out no InputBTUH and
// no OilGPH (0). False when the caption holds no output the program can keep as a whole number.
bool SetOutputHeatingValues(Program& p, const std::string& caption, double btuhPerCFH, const std::string& inletGas,
                            bool inletWC);

// A rule of a check over its line's entries (which hold the Program as `p`): a fixed message, or one that
// quotes an entry.
template <class Entries> struct CheckRule {
    bool (*fails)(const Entries&);
    const char* message;
    // For the messages that quote an entry: the whole text, in place of `message`.
    std::string (*quoting)(const Entries&) = nullptr;
};

// Shows the rule's message and sets the flag when the entries break it.
template <class Entries> void ApplyRule(const CheckRule<Entries>& rule, const Entries& e, short& flag) {
    if (!rule.fails(e)) return;
    e.p.MsgBox(rule.quoting ? rule.quoting(e) : std::string(rule.message));
    flag = 1;
}

// The fuel and burner buttons a check reads from its own engineering screen.
struct BurnerChoice {
    bool natural = false, propane = false, oil = false, naturalOil = false, propaneOil = false, onOff = false;
};

// The air-turnover check words its propane/oil on/off row with one blank after "15.7.", the others with two,
// and calls the on/off oil limit "the program limits" where the others call it "the acceptable level".
enum class CapacityWording { Standard, AirTurnover };

// The message of the first capacity row that the burner breaks, or nothing. The gas rows judge the input
// (`gasCFH`, thousands of BTU/h) and quote the heating `output` as the screen shows it; the oil rows judge
// and quote the whole `oilGPH`.
std::optional<std::string> CapacityRefusal(const BurnerChoice& b, double gasCFH, double oilGPH,
                                           const std::string& output, CapacityWording wording);

// An oil burner fires 2 to 40 GPH, one with an on/off burner type at most 13.4: the messages of the limits
// the burner breaks, in the order the check shows them, each quoting the whole GPH.
std::vector<std::string> OilRefusals(const BurnerChoice& b, double oilGPH, CapacityWording wording);

inline constexpr const char* TempRiseMissing = "You must enter a Temperature Rise before making a selection.";
inline constexpr const char* CFMMissing = "You must enter CFM before making a selection.";
inline constexpr const char* RegulatorAbove28WC =
    "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
    "Engineering screen to select one before making a selection.";
inline constexpr const char* RegulatorAbove1PSI =
    "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
    "Engineering screen to select one before making a selection.";
inline constexpr const char* ModulatingPanelHighLow =
    "You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. Please "
    "correct this issue before making a selection.";
inline constexpr const char* ModulatingPanelOnOff =
    "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
    "correct this issue before making a selection.";

// A burner check's rules in the order it runs them, after the oil limits: those on the entries once the output, input
// and GPH are worked out, those on the gas once its input and inlet pressure are, then the capacity chain, then those
// on the options.
template <class Entries> struct BurnerCheckRules {
    std::span<const CheckRule<Entries>> entryRules, gasRules, optionRules;
    CapacityWording wording = CapacityWording::Standard;
};

// Runs every rule in its order, whatever failed before it; `held` false (an output the program cannot keep)
// is refused first, then the oil limits. The entries give the screen's `caption()` and its `burner()`.
template <class Entries>
void RunBurnerCheck(const Entries& e, bool held, const BurnerCheckRules<Entries>& rules, short& flag) {
    if (!held) {
        e.p.MsgBox(CapacityUnreadable);
        flag = 1;
    }
    for (const std::string& refusal : OilRefusals(e.burner(), e.p.heating().OilGPH, rules.wording)) {
        e.p.MsgBox(refusal);
        flag = 1;
    }
    for (const auto& rule : rules.entryRules)
        ApplyRule(rule, e, flag);
    for (const auto& rule : rules.gasRules)
        ApplyRule(rule, e, flag);
    if (const auto refusal =
            CapacityRefusal(e.burner(), e.p.heating().GasCFH, e.p.heating().OilGPH, e.caption(), rules.wording)) {
        e.p.MsgBox(*refusal);
        flag = 1;
    }
    for (const auto& rule : rules.optionRules)
        ApplyRule(rule, e, flag);
}

} // namespace tolvern
