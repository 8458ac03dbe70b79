// The air-turnover selection file: its table of rows in both layouts (the current "V2.0" and the older
// "NEW"), the few steps that are not plain values, which SAVE writes and OPEN reads.
#pragma once

#include "jobfile/SelectionRows.h"

namespace tolvern::at {

// The file's values in order, from the unit type to the filter section.
SelectionRows ATSelectionRows();

} // namespace tolvern::at
