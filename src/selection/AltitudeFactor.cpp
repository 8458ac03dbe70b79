/*
 * Stores the factor on the Program: an altitude of 5,000 ft gives 0.8435.
 */
#include "selection/AltitudeFactor.h"

#include "program/Program.h"
#include "selection/EntryReadings.h"

namespace tolvern {

void SetAltitudeFactor(Program& p, const std::string& altitude) {
    p.AltitudeFactor = 1 + AltitudeFeet(altitude) * (0.687 - 1) / 10000;
}

} // namespace tolvern
