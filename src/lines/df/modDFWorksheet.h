// The priced direct-fired worksheet of the chosen column, and the two readers of the DF screens that the
// DF documents share.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Builds the worksheet from the screens and ModelData, writes it and opens it (PRINT WKSHEET).
void PrintDFWorksheet(Program& p, int slot);

// The arrangement code of the Arrangement screen ("HBL", "HHL", "HTL", "VT", "VTL", "VTR"), Empty for none.
Variant GetDFArrangement(Program& p);
// The supply voltage text of the Engineering screen ("208/1/60" .. "575/3/60"), Empty for none.
Variant GetDFVoltageText(Program& p);

} // namespace tolvern::df
