// The larger-motor lists of the indirect-fired and air-turnover Choice of Units screens: the motor sizes
// the chosen candidate may take, and the re-pricing of the line once one is chosen.
#pragma once

namespace tolvern {

class Program;

// Fills frmMain.cboLargerHP for the candidate in `slot`: its standard motor up to the largest motor the
// product database offers for its model (table MaxMotorSize).
void FillIDLargerHP(Program& p, int slot);
// Fills frmMain.cboLargerHP for the candidate in `slot`: its standard motor and the next size up.
void FillATLargerHP(Program& p, int slot);
// Prices, totals and fills the grid again through the unit line registered for the Choice of Units
// screen on show (ID or AT), so a motor chosen in the list shows in the prices.
void RepriceLargerMotor(Program& p);

} // namespace tolvern
