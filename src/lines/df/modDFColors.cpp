/*
 * Keeps each screen's colours as a constant table of frame and option button names, which the
 * procedures below pass with a form to the shared ApplyColors. Airflow, Controls and Housing get
 * their form from the caller, as frmHousing does in Load; Engineering is looked up in the program.
 */
#include "modDFColors.h"

#include "DFWindows.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "shell/modColors.h"

namespace tolvern::df {

namespace {

// AllBut makes the list one of exceptions: an option button added to the screen falls under the
// scheme unless named here.
const ColorScheme DFEngineering{false,
                                {{"fraMainMotor"},
                                 {"fraOptVoltage"},
                                 {"fraOptFuelType"},
                                 {"fraOptGasTrain"},
                                 {"fraOptInletGas"},
                                 {"fraOptMotorType"},
                                 {"fraInlet"},
                                 {"fraOptUnitLocation"}},
                                Options::AllBut,
                                {"optAM", "optCanada", "optFR", "optMUA", "optMtrTEFCHigh", "optSprayBooth",
                                 "optSprayBooth2Pos", "optUS", "optUnpainted", "optVAV", "optVol5753",
                                 "optWhitePaint"}};

// Listed works the other way: a new button stays outside until its name is added.
const ColorScheme AirflowColors{true,
                                {{"fraMainAir"}, {"fraMisc"}, {"fraMenu"}},
                                Options::Listed,
                                {"optFiltNo", "optFiltPerm", "optHoodNo", "optInlet", "optInletNo"}};

const ColorScheme ControlsColors{false, {{"fraMenu"}, {"fraMisc"}, {"fratb1"}}, Options::None, {}};

const ColorScheme HousingColors{false, {{"fraMisc"}, {"fraMenu"}, {"fraMainHousing"}}, Options::None, {}};

} // namespace

void SetColorDFEngineering(Program& p) {
    // Asking for the form may create it, so registration is tested first.
    if (p.forms.isRegistered(Engineering)) ApplyColors(p.form(Engineering), DFEngineering);
}

void SetColorAirflow(Form& frmAirflow) {
    ApplyColors(frmAirflow, AirflowColors);
}
void SetColorControls(Form& frmControls) {
    ApplyColors(frmControls, ControlsColors);
}
void SetColorHousing(Form& frmHousing) {
    ApplyColors(frmHousing, HousingColors);
}

} // namespace tolvern::df
