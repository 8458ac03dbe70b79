// The direct-fired Choice of Units screen: the summary of the entered conditions and the grid of the
// priced candidates, one column each, with their head rows and one row per chosen option.
#pragma once

#include "lines/shared/UnitGrid.h"

namespace tolvern::df {

// Fills frmMain's grdStaticInfo and grdXJSelect, GoodModelCount and the captions of the column buttons
// from the compacted, priced and totalled direct-fired candidates.
void FillDFGrid(Program& p);

// Appends the option rows after "Base Unit" (row 9), then the supplemental items, and returns the last
// row written.
int FillDFDetailRows(Program& p);

} // namespace tolvern::df
