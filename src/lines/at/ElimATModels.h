// The air-turnover eliminations: a single-phase supply with a 10 HP blower, an airflow past what the chosen
// filter section passes, and a heat output outside the candidate's heat module. Each broken rule writes its
// code into the slot and adds one reason line to the eliminated-models list.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Judges slots 1 to 20 by every rule in turn; a slot that breaks several keeps the last code.
void ElimATModels(Program& p);

} // namespace tolvern::at
