// The direct-fired selection file: its table of rows and the few steps that are not plain values, which
// SAVE writes and OPEN reads.
#pragma once

#include "jobfile/SelectionRows.h"
#include "jobfile/SelectionSteps.h"

namespace tolvern::df {

// The file's values in order, from the unit type to the remote reset kit.
SelectionRows DFSelectionRows();

// The message of the reader for the unit drive no longer sold (the motors': jobfile/SelectionSteps.h).
inline constexpr const char* VFDUnitMessage =
    "A VFD Unit was previously selected and is no longer available. The VFD Unit was deselected.";

} // namespace tolvern::df
