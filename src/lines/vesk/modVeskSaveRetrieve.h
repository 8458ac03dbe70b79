// The Vesk selection file: its table of rows and the steps that are not plain values, the writer behind
// SAVE and the reader behind OPEN.
#pragma once

#include "order/SelectionRows.h"

#include <filesystem>

namespace tolvern {

class Program;

// The file's values in order, from the unit type to the curb details.
SelectionRows VeskSelectionRows();

// Writes the five Vesk screens, the supplemental items, the price fields, the order data and the checked
// column to `path` (through a temporary file). Throws when it cannot, naming the file or the field; the
// file saved there before then stays whole.
void SaveVeskSelection(Program& p, const std::filesystem::path& path);

// Reads `path` whole before anything changes: a file that does not read throws SelectionFileError naming
// the file and the line, and the screens stay as they were. Then loads the Vesk screens afresh, sets their
// controls in the file's order as the user's choices would (the sections the file names applied to the
// engineering screen before its values), puts SavedModelSlot back and runs the selection, the
// compaction, the prices and the totals.
void OpenVeskSelection(Program& p, const std::filesystem::path& path);

} // namespace tolvern
