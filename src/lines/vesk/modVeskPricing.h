// The pricing run of the Vesk line: every candidate's horsepower at its CFM step and every price of the
// unit from the product database (base unit, motor and kit, burner, wiring, code option, gas train,
// housing, airflow and control options), into its items of ModelData.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// Prices every "GOOD" candidate of slots 1 to 20 from the Vesk screens as they stand; clears no item
// first, since the selection empties ModelData before every run. Sets VeskFilterSection and VeskMixBox
// from the airflow screen, the heating values and GasCFH (the burner step), and sets ODP premium efficiency
// on the engineering screen when a unit with a fan section has no motor type.
void PriceVeskUnits(Program& p);

// The housing options of every "GOOD" candidate: curb, platforms, fan options, paint, legs, stand or base,
// insulation, exhaust mode, ladder, coil cabinet, vibration isolation and the evaporative section.
void PriceVeskHousingOptions(Program& p);

// The control options of every "GOOD" candidate: regulator, single options, control package and the HV
// damper adder; sets VeskHVDamperAdded.
void PriceVeskControlOptions(Program& p);

} // namespace tolvern::vesk
