// The indirect-fired eliminations: by heating capacity, by the operating envelope of the fan (total static
// pressure against airflow), and by motor, voltage and filter. Each strikes out the candidates that break
// its rules (a status code in the slot) and adds one reason per rule broken to the eliminated-models list.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Starts the list afresh, then marks "BAD BTUH" every slot whose model's heating range does not hold the
// heating output.
void ElimIDModelsByMBH(Program& p);
// Marks "BAD" every standing candidate whose total static pressure lies outside its fan's envelope at the
// entered airflow, one line per limit broken.
void ElimIDModelsByTSP(Program& p);
// Marks every slot whose motor, voltage, filter and airflow are not built together, or whose brake
// horsepower no motor serves.
void ElimIDModelsByMotor(Program& p);

} // namespace tolvern::id
