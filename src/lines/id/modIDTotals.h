// The totals of the indirect-fired candidates: each one's list price and unit weight.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Sums the prices and weights the pricing run left in slots 1 to 10 with the supplemental items into
// ListPriceItem and TotalWeightItem; a slot that is not "GOOD" ends with 0 in both.
void TotalIDPrices(Program& p);

} // namespace tolvern::id
