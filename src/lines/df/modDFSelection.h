// The direct-fired selection: the Lumo models whose airflow band holds the entered airflow, each with
// its static pressures and its blower motor HP from the selection chart, and the eliminations that
// strike out the ones that do not fit.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Rewrites ModelData for the direct-fired line and sets SupplementalSP and AltitudeFactor.
void MakeDFSelection(Program& p);
// Writes one candidate slot, from slot 1 on, for each model whose band holds the entered airflow.
void FillDFModels(Program& p);

} // namespace tolvern::df
