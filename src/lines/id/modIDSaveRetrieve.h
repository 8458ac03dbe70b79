// The indirect-fired selection file: its table of rows in both layouts (the current "V2.0" and the older
// "NEW"), the few steps that are not plain values, which SAVE writes and OPEN reads.
#pragma once

#include "jobfile/SelectionRows.h"

namespace tolvern::id {

// The file's values in order, from the unit type to the opposite hand.
SelectionRows IDSelectionRows();

} // namespace tolvern::id
