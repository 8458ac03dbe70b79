// The direct-fired Engineering screen and its three rules: the heating-output label with its width rule,
// the voltage-to-motor rule and the fuel-to-gas-train rule. The rules run alike whether the user or the
// program (the selection-file reader) changes a control.
#include "frmDFEngineering.h"

#include "DFWindows.h"
#include "shell/HeatingOutput.h"
#include "shell/MotorRule.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

namespace tolvern::df {

using namespace kit;
using namespace palette;

namespace {

// A new output is one blank while either box reads 0; the widest the left column holds is 1470 wide, a
// wider one would run into the option frames.
constexpr HeatingOutputRule HeatingOutput{1470};

const MotorRule& At575 = ThreePhaseMotors;

// The controls in screen order, each frame inside the one named before it (the content panel in the
// window); the design-condition boxes are dark grey type on white, aligned right, and the heating output
// under them a bordered label that sizes itself once its caption changes.
using K = Kind;
const Element Elements[] = {
    {K::Frame, "fraMainMotor", nullptr, 0, 855, 8280, 6825},
    {K::Frame, "fraOptVoltage", "fraMainMotor", 1515, 240, 3105, 735},
    {K::Frame, "fraOptFuelType", "fraMainMotor", 1530, 1245, 2880, 525},
    {K::Frame, "fraOptInletGas", "fraMainMotor", 1530, 2040, 2865, 1800},
    {K::Frame, "fraInlet", "fraOptInletGas", 735, 15, 2085, 465},
    {K::Frame, "fraOptUnitLocation", "fraMainMotor", 1515, 3840, 2880, 690},
    {K::Frame, "Frame2", "fraMainMotor", 1500, 4545, 2880, 690},
    {K::Frame, "Frame3", "fraMainMotor", 1500, 5265, 2850, 1320},
    {K::Frame, "fraOptMotorType", "fraMainMotor", 4605, 240, 3435, 1935},
    {K::Frame, "fraOptGasTrain", "fraMainMotor", 4575, 2175, 3525, 1200},
    {K::Frame, "Frame1", "fraMainMotor", 4575, 3435, 3600, 3075},
    {K::Caption, "lblCFM", "fraMainMotor", 90, -15, 1350, 345, "CFM:", 0, 0, Tahoma(14.25)},
    {K::Caption, "lblTempRise", "fraMainMotor", 105, 675, 1350, 555, "Temp. Rise:", 0, 0, Tahoma(12)},
    {K::Caption, "lblESP", "fraMainMotor", 105, 1575, 1350, 840, "External Static Pressure:", 0, 0, Tahoma(12)},
    {K::Caption, "lblAltitude", "fraMainMotor", 90, 2760, 1350, 345, "Altitude:", 0, 0, Tahoma(14.25)},
    {K::Caption, "lblCalculated", "fraMainMotor", 105, 3495, 1350, 285, "Calculated", 0, 0, Tahoma(11.25)},
    {K::Caption, "lblBTUHHeading", "fraMainMotor", 105, 3780, 1350, 330, "BTUH:", 0, 0, Tahoma(14.25)},
    {K::Heading, "lblVoltage", "fraMainMotor", 1545, -15, 2955, 240, "Voltage:"},
    {K::Heading, "lblFuelType", "fraMainMotor", 1545, 990, 2865, 240, "Fuel Type/Heat Source:"},
    {K::Heading, "lblInletGas", "fraMainMotor", 1530, 1785, 2865, 240, "Inlet Gas Pressure:"},
    {K::Heading, "lblMotorType", "fraMainMotor", 4605, -15, 3435, 240, "Motor Type:"},
    {K::Caution, "lblMotor3ph", "fraOptMotorType", 315, 900, 3090, 420,
     "3ph motors are only available in Premium Efficiency.", 0, 0, CaptionFont},
    {K::Caution, "lblMotor1ph", "fraOptMotorType", 315, 1320, 3090, 600,
     "1ph motors are only available in Standard Efficiency.", 0, 0, CaptionFont},
    {K::Heading, "lblGasTrain", "fraOptGasTrain", 30, 0, 3465, 240, "Gas Train"},
    {K::Heading, "lblInsurance", "fraOptGasTrain", 30, 180, 3465, 240, "Insurance Requirements:"},
    {K::Caution, "lblFormerlyIRI", "fraOptGasTrain", 1635, 945, 1845, 240, "(Formerly IRI)", 0, 0, CaptionFont},
    {K::Heading, "lblReturnAir", "Frame1", 30, 0, 3540, 240, "Return Air Configuration Options:"},
    {K::Caution, "lblMUAOnly", "Frame1", 360, 2505, 3210, 540, "Lumo-05 available in MUA configuration only.", 0, 0,
     CaptionFont},
    {K::Heading, "lblUnitLocation", "fraOptUnitLocation", 15, -15, 2850, 240, "Unit Location:"},
    {K::Heading, "lblDestination", "Frame2", 15, -15, 2850, 240, "Unit Destination:"},
    {K::Heading, "lblFinish", "Frame3", 15, -15, 2820, 240, "Cabinet Finish:"},
    {K::Rule, "linVoltage", "fraMainMotor", 1545, 225, 2955, 0},
    {K::Rule, "linFuelType", "fraMainMotor", 1545, 1230, 2865, 0},
    {K::Rule, "linInletGas", "fraMainMotor", 1530, 2025, 2865, 0},
    {K::Rule, "linMotorType", "fraMainMotor", 4605, 225, 3435, 0},
    {K::Rule, "linGasTrain", "fraOptGasTrain", 30, 450, 3465, 0},
    {K::Rule, "linReturnAir", "Frame1", 30, 270, 3540, 0},
    {K::Rule, "linUnitLocation", "fraOptUnitLocation", 15, 225, 2850, 0},
    {K::Rule, "linDestination", "Frame2", 15, 225, 2850, 0},
    {K::Rule, "linFinish", "Frame3", 15, 225, 2820, 0},
    {K::Box, "txtCFM", "fraMainMotor", 75, 315, 1350, 360, "", Right | Number | Grouped, 6, Tahoma(12)},
    {K::Box, "txtTempRise", "fraMainMotor", 90, 1230, 1350, 360, "", Right | Number, 0, Tahoma(12)},
    {K::Box, "txtESP", "fraMainMotor", 75, 2415, 1350, 345, "", Right | Number, 0, Tahoma(12)},
    {K::Box, "txtAltitude", "fraMainMotor", 75, 3105, 1350, 345, "0", Right | Number | Grouped, 0, Tahoma(12)},
    {K::Box, "txtInletDFGas", "fraOptInletGas", 0, 30, 675, 435, "", Right | Number, 3, Tahoma(14.25)},
    {K::Caption, "lblBTUH", "fraMainMotor", 120, 4110, 1350, 345, "00000", Opaque | Sizing, 0, Tahoma(12), Black},
    {K::Option, "optVol2083", "fraOptVoltage", 0, 15, 1215, 225, " 208/3/60"},
    {K::Option, "optVol2301", "fraOptVoltage", 1575, 15, 1215, 225, " 230/1/60"},
    {K::Option, "optVol2303", "fraOptVoltage", 0, 240, 1215, 225, " 230/3/60"},
    {K::Option, "optVol5753", "fraOptVoltage", 1575, 255, 1215, 225, " 575/3/60"},
    {K::Option, "optVol4603", "fraOptVoltage", 0, 465, 1215, 225, " 460/3/60", Set},
    {K::Option, "optVol2081", "fraOptVoltage", 1275, 480, 1215, 225, " 208/1/60"},
    {K::Option, "optMtrODPHigh", "fraOptMotorType", 15, 15, 3375, 225, " ODP - Premium Efficiency ", Set},
    {K::Option, "optMtrTEFCHigh", "fraOptMotorType", 15, 240, 3375, 225, " TEFC - Premium Efficiency "},
    // Three-phase voltage is set at first, so only the premium motors can be chosen.
    {K::Option, "optMtrODPStd", "fraOptMotorType", 15, 465, 3375, 225, " ODP - Standard Efficiency ", Disabled},
    {K::Option, "optMtrTEFCStd", "fraOptMotorType", 15, 690, 3375, 225, " TEFC - Standard Efficiency ", Disabled},
    {K::Option, "optFuelNat", "fraOptFuelType", 0, 45, 2000, 225, " Natural Gas ", Set},
    {K::Option, "optFuelPropane", "fraOptFuelType", 0, 285, 2000, 225, " LP Gas"},
    {K::Option, "optInletWC", "fraInlet", 15, 15, 1200, 225, " W.C. ", Set},
    {K::Option, "optInletPSI", "fraInlet", 0, 240, 1200, 225, " P.S.I. "},
    {K::Option, "optInletHighReg", "fraOptInletGas", 0, 570, 2805, 255, "High Pressure Regulator"},
    {K::Option, "optInletHighRegOther", "fraOptInletGas", 0, 840, 2805, 435, "High Pressure Regulator by Others"},
    {K::Option, "optInletHighRegNo", "fraOptInletGas", 0, 1305, 2805, 435, "High Pressure Regulator Not Required", Set},
    {K::Option, "optGasTrainStd", "fraOptGasTrain", 15, 480, 3480, 225, " ANSI - Compliant", Set},
    {K::Option, "optGasTrainFM", "fraOptGasTrain", 15, 720, 3480, 225, " FM - Compliant"},
    {K::Option, "optGasTrainIRI", "fraOptGasTrain", 15, 960, 1605, 225, " XL - Compliant"},
    // The first two buttons stand a full button's height apart, so that their circles do not touch.
    {K::Option, "optMUA", "Frame1", 75, 300, 3495, 225, "Make-Up Air (MUA)", Set},
    {K::Option, "optFR", "Frame1", 75, 540, 3495, 225, "Fixed Recirculation (FR)"},
    {K::Option, "optAM", "Frame1", 75, 795, 3495, 225, "Air Management (AM)"},
    {K::Option, "optVAV", "Frame1", 75, 1125, 3495, 225, "Variable Air Volume (VAV)"},
    {K::Option, "optSprayBooth", "Frame1", 75, 1395, 3495, 435, "DRAVEX\u2122  with Profile Damper (SC)"},
    {K::Option, "optSprayBooth2Pos", "Frame1", 75, 1995, 3495, 435, "DRAVEX\u2122 with 2 Position Bypass Damper (SC2)"},
    {K::Option, "optLocateIn", "fraOptUnitLocation", 15, 240, 2805, 225, " Indoor ", Set},
    {K::Option, "optLocateOut", "fraOptUnitLocation", 15, 465, 2805, 225, " Outdoor "},
    {K::Option, "optUS", "Frame2", 15, 240, 2805, 225, " United States", Set},
    {K::Option, "optCanada", "Frame2", 15, 465, 2805, 225, " Canada"},
    {K::Option, "optUnpainted", "Frame3", 15, 240, 2790, 225, " Unpainted Galvanized", Set},
    {K::Option, "optWhitePaint", "Frame3", 15, 465, 2790, 225, " White Paint"},
};

} // namespace

frmDFEngineering::frmDFEngineering(Program& p) : Form(Engineering), p_(p) {
    // The screen's frame starts a pixel below the toolbar, where the window's own colour shows.
    setBackColor(Grey);
    Build(*this, Elements);
    // 208/1/60 comes only from a selection file that records it.
    option("optVol2081").setVisible(false);

    WireHeatingOutput(*this, HeatingOutput);
    SelectDesignConditionsOnFocus(*this);
    WireVoltageMotorRule(*this, At575);
    option("optFuelNat").Click += [this] { FuelToGasTrain(); };
    option("optFuelPropane").Click += [this] { FuelToGasTrain(); };

    AddScreenFrame(p, *this);
}

void frmDFEngineering::Load() {
    LayOutToolbar(*this, StandardToolbar);
}

void frmDFEngineering::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmDFEngineering::ApplyRules() {
    ApplySetVoltageMotorRule(*this, At575);
}

// A new fuel starts again from the standard gas train.
void frmDFEngineering::FuelToGasTrain() {
    option("optGasTrainStd").setValue(true);
}

} // namespace tolvern::df
