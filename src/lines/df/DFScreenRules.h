// The rules the direct-fired screens run beside a choice, run together on the screens as they stand: on a
// job the screens made they change nothing.
#pragma once

namespace tolvern {
class Program;
} // namespace tolvern

namespace tolvern::df {

// The voltage's motors, the horsepower lists and starter and VFD pairs, the remote's BMS pairs and lights,
// the exclusive control boxes and the double wall's insulation.
void DFScreenRules(Program& p);

} // namespace tolvern::df
