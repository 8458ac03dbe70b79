// The totals of the Vesk candidates: each one's list price and unit weight.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// Sums the prices and weights the pricing run left in slots 1 to 20 with the supplemental items into
// ListPriceItem and TotalWeightItem. The items sold once per order (network hardware and software, the
// system's remote station) stay out of the list price: the grid, the rep prices and the documents add them
// once.
void TotalVeskPrices(Program& p);

} // namespace tolvern::vesk
