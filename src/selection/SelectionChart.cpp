/*
 * Looks up chart rows by airflow and columns by pressure, taking the first limit that is high
 * enough.
 */
#include "selection/SelectionChart.h"

namespace tolvern {

int ChartStep(std::span<const int> steps, double cfm) {
    for (int step : steps)
        if (step >= cfm) return step;
    return steps.empty() ? 0 : steps.back();
}

const ChartBracket* FindBracket(std::span<const ChartBracket> brackets, double pressure) {
    // Written as a negation so that NaN is refused too.
    if (!(pressure >= 0)) return nullptr;
    for (const ChartBracket& b : brackets)
        if (pressure <= b.upTo) return &b;
    return nullptr;
}

} // namespace tolvern
