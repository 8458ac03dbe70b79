// The value the indirect-fired line keeps beside its screens: how many sections the chosen options add to
// the burner/blower section, which the section prices and the curb and platform weights count.
#pragma once

#include "program/UnitLine.h"

namespace tolvern::id {

struct IDState : LineStateOf<IDState> {
    // Set by the input check from this line's screens alone.
    int AddedSections = 0;
};

} // namespace tolvern::id
