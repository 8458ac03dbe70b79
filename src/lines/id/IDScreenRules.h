// The rules the indirect-fired screens' clicks run beside a choice, run on the screens as they stand: an
// opened job they would change holds a value no user could have left beside its other choices.
#pragma once

namespace tolvern {
class Program;
} // namespace tolvern

namespace tolvern::id {

// The voltage's motor rule, the fuel's burner and inlet rule, the filter's extra-set rule, the exhaust-fan
// interlocks and the curb's sub-options. The sequence of operations needs no second run: the file cannot
// hold what its rule would change (the standard sequence's text).
void IDScreenRules(Program& p);

} // namespace tolvern::id
