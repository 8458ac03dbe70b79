// The air-turnover totals: the list price and the weight of one unit of every candidate.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Writes ListPriceItem and TotalWeightItem of slots 1 to 10 from the priced items and the supplemental
// items; a slot that is not "GOOD" ends with 0 in both.
void TotalATPrices(Program& p);

} // namespace tolvern::at
