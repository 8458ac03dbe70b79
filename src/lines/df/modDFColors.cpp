#include "lines/df/modDFColors.h"

#include "platform/Form.h"
#include "program/Program.h"
#include "shell/modColors.h"

namespace tolvern::df {

namespace {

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

const ColorScheme Airflow{true,
                          {{"fraMainAir"}, {"fraMisc"}, {"fraMenu"}},
                          Options::Listed,
                          {"optFiltNo", "optFiltPerm", "optHoodNo", "optInlet", "optInletNo"}};

const ColorScheme Controls{false, {{"fraMenu"}, {"fraMisc"}, {"fratb1"}}, Options::None, {}};

const ColorScheme Housing{false, {{"fraMisc"}, {"fraMenu"}, {"fraMainHousing"}}, Options::None, {}};

} // namespace

void SetColorDFEngineering(Program& p) {
    if (p.forms.isRegistered("frmDFEngineering")) ApplyColors(p.form("frmDFEngineering"), DFEngineering);
}

void SetColorAirflow(Form& frmAirflow) {
    ApplyColors(frmAirflow, Airflow);
}
void SetColorControls(Form& frmControls) {
    ApplyColors(frmControls, Controls);
}
void SetColorHousing(Form& frmHousing) {
    ApplyColors(frmHousing, Housing);
}

} // namespace tolvern::df
