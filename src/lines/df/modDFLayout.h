// The direct-fired screens' layout procedures: the toolbar, the menu panel and the main frames of the
// airflow, controls and housing screens, applied when each loads.
#pragma once

namespace tolvern {

class Form;

} // namespace tolvern

namespace tolvern::df {

void SetFramesAirflow(Form& frmAirflow);
void SetFramesControls(Form& frmControls);
void SetFramesHousing(Form& frmHousing);

} // namespace tolvern::df
