/*
 * Each procedure hands its screen to the shared ApplyLayout with a constant layout held here, so a
 * frame's number or a toolbar setting is changed in these constants and not in the procedures.
 */
#include "modDFLayout.h"

#include "platform/Form.h"
#include "shell/Palette.h"
#include "shell/modLayout.h"

namespace tolvern::df {

namespace {

const ToolbarLayout LowMarkerToolbar{palette::Grey, 150, 170, -135};
const ToolbarLayout ControlsToolbar{RGB(224, 224, 224), 150, 170, -135};

const ScreenLayout Airflow{LowMarkerToolbar, {{"fraMainAir", 7500}}};
// The empty list leaves this screen with toolbar settings only.
const ScreenLayout Controls{ControlsToolbar, {}};
const ScreenLayout Housing{LowMarkerToolbar, {{"fraMainHousing", 6301}}};

} // namespace

void SetFramesAirflow(Form& frmAirflow) {
    ApplyLayout(frmAirflow, Airflow);
}
void SetFramesControls(Form& frmControls) {
    ApplyLayout(frmControls, Controls);
}
void SetFramesHousing(Form& frmHousing) {
    ApplyLayout(frmHousing, Housing);
}

} // namespace tolvern::df
