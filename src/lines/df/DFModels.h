// The direct-fired (Lumo) models as the selection and its eliminations know them: the airflow band each
// serves, its internal static pressure and the drops its accessories add, its heating capacity, and the
// airflow steps of its rows in the selection chart.
#pragma once

#include "program/ModelItems.h"
#include "selection/SelectionChart.h"

#include <span>
#include <string_view>
#include <vector>

namespace tolvern::df {

// The direct-fired selection and its eliminations work over candidate slots 1 to this.
constexpr int DFLastSlot = GridColumns;

struct DFModel {
    std::string_view name;
    double lowCFM, highCFM;       // the airflow band, both ends included
    double baseISP;               // internal static pressure of the bare unit, in. W.C.
    double dropThreshold;         // the drops below take their low value up to this airflow, the high one above
    double filterLow, filterHigh; // filter section
    double hoodLow, hoodHigh;     // inlet hood with permanent filters
    int maxMBH;                   // the largest heating output, in thousands of BTU/h
    std::vector<int> steps;       // the chart's airflow steps, rising
};

// The models in the order they take the candidate slots.
std::span<const DFModel> DFModels();
// The model of that designation; nullptr for any other text.
const DFModel* FindDFModel(std::string_view name);

// The selection chart's motor HP columns by external static pressure; the last serves every pressure above
// 0.75 (the static-pressure elimination has struck out those above 1).
std::span<const ChartBracket> DFChartBrackets();

} // namespace tolvern::df
