// The air-turnover selection: every Tarvo model, heat module and blower motor whose airflow band holds the
// entered airflow, from the line's fixed candidate table, with the eliminations that strike out the ones
// that do not fit and the static pressure the supplemental items add.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// The air-turnover selection, its eliminations and the "GOOD" test work over candidate slots 1 to this.
constexpr int ATLastSlot = 20;

// Rewrites ModelData for the air-turnover line and sets SupplementalSP.
void MakeATSelection(Program& p);
// Writes one candidate slot, from slot 1 on, for each band of the candidate table that holds the airflow.
void FillATModels(Program& p);

} // namespace tolvern::at
