// How the selections read their charts: the airflow step of a model's rows, and the column of a static
// pressure bracket.
#pragma once

#include <span>

namespace tolvern {

// The chart row a model is read from for an airflow: the first of its rising `steps` not below `cfm`, or
// the last step above them all; 0 for a model without steps.
int ChartStep(std::span<const int> steps, double cfm);

// One bracket of a chart's static-pressure columns: a pressure above the bracket before (the first takes
// exactly 0) and up to `upTo` is read from `hpColumn`, and, where the chart has one, `bhpColumn`.
struct ChartBracket {
    double upTo;
    const char* hpColumn;
    const char* bhpColumn = nullptr;
};

// The bracket a pressure falls in; nullptr for one below 0 or above the last bracket, which no column serves.
const ChartBracket* FindBracket(std::span<const ChartBracket> brackets, double pressure);

} // namespace tolvern
