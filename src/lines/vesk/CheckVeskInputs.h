// The Vesk input check: what was entered on the five Vesk option screens, judged against the program's
// limits and the cabinet configuration's rules before a selection is made, and the heating values it reads.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// The largest temperature rises the check takes, of natural gas (the larger) and of propane.
inline constexpr double MaxRiseNatural = 110;
inline constexpr double MaxRisePropane = 100;

// Runs every rule in its order, one message box per rule that fails. Sets `flag` to 0, or to 1 when a rule
// fails; writes OutputBTUH, GasCFH and InletGasWC from the Vesk screens alone.
void CheckVeskInputs(Program& p, short& flag);

} // namespace tolvern::vesk
