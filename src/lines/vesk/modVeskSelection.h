// The Vesk selection: every Vesk size whose airflow band holds the entered airflow, in its two gas-train
// variants (or once, for a fan section alone) with the gas-train size each needs, the static pressures of
// each candidate, its motor and brake horsepower from the fan chart, and the eliminations between them.
#pragma once

#include "selection/SelectionChart.h"

#include <span>
#include <string>
#include <string_view>

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// The selection and pricing work over candidate slots 1 to this; the eliminations and the "GOOD" test over
// the first ten, which hold every candidate (two variants of at most four sizes).
constexpr int VeskLastSlot = 20;
constexpr int VeskVisitedSlots = 10;

// The heat in one cubic foot of the fuel, natural gas or propane: the firing rate the check shows and the
// selection sizes the gas train by.
constexpr double VeskBTUHPerCFH(bool naturalGas) {
    return naturalGas ? 1000 : 650;
}

// A designation as every later step reads it: the base model ("Vesk-36") the chart rows and step ladders
// belong to, and the gas-train variant ("NP1", "NP2"; empty on a fan-only candidate).
struct VeskDesignation {
    std::string base;
    std::string variant;
};
VeskDesignation ReadVeskDesignation(std::string_view designation);

// The airflow step of a base model on the ladder of the selection and the pressure elimination, and on
// that of the static pressure and the pricing; 0 for a model that is none of the eleven sizes.
int VeskSelectionStep(std::string_view base, double cfm);
int VeskPressureStep(std::string_view base, double cfm);

// The fan chart's motor and brake HP columns by the external static pressure, 0 to 2 in. W.C.
std::span<const ChartBracket> VeskChartBrackets();

// Rewrites ModelData for the Vesk line: the candidates, the pressures and their elimination, the motor and
// brake HP, then the eliminations by options.
void MakeVeskSelection(Program& p);
// Sets the heating values: OutputBTUH and InputBTUH from the engineering screen's heating output, GasCFH
// the firing rate in cubic feet per hour and InletGasWC the inlet gas pressure; all 0 for a fan section
// alone.
void SetVeskHeatingValues(Program& p);
// Writes one slot per candidate designation from slot 1 on, and OutputBTUH, InputBTUH and GasCFH.
void FillVeskModels(Program& p);
// Writes the internal, external and total static pressure of every "GOOD" slot 1 to 20, SupplementalSP and
// AltitudeFactor. A size the fan chart lists no internal pressure for keeps its ISP and TSP empty.
void ComputeVeskStaticPressure(Program& p);

} // namespace tolvern::vesk
