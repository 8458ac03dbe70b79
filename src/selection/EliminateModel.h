// How every line's eliminations strike a candidate out: a status code in its slot and one reason line in
// the eliminated-models list.
#pragma once

#include <string>

namespace tolvern {

class Program;

// Sets the slot's StatusItem to `status` and adds the line `prefix`, the designation, `reason`, and two
// line breaks to the list.
void EliminateModel(Program& p, int slot, const char* status, const std::string& reason, const char* prefix = "Model ");

// The reason a model does not fit when its chart lists no `what` ("motor HP") at the airflow `step`.
std::string ChartMissReason(const char* what, int step);

// The reason a heat output of `mbh` thousand BTU/h breaks a model's firing range of `lowMBH` to `highMBH`.
std::string MBHReason(double mbh, int lowMBH, int highMBH);

} // namespace tolvern
