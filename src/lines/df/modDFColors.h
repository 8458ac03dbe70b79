// The direct-fired screens' colour schemes: what each screen's Load turns grey, and the engineering
// screen's, which the main window's colour procedure applies (created hidden when not loaded yet).
#pragma once

namespace tolvern {

class Form;
class Program;

} // namespace tolvern

namespace tolvern::df {

void SetColorDFEngineering(Program& p);
void SetColorAirflow(Form& frmAirflow);
void SetColorControls(Form& frmControls);
void SetColorHousing(Form& frmHousing);

} // namespace tolvern::df
