// The altitude factor every line's static pressures are corrected by: 1 at sea level, falling in a
// straight line to 0.687 at 10,000 ft.
#pragma once

#include <string>

namespace tolvern {

class Program;

// Sets AltitudeFactor from the altitude text of a line's Engineering screen (AltitudeFeet).
void SetAltitudeFactor(Program& p, const std::string& altitude);

} // namespace tolvern
