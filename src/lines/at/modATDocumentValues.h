// What the air-turnover documents read of the AT screen and the candidate alike: the supply voltage and the
// number of blower motors.
#pragma once

#include "platform/Variant.h"

#include <string>

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// The supply voltage chosen on frmAT ("208/1/60" .. "575/3/60"); Empty for the Other voltage or none.
Variant GetATVoltageText(Program& p);

// The number of blower motors of a model: the first digit of its size, 2 of "Tarvo-236"; 1 when the size
// does not start with one.
int ATBlowerMotors(const std::string& model);

} // namespace tolvern::at
