// The direct-fired input check: what was entered on the five direct-fired option screens, judged against
// the program's limits before a selection is made, and the heating values the selection and pricing read.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// The largest temperature rise the check takes.
inline constexpr double MaxTempRise = 100;

// Runs every rule in its order, one message box per rule that fails or warns. Sets `flag` to 0, or to 1
// when a rule fails (a warning leaves it alone); writes OutputBTUH, GasCFH and InletGasWC.
void CheckDFInputs(Program& p, short& flag);

// Works OutputBTUH, GasCFH and InletGasWC out from the direct-fired screens alone, as the check writes them;
// false when the output shown cannot be held as a whole number of BTU/h (it then counts as 0).
bool SetDFHeatingValues(Program& p);

} // namespace tolvern::df
