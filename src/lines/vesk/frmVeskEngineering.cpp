// The Vesk Engineering screen and its rules: the heating output, the premium motors of the three-phase
// voltages, the consult-factory voltage 575/3/60 with only its standard ODP motor, and the variable
// frequency drive that only a make-up air cabinet takes, whichever of the two is chosen last. Its cabinet
// configuration also clears what the other Vesk screens hold that it refuses. The rules run alike whether
// the user, the navigator's section arrangement or the selection-file reader sets a control.
#include "frmVeskEngineering.h"

#include "VeskOptionRules.h"
#include "VeskWindows.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"
#include "shell/MotorRule.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::vesk {

using namespace kit;
using namespace palette;

namespace {

// A wider output than the left column holds shows the reset.
constexpr HeatingOutputRule HeatingOutput{1470};

const Font EntryFont = Tahoma(12);
const Font LargeFont = Tahoma(14.25);
constexpr int Row = 225;
constexpr int MiddleColumn = 1515, RightColumn = 4605;

// Entries on the left; Voltage, Fuel, Inlet Gas Pressure, Unit Location and Cabinet Configuration in the
// middle; Motor Type, Motor Kit Adds, the power monitor, Gas Train and the burner code on the right. The
// main panel stands clear of the toolbar's lower edge.
using K = Kind;
// clang-format off
const Element Elements[] = {
    {K::Frame, "fraMainMotor", nullptr, 15, 840, 8190, 6480},
    {K::Caption, "lblCFM", "fraMainMotor", 90, 15, 1350, 300, "CFM:", 0, 0, LargeFont, {}, 1},
    {K::Box, "txtCFM", "fraMainMotor", 75, 315, 1350, 360, "", Right | Number | Grouped, 6, EntryFont},
    {K::Caption, "lblTempRise", "fraMainMotor", 105, 675, 1350, 555, "Temp. Rise:", 0, 0, EntryFont, {}, 0},
    {K::Box, "txtTempRise", "fraMainMotor", 90, 1230, 1350, 360, "", Right | Number, 0, EntryFont},
    {K::Caption, "lblESP", "fraMainMotor", 105, 1590, 1320, 825, "External Static Pressure:", 0, 0, EntryFont, {}, 3},
    {K::Box, "txtESP", "fraMainMotor", 75, 2415, 1350, 345, "", Right | Number, 0, EntryFont},
    {K::Caption, "lblCFM", "fraMainMotor", 90, 2760, 1350, 345, "Altitude:", 0, 0, LargeFont, {}, 0},
    {K::Box, "txtAltitude", "fraMainMotor", 75, 3105, 1350, 345, "0", Right | Number | Grouped, 0, EntryFont},
    {K::Caption, "lbESP", "fraMainMotor", 105, 3495, 1350, 285, "Calculated", 0, 0, Tahoma(11.25), {}, 1},
    {K::Caption, "lblCFM", "fraMainMotor", 105, 3780, 1350, 330, "BTUH:", 0, 0, LargeFont, {}, 3},
    {K::Caption, "lblBTUH", "fraMainMotor", 120, 4110, 1350, 345, "00000", Opaque | Sizing, 0, EntryFont, Black},
    {K::Caption, "lblHelpEngineer", "fraMainMotor", 105, 4560, 1350, 255, ""},

    {K::Heading, nullptr, "fraMainMotor", MiddleColumn + 30, 15, 3000, 240, "Voltage:"},
    {K::Rule, nullptr, "fraMainMotor", MiddleColumn + 30, 255, 2940, 0},
    {K::Frame, "fraOptVoltage", "fraMainMotor", MiddleColumn, 270, 3060, 705},
    {K::Option, "optVol2083", "fraOptVoltage", 30, 0, 1400, Row, " 208/3/60"},
    {K::Option, "optVol2303", "fraOptVoltage", 30, 240, 1400, Row, " 230/3/60"},
    {K::Option, "optVol4603", "fraOptVoltage", 30, 480, 1400, Row, " 460/3/60", Set},
    {K::Option, "optVol5753", "fraOptVoltage", 1530, 0, 1400, Row, " 575/3/60"},
    {K::Option, "optVol2301", "fraOptVoltage", 1530, 240, 1400, Row, " 230/1/60"},
    {K::Option, "optVol2081", "fraOptVoltage", 1530, 480, 1400, Row, " 208/1/60"},

    {K::Heading, nullptr, "fraMainMotor", MiddleColumn + 30, 990, 2880, 240, "Fuel Type/Heat Source:"},
    {K::Rule, nullptr, "fraMainMotor", MiddleColumn + 30, 1230, 2880, 0},
    {K::Frame, "fraOptFuelType", "fraMainMotor", MiddleColumn + 15, 1245, 2880, 480},
    {K::Option, "optFuelNat", "fraOptFuelType", 15, 15, 2800, Row, " Natural Gas ", Set},
    {K::Option, "optFuelLP", "fraOptFuelType", 15, 255, 2800, Row, " LP Gas"},

    {K::Heading, "lblGasPressure", "fraMainMotor", MiddleColumn + 15, 1785, 2880, 240, "Inlet Gas Pressure:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraMainMotor", MiddleColumn + 30, 2025, 2880, 0},
    {K::Frame, "fraOptInletGas", "fraMainMotor", MiddleColumn + 15, 2040, 3030, 1845},
    {K::Box, "txtInletGas", "fraOptInletGas", 0, 30, 675, 420, "", Right | Number, 3, LargeFont},
    {K::Frame, "fraInlet", "fraOptInletGas", 735, 105, 2100, 240},
    {K::Option, "optInletWC", "fraInlet", 0, 0, 900, Row, " W.C. ", Set},
    {K::Option, "optInletPSI", "fraInlet", 960, 0, 1100, Row, " P.S.I. "},
    // The regulator choices are too long for one line of the middle column.
    {K::Option, "optInletHighReg", "fraOptInletGas", 15, 540, 2985, 405, "High Pressure Regulator"},
    {K::Option, "optInletHighRegOther", "fraOptInletGas", 15, 945, 2985, 405, "High Pressure Regulator by Others"},
    {K::Option, "optInletHighRegNo", "fraOptInletGas", 15, 1350, 2985, 405, "High Pressure Regulator Not Required", Set},

    {K::Heading, nullptr, "fraMainMotor", MiddleColumn + 15, 3930, 2880, 240, "Unit Location:"},
    {K::Rule, nullptr, "fraMainMotor", MiddleColumn + 30, 4170, 2880, 0},
    {K::Frame, "fraOptUnitLocation", "fraMainMotor", MiddleColumn, 4185, 2880, 240},
    {K::Option, "optLocateIn", "fraOptUnitLocation", 45, 0, 1300, Row, " Indoor ", Set},
    {K::Option, "optLocateOut", "fraOptUnitLocation", 1440, 0, 1300, Row, " Outdoor "},

    {K::Frame, "Frame1", "fraMainMotor", MiddleColumn - 15, 4650, 2790, 1215},
    {K::Heading, nullptr, "Frame1", 45, 0, 2700, 240, "Cabinet Configuration:"},
    {K::Rule, nullptr, "Frame1", 45, 240, 2700, 0},
    {K::Option, "optMUA", "Frame1", 45, 270, 2700, Row, "Make-Up Air (MUA)", Set},
    {K::Option, "optFR", "Frame1", 45, 495, 2700, Row, "Fixed Recirculation (FR)"},
    {K::Option, "optAM", "Frame1", 45, 720, 2700, Row, "Air Management (AM)"},
    {K::Option, "optVAV", "Frame1", 45, 945, 2700, Row, "Variable Air Volume (VAV)"},

    {K::Heading, nullptr, "fraMainMotor", RightColumn, 15, 3435, 240, "Motor Type:"},
    {K::Rule, nullptr, "fraMainMotor", RightColumn, 255, 3435, 0},
    {K::Frame, "fraOptMotorType", "fraMainMotor", RightColumn, 270, 3435, 915},
    {K::Option, "optMtrODPHigh", "fraOptMotorType", 30, 0, 3360, Row, " ODP - Premium Efficiency ", Set},
    {K::Option, "optMtrTEFCHigh", "fraOptMotorType", 30, 225, 3360, Row, " TEFC - Premium Efficiency "},
    // A three-phase voltage is set at first, so only the premium motors can be chosen.
    {K::Option, "optMtrODPStd", "fraOptMotorType", 30, 450, 3360, Row, " ODP - Standard Efficiency ", Disabled},
    {K::Option, "optMtrTEFCStd", "fraOptMotorType", 30, 675, 3360, Row, " TEFC - Standard Efficiency ", Disabled},

    {K::Frame, "Frame2", "fraMainMotor", RightColumn, 1200, 3435, 1215},
    {K::Heading, nullptr, "Frame2", 0, 0, 3400, 240, "Motor Kit Adds:"},
    {K::Rule, nullptr, "Frame2", 0, 240, 3400, 0},
    {K::Option, "optCapacitor", "Frame2", 30, 270, 3360, Row, "Capacitor (3 Phase)"},
    {K::Option, "optSoftStart", "Frame2", 30, 495, 3360, Row, "Soft Start (3 Phase)"},
    {K::Option, "optVFD", "Frame2", 30, 720, 3360, Row, "Variable Frequency Drive (MUA)"},
    {K::Option, "optNoMotorKitAdds", "Frame2", 30, 945, 3360, Row, "None Required", Set},
    {K::Check, "chkPowerMonitor", "fraMainMotor", RightColumn + 30, 2490, 3360, 300, "Three Phase Power Monitor"},

    {K::Frame, "fraOptGasTrain", "fraMainMotor", RightColumn, 2880, 3435, 1245},
    {K::Heading, nullptr, "fraOptGasTrain", 0, 0, 3400, 240, "Gas Train"},
    {K::Heading, nullptr, "fraOptGasTrain", 0, 240, 3400, 240, "Insurance Requirements:"},
    {K::Rule, nullptr, "fraOptGasTrain", 0, 480, 3400, 0},
    {K::Option, "optGasTrainStd", "fraOptGasTrain", 30, 510, 3360, Row, " ANSI (Std) - Compliant", Set},
    {K::Option, "optGasTrainFM", "fraOptGasTrain", 30, 735, 3360, Row, " FM - Compliant"},
    {K::Option, "optGasTrainIRI", "fraOptGasTrain", 30, 960, 3360, Row, " GE GAP (IRI) - Compliant"},

    {K::Frame, "Frame3", "fraMainMotor", RightColumn, 4200, 3435, 1440},
    {K::Heading, nullptr, "Frame3", 0, 0, 3400, 240, "Gas Train and Burner Options:"},
    {K::Rule, nullptr, "Frame3", 0, 240, 3400, 0},
    {K::Option, "optCM248", "Frame3", 30, 270, 3360, Row, "CM 248-Massachusetts Code"},
    {K::Option, "optMN1", "Frame3", 30, 495, 3360, Row, "Minnesota Code (One Valve)"},
    {K::Option, "optMN2", "Frame3", 30, 720, 3360, Row, "Minnesota Code (Two Valves)"},
    {K::Option, "optCanadian", "Frame3", 30, 945, 3360, Row, "Canadian"},
    {K::Option, "optBurnerNo", "Frame3", 30, 1170, 3360, Row, "None Required", Set},
};
// clang-format on

// At 575/3/60 every motor button opens and the motor set before stays set, though only the standard ODP
// motor can be chosen then (MotorUnder575_Click).
constexpr MotorRule AnyMotor{true, true, true, true, {}};

const char* const Message575 = "Please Consult Factory for pricing for 575/3/60 Voltage.";
const char* const ODPPremium575 = "ODP Premium Efficiency is not available with 575/3/60 voltage.";
const char* const TEFC575 = "TEFC is not available with 575/3/60 voltage.";

// The motor buttons refused at 575/3/60 and the message of each.
struct MotorRefusal {
    const char* name;
    const char* message;
};
const MotorRefusal Refusals575[] = {
    {"optMtrODPHigh", ODPPremium575},
    {"optMtrTEFCHigh", TEFC575},
    {"optMtrTEFCStd", TEFC575},
};

const ColorScheme Colors{
    false,
    {{"fraMainMotor"},
     {"fraOptVoltage"},
     {"fraOptFuelType"},
     {"fraOptGasTrain"},
     {"fraOptInletGas"},
     {"fraOptMotorType"},
     {"fraInlet"},
     {"fraOptUnitLocation"}},
    Options::Listed,
    {"optFuelNat",      "optFuelLP",         "optGasTrainFM",        "optGasTrainStd", "optGasTrainIRI",
     "optLocateIn",     "optLocateOut",      "optMtrODPHigh",        "optMtrODPStd",   "optMtrTEFCStd",
     "optVol2081",      "optVol2083",        "optVol2301",           "optVol2303",     "optVol4603",
     "optInletHighReg", "optInletHighRegNo", "optInletHighRegOther", "optInletPSI",    "optInletWC"}};

} // namespace

void SetColorVeskEngineering(Form& frmVeskEngineering) {
    ApplyColors(frmVeskEngineering, Colors);
}

void ApplyVeskVoltageRule(Form& frmVeskEngineering) {
    ApplySetVoltageMotorRule(frmVeskEngineering, AnyMotor);
}

void SetVeskStartingMotor(Form& frmVeskEngineering) {
    const bool at575 = frmVeskEngineering.option("optVol5753").value();
    frmVeskEngineering.option(at575 ? "optMtrODPStd" : "optMtrODPHigh").setValue(true);
}

frmVeskEngineering::frmVeskEngineering(Program& p) : Form(Engineering), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption(" Series Vesk Engineering");
    // The screen's frame leaves the window's left edge showing the window's own colour.
    setBackColor(Grey);
    Build(*this, Elements);
    // The single-phase voltages are kept for the selection files but not offered.
    option("optVol2301").setVisible(false);
    option("optVol2081").setVisible(false);

    WireHeatingOutput(*this, HeatingOutput);
    SelectDesignConditionsOnFocus(*this);
    WireVoltageMotorRule(*this, AnyMotor);
    // The factory prices 575/3/60 itself: after its motor rule, the consult-factory message.
    option("optVol5753").Click += [this] { p_.MsgBox(Message575); };
    for (const MotorRefusal& r : Refusals575)
        option(r.name).Click += [this, message = r.message] { MotorUnder575_Click(message); };
    WireVeskOptionRules(p, *this);
    WireVeskCabinetConfiguration(p, *this);

    AddScreenFrame(p, *this, {.newSelectionScreen = MainMenuScreenOf(p, name())});
    // The screen places its own menu panel at the window's corner.
    control("fraMenu").move(0, 0);
    control("fraMisc").move(45, 0);
}

// The screen has no layout procedure: after its colours it lays out its toolbar itself.
void frmVeskEngineering::Load() {
    SetColorVeskEngineering(*this);
    LayOutToolbar(*this, StandardToolbar);
}

void frmVeskEngineering::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// At 575/3/60 only the standard ODP motor is made.
void frmVeskEngineering::MotorUnder575_Click(const char* message) {
    if (!option("optVol5753").value()) return;
    p_.MsgBox(message);
    option("optMtrODPStd").setValue(true);
}

} // namespace tolvern::vesk
