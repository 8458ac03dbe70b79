// The indirect-fired input check: what was entered on the five indirect-fired option screens, judged
// against the program's limits before a selection is made, and the heating values the selection, pricing
// and documents read.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// The largest temperature rise the check takes.
inline constexpr double MaxTempRise = 90;

// Runs every rule in its order, one message box per rule that fails. Sets `flag` to 0, or to 1 when a rule
// fails; writes OutputBTUH, InputBTUH, OilGPH, GasCFH, InletGasWC and AddedSections from this line's
// screens alone.
void CheckIDInputs(Program& p, short& flag);

// The heating values alone, with no message: the output the engineering screen shows and the burner input it
// takes (none when the label shows a single blank), oil, gas, inlet pressure and added sections, from this
// line's screens. False when the output cannot be held as a whole number (then no output is carried).
bool SetIDHeatingValues(Program& p);

} // namespace tolvern::id
