// The unpriced submittal of an indirect-fired unit: the cover, the data sheet, the standard construction,
// the selected options and accessories and the important notes, written as "TolvernSubmittal.pdf" and opened.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Builds the submittal of column `slot`, the one checked on the Choice of Units screen, from the screens as they stand.
// Sets an empty altitude box to "0".
void PrintIDSubmittal(Program& p, int slot);

} // namespace tolvern::id
