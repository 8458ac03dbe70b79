// The stretches of the direct-fired worksheet, in the order it draws them, over the column it prints.
#pragma once

#include "program/LineSlot.h"

namespace tolvern {

namespace df {

// Page 1 below the header: the key performance parameters.
void DrawDFKeyPerformance(const LineSlot& s);
// Page 2 on: the unit, airflow, exhaust, housing and gas-train items; then the control items.
void PrintDFUnitItems(const LineSlot& s);
void PrintDFControlItems(const LineSlot& s);

} // namespace df
} // namespace tolvern
