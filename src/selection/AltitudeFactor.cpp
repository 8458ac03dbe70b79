#include "selection/AltitudeFactor.h"

#include "program/Program.h"

namespace tolvern {

void SetAltitudeFactor(Program& p, const Variant& altitude) {
    p.AltitudeFactor = 1 + altitude.toDouble() * (0.687 - 1) / 10000;
}

} // namespace tolvern
