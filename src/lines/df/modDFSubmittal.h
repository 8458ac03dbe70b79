// The unpriced submittal of a direct-fired unit: the cover, the data sheet, the standard construction, the
// selected options and accessories and the important notes, written as "TolvernSubmittal.pdf" and opened.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Builds the submittal of column `slot`, the one checked on the Choice of Units screen, from the screens as they stand.
void PrintDFSubmittal(Program& p, int slot);

} // namespace tolvern::df
