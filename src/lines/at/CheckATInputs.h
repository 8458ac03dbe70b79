// The air-turnover input check: what was entered on the air-turnover screen, judged against the program's
// limits before a selection is made, and the heating values the selection, eliminations and pricing read.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// The largest temperature rise the check takes.
inline constexpr double MaxTempRise = 50;

// Runs every rule in its order, one message box per rule that fails. Sets `flag` to 0, or to 1 when a rule
// fails; writes OutputBTUH, InputBTUH, OilGPH, GasCFH and InletGasWC from the air-turnover screen alone.
void CheckATInputs(Program& p, short& flag);

// The heating values alone, with no message: the output the air-turnover screen shows and the burner input
// it takes (none when the label shows a single blank), oil, gas and inlet pressure. False when the output
// cannot be held as a whole number (then no output is carried).
bool SetATHeatingValues(Program& p);

} // namespace tolvern::at
