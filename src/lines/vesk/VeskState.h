// The values the Vesk line keeps beside its screens: the sections its screens show, the kind of the airflow
// screen's filter-section choice, and the last pricing's HV damper adder.
#pragma once

#include "program/UnitLine.h"

#include <string>

namespace tolvern::vesk {

struct VeskState : LineStateOf<VeskState> {
    // "BOTH", "BURNER" or "FAN": the sections the Vesk screens stand for.
    std::string VeskSections;
    // Which kind of section the Vesk airflow screen's filter-section choice is: an OA filter section, a mix box.
    bool VeskFilterSection = false, VeskMixBox = false;
    // Whether the last Vesk pricing gave one candidate the HV damper adder; the grid shows its row then.
    bool VeskHVDamperAdded = false;
};

} // namespace tolvern::vesk
