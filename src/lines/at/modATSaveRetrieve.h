// The air-turnover selection file: its table of rows in both layouts (the current "V2.0" and the older
// "NEW"), the few steps that are not plain values, the writer behind SAVE and the reader behind OPEN.
#pragma once

#include "order/SelectionRows.h"

#include <filesystem>

namespace tolvern {

class Program;

// The file's values in order, from the unit type to the filter section.
SelectionRows ATSelectionRows();

// Writes the air-turnover screen, the rep price fields, the order data, the supplemental items, the checked
// column and the larger motor to `path` in the current layout (through a temporary file). Throws when it
// cannot, naming the file or the field; the file saved there before then stays whole.
void SaveATSelection(Program& p, const std::filesystem::path& path);

// Reads `path`, of either layout, whole before anything changes: a file that does not read throws
// SelectionFileError naming the file and the line, and the screens stay as they were. Then sets the
// screens' controls in the file's order as the user's choices would, the heating values from the output
// read, SavedModelSlot and SavedLargerHP, starts a fresh list of eliminations and runs the line's
// selection, compaction, prices and totals.
void OpenATSelection(Program& p, const std::filesystem::path& path);

} // namespace tolvern
