// The rules the indirect-fired screens' clicks run beside a choice, run on the screens as they stand: an
// opened job they would change holds a value no user could have left beside its other choices.
#pragma once

namespace tolvern {
class Program;
} // namespace tolvern

namespace tolvern::id {

// The voltage's motor rule, the fuel's burner and inlet rule and the filter's extra-set rule. The other
// rules of the screens need no second run: the reader sets their choices as clicks, after the values they
// govern (the interlocks, the curb and its details), or the file cannot hold what they would change (the
// standard sequence's text).
void IDScreenRules(Program& p);

} // namespace tolvern::id
