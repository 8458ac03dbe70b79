// The altitude factor every line's static pressures are corrected by: 1 at sea level, falling in a
// straight line to 0.687 at 10,000 ft.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

class Program;

// Sets AltitudeFactor from the altitude text of a line's Engineering screen, in feet (its leading number).
void SetAltitudeFactor(Program& p, const Variant& altitude);

} // namespace tolvern
