// The air-turnover Choice of Units screen: the summary of the entered conditions and the grid of the priced
// candidates, one column each, with their head rows, a row per chosen option and one per supplemental item.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Fills frmMain's grdStaticInfo and grdXJSelect, GoodModelCount and the captions of the column buttons
// from the compacted, priced and totalled air-turnover candidates.
void FillATGrid(Program& p);

} // namespace tolvern::at
