// The direct-fired eliminations by heating capacity and by static pressure: each strikes out the
// candidates that break its rule (a status code in the slot) and adds one reason per rule broken to the
// eliminated-models list.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Starts the list afresh, then marks "BAD BTUH" every candidate whose capacity the heating output exceeds.
void ElimDFModelsByMBH(Program& p);
// Marks "BAD" every standing candidate whose entered ESP is above its limit.
void ElimDFModelsByESP(Program& p);

} // namespace tolvern::df
