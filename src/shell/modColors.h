// The colour scheme: each screen's Load turns its menu panel, main frames and most option buttons to one
// grey, so every screen shows the same plain look; the main window's also colours its two grids.
#pragma once

namespace tolvern {

class Form;
class Program;

// The main window and the DF engineering screen (created hidden when it is not loaded yet).
void SetColorMain(Program& p, Form& frmMain);
void SetColorAirflow(Form& frmAirflow);
void SetColorControls(Form& frmControls);
void SetColorHousing(Form& frmHousing);

} // namespace tolvern
