// What every line's selection does alike to the candidate table: its start (the column buttons hidden, the
// table erased, the line's candidates written and those its heating capacity rules out struck out), and the
// total static pressure of a candidate.
#pragma once

#include <string>

namespace tolvern {

class Program;

// Hides the ten column buttons optSelect(1) to optSelect(10) (the grid fill shows its candidates' again),
// erases every slot of ModelData, then runs the line's `fillModels` and `eliminateByCapacity`.
void StartSelection(Program& p, void (*fillModels)(Program&), void (*eliminateByCapacity)(Program&));

// A candidate's total static pressure: its internal one, the external `esp` entered and the supplemental
// items' added pressures (into SupplementalSP), over the air's density at the `altitude` text (into
// AltitudeFactor).
double TotalStaticPressure(Program& p, double isp, double esp, const std::string& altitude);

} // namespace tolvern
