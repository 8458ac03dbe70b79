// The air-turnover Choice of Units screen's larger-motor list: the candidate's standard motor and the next
// size up.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Fills frmMain.cboLargerHP, emptied by the main window, for the candidate in `slot`: its standard motor and
// the next size up.
void FillATLargerHP(Program& p, int slot);

} // namespace tolvern::at
