// The unpriced submittal of a direct-fired unit: the cover, the data sheet, the standard construction, the
// selected options and accessories and the important notes, written as "TolvernSubmittal.pdf" and opened.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

class Program;

// Builds the submittal of the checked column of the Choice of Units screen from the screens as they stand.
void PrintDFSubmittal(Program& p);

// The arrangement code of the Arrangement screen ("HBL", "HHL", "HTL", "VT", "VTL", "VTR"), Empty when no
// button is set.
Variant GetDFArrangement(Program& p);
// The supply voltage of the Engineering screen ("208/1/60" .. "575/3/60"), Empty when no button is set.
Variant GetDFVoltageText(Program& p);

} // namespace tolvern
