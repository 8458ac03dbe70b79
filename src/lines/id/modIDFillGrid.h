// The indirect-fired Choice of Units screen: the summary of the entered conditions and the grid of the
// priced candidates, one column each, with their head rows and one row per priced part or chosen option.
#pragma once

#include "lines/shared/UnitGrid.h"

namespace tolvern::id {

// Fills frmMain's grdStaticInfo and grdXJSelect, GoodModelCount and the captions of the column buttons
// from the compacted, priced and totalled indirect-fired candidates.
void FillIDGrid(Program& p);

// Appends the rows of the priced parts and the chosen options after "Details:" (row 11), then the
// supplemental items, and returns the last row written.
int FillIDDetailRows(Program& p, FlexGrid& units);

} // namespace tolvern::id
