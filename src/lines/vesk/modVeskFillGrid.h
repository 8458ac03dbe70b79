// The Vesk Choice of Units screen: the summary of the entered conditions and the grid of the priced
// candidates, one column each, with their head rows and one row per priced part or chosen option.
#pragma once

#include "lines/shared/UnitGrid.h"

namespace tolvern::vesk {

// Fills frmMain's grdStaticInfo and grdXJSelect, GoodModelCount and the captions of the column buttons
// from the compacted, priced and totalled Vesk candidates of slots 1 to 10.
void FillVeskGrid(Program& p);

// Appends the rows of the chosen options after "Base Unit" (row 10), then the supplemental items, and
// returns the last row written.
int FillVeskDetailRows(Program& p, FlexGrid& units);

} // namespace tolvern::vesk
