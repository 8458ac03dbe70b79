// The Vesk selection file: its table of rows and the steps that are not plain values, which SAVE writes and
// OPEN reads.
#pragma once

#include "jobfile/SelectionRows.h"

namespace tolvern::vesk {

// The file's values in order, from the unit type to the curb details. Reading them loads the Vesk screens
// afresh and applies the sections the file names to the engineering screen before its values.
SelectionRows VeskSelectionRows();

} // namespace tolvern::vesk
