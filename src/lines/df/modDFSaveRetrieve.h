// The direct-fired selection file: its table of rows and the few steps that are not plain values, the
// writer behind SAVE and the reader behind OPEN.
#pragma once

#include "order/SelectionRows.h"
#include "order/SelectionSteps.h"

#include <filesystem>

namespace tolvern {

class Program;

// The file's values in order, from the unit type to the remote reset kit.
SelectionRows DFSelectionRows();

// Writes the screens, the rep price fields, the order data, the supplemental items and the checked column
// to `path` (through a temporary file). Throws when it cannot, naming the file or the field; the file
// saved there before then stays whole.
void SaveDFSelection(Program& p, const std::filesystem::path& path);

// Reads `path` whole before anything changes: a file that does not read throws SelectionFileError naming
// the file and the line, and the screens stay as they were. Then sets the screens' controls in the file's
// order as the user's choices would, puts SavedModelSlot back, starts a fresh list of eliminations and
// runs the selection, the compaction, the prices and the totals.
void OpenDFSelection(Program& p, const std::filesystem::path& path);

// The message of the reader for the unit drive no longer sold (the motors': order/SelectionSteps.h).
inline constexpr const char* VFDUnitMessage =
    "A VFD Unit was previously selected and is no longer available. The VFD Unit was deselected.";

} // namespace tolvern
