/*
 * Holds the fixed table of direct-fired models and the chart brackets, and hands both out as
 * read-only views. The airflow bands overlap, as with 7000 to 10000 in both Lumo-10 and Lumo-10B,
 * so an airflow alone need not settle the model.
 */
#include "DFModels.h"

#include <limits>

namespace tolvern::df {

namespace {

// Includes `last` only when whole steps reach it: 25000 to 40000 by 2500 gives seven values.
// Lumo-20 ends with a step of 3000 after steps of 2000, so its list is written out. `by` must be
// positive or the loop would not end.
std::vector<int> Steps(int first, int last, int by) {
    std::vector<int> steps;
    for (int cfm = first; cfm <= last; cfm += by)
        steps.push_back(cfm);
    return steps;
}

// clang-format off
const std::vector<DFModel> Models = {
    // name        band            ISP   T       filter       hood         MBH   chart steps
    {"Lumo-05",  1000,  4000,  1,    2000,  0.25, 0.5,  0.25, 0.4, 400,  Steps(1000, 4000, 1000)},
    {"Lumo-10",  4000,  10000, 1,    6000,  0.25, 0.5,  0.25, 0.4, 756,  Steps(4000, 10000, 1000)},
    {"Lumo-10B", 7000,  14000, 1,    10000, 0.25, 0.5,  0.25, 0.4, 1500, Steps(7000, 14000, 1000)},
    {"Lumo-20",  12000, 25000, 1.25, 16000, 0.25, 0.5,  0.25, 0.4, 2700, {12000, 14000, 16000, 18000, 20000, 22000, 25000}},
    {"Lumo-30",  25000, 40000, 1,    30000, 0.75, 0.85, 0.35, 0.4, 4100, Steps(25000, 40000, 2500)},
    {"Lumo-40",  35000, 47500, 1.1,  40000, 0.25, 0.5,  0.25, 0.4, 5130, Steps(35000, 47500, 2500)},
    {"Lumo-50",  45000, 60000, 1.2,  50000, 0.25, 0.5,  0.25, 0.4, 6480, Steps(45000, 60000, 2500)},
};
// clang-format on

} // namespace

std::span<const DFModel> DFModels() {
    return Models;
}

// Matches the whole name exactly, so "Lumo-10" does not find "Lumo-10B"; an unknown name gives
// null, which callers must check.
const DFModel* FindDFModel(std::string_view name) {
    for (const DFModel& m : Models)
        if (m.name == name) return &m;
    return nullptr;
}

// The bounds rise and the last is infinite, so no finite value lies beyond the table. The array is
// static because the returned span only points at it.
std::span<const ChartBracket> DFChartBrackets() {
    static const ChartBracket Brackets[] = {
        {0, "TSP0"}, {0.25, "TSP25"}, {0.5, "TSP5"}, {0.75, "TSP75"}, {std::numeric_limits<double>::infinity(), "TSP1"},
    };
    return Brackets;
}

} // namespace tolvern::df
