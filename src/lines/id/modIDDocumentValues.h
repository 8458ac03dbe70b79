// The indirect-fired unit's arrangement code and voltage text as the ID screens show them: the worksheet,
// the submittal and the quotation letter print them.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

class Program;
struct LineSlot;

} // namespace tolvern

namespace tolvern::id {

// The arrangement chosen on frmIDConfiguration ("HBL", "HHL", "HTL", "VB", "VBL", "VBR", "VT", "VTL", "VTR");
// a horizontal one with "Opposite Hand Controls" checked ends in "R" ("HBR", "HHR", "HTR"). Empty for none.
Variant GetIDArrangement(Program& p);

// The supply voltage chosen on frmIDEngineering ("208/1/60" .. "575/3/60"), Empty for none.
Variant GetIDVoltageText(Program& p);

// Whether the unit has adjustable drives: standard with its motor up to the standard size, else
// when chosen on frmIDEngineering.
bool IDAdjustableDrives(const LineSlot& u);

// Whether the unit's disconnect is mounted: chosen so, and its motor small enough for a mounted
// one. A larger motor's disconnect ships loose, as it is priced.
bool IDDisconnectMounted(const LineSlot& u);

} // namespace tolvern::id
