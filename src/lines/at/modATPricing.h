// The air-turnover pricing run: every "GOOD" candidate of slots 1 to 10 priced and weighed from the line's
// tables of the product database, each price divided by the rep office's divisor.
#pragma once

#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/MotorPricing.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Clears items 9 to 350 of slots 1 to 10, then prices each "GOOD" one: base unit and the motor a filter
// section needs, blower motors and disconnect, control options, burner and gas train, housing options,
// filter section and base weight.
void PriceATUnits(Program& p);

// The line's motor and control choices on its one screen, and the tables that price them.
extern const MotorBook ATMotorBook;
extern const ControlBook ATControlBook;

} // namespace tolvern::at
