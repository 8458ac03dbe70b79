// The direct-fired eliminations by options: the last step of a direct-fired selection. It prices the
// candidates, then strikes out every one that cannot carry what the option screens ask for, each with
// its status code and a reason line in the list of eliminations.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Runs the line's pricing on slots 1 to 10 as they stand, then applies the option rules to every slot
// that holds a model; sets InletGasWC from the Engineering screen (P.S.I. at 27.584 inches W.C.).
void ElimDFModelsByOptions(Program& p);

} // namespace tolvern::df
