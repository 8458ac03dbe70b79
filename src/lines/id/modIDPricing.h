// The pricing run of the indirect-fired line: every candidate's base unit, motor, drives, disconnect,
// control options, burner and gas train, housing and airflow options and weights from the product
// database, into its items of ModelData.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Prices every "GOOD" candidate of slots 1 to 10 from the option screens as they stand; first clears
// items 8 to 350 of those slots, whatever their status. Changes no screen control.
void PriceIDUnits(Program& p);

} // namespace tolvern::id
