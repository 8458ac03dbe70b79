// The pricing run of the direct-fired line: every candidate's base unit, motor, drive, finish, gas
// manifold, option prices and weights from the product database, into its items of ModelData.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

// Prices every "GOOD" candidate of slots 1 to 10 from the option screens as they stand; first clears
// items 8 to 425 of those slots, whatever their status.
void PriceDFUnits(Program& p);

} // namespace tolvern::df
