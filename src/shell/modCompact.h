// The candidate table and the column choice of the Choice of Units screen: the compaction that moves the
// "GOOD" candidates to the front, and the column buttons of the main window.
#pragma once

namespace tolvern {

class Program;

// Moves the slots whose status (item 2) is exactly "GOOD" to slots 1, 2, ... in their order, every item
// with them; every other slot, slot 0 included, ends Empty.
void CompactModelData(Program& p);

// Unchecks the main window's column buttons optSelect(1) to optSelect(10); SelectedSlot keeps its value.
void ClearSlotChoice(Program& p);

// The index (1 to 10) of the checked column button of the main window, 0 when none is checked.
int CheckedSlot(Program& p);

} // namespace tolvern
