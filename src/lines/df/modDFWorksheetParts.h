// The stretches of the direct-fired worksheet, in the order it draws them, over the column it prints.
#pragma once

#include "documents/Document.h"
#include "program/LineSlot.h"

namespace tolvern::df {

// Page 1 below the header: the key performance parameters.
void DrawDFKeyPerformance(Document& d, const LineSlot& s);
// Page 2 on: the unit, airflow, exhaust, housing and gas-train items; then the control items.
void PrintDFUnitItems(Document& d, const LineSlot& s);
void PrintDFControlItems(Document& d, const LineSlot& s);

} // namespace tolvern::df
