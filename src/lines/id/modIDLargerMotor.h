// The indirect-fired Choice of Units screen's larger-motor list: the motor sizes the chosen candidate may
// take, up to the largest the product database offers for its model.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Fills frmMain.cboLargerHP, emptied by the main window, for the candidate in `slot`: its standard motor up
// to the largest motor the product database offers for its model (table MaxMotorSize), each larger one
// only where the motor rule admits it at the voltage chosen on the engineering screen.
void FillIDLargerHP(Program& p, int slot);

} // namespace tolvern::id
