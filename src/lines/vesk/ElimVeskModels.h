// The Vesk eliminations: the burner candidates whose external static pressure is above what their gas
// train allows at the airflow, then the candidates that do not go with the chosen voltage, motor kit, gas
// train code, hood, evaporative section, coil cabinet, pressure or motor.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// Works out the static pressures, starts the list of eliminations afresh, and strikes out ("BAD") the
// candidates over their pressure limit, below any pressure the fan chart has a column for, or without the
// chart's internal pressure.
void ElimVeskModelsByESP(Program& p);
// Strikes out the candidates that break a rule of the options, each rule with its own code and line.
void ElimVeskModelsByOptions(Program& p);

} // namespace tolvern::vesk
