#include "ApplyVeskSections.h"

#include "VeskState.h"
#include "VeskWindows.h"
#include "frmVeskEngineering.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "shell/Palette.h"

#include <string>

namespace tolvern::vesk {

namespace {

// The Vesk engineering screen's fields of each section, which the section arrangement turns on and off.
// clang-format off
const char* const BurnerButtons[] = {"optFuelLP", "optFuelNat", "optInletHighReg", "optInletHighRegOther",
    "optInletHighRegNo", "optInletPSI", "optInletWC", "optGasTrainFM", "optGasTrainIRI", "optGasTrainStd",
    "optCM248", "optMN1", "optMN2", "optCanadian", "optBurnerNo"};
const char* const BurnerBoxes[] = {"txtInletGas", "txtTempRise"};
const char* const BurnerDefaults[] = {"optFuelNat", "optInletHighRegNo", "optInletWC", "optGasTrainStd", "optBurnerNo"};
const char* const BurnerCodes[] = {"optCM248", "optMN1", "optMN2", "optCanadian"};
const char* const PremiumMotors[] = {"optMtrODPHigh", "optMtrTEFCHigh"};
const char* const StandardMotors[] = {"optMtrODPStd", "optMtrTEFCStd"};
const char* const MotorKits[] = {"optCapacitor", "optSoftStart", "optVFD", "optNoMotorKitAdds"};
// clang-format on
constexpr Color InUse = palette::Blue;
constexpr Color OutOfUse = RGB(224, 224, 224);

template <size_t N> void Enable(Form& f, const char* const (&names)[N], bool enabled) {
    for (const char* name : names)
        f.control(name).setEnabled(enabled);
}

template <size_t N> void SetOptions(Form& f, const char* const (&names)[N], bool value) {
    for (const char* name : names)
        f.option(name).setValue(value);
}

template <size_t N> void Empty(Form& f, const char* const (&names)[N]) {
    for (const char* name : names)
        f.textBox(name).setText("");
}

// The sections the arrangement screen asks for, when they differ from those the engineering screen was
// last set up for; "" when nothing is to change (also before the Vesk button first set "BOTH").
std::string NewVeskSections(const Form& arrangement, const std::string& from) {
    if (arrangement.option("optFanOnly").value() && (from == "BOTH" || from == "BURNER")) return "FAN";
    if (arrangement.option("optBurnerOnly").value() && (from == "FAN" || from == "BOTH")) return "BURNER";
    if (arrangement.option("optFanBurner").value() && (from == "FAN" || from == "BURNER")) return "BOTH";
    return "";
}

} // namespace

// A burner-only unit's motor types are not among them: a voltage's click opens them again.
void ApplyVeskFieldsOutOfUse(Form& engineering, const std::string& sections) {
    if (sections == "FAN") {
        SetOptions(engineering, BurnerButtons, false);
        Empty(engineering, BurnerBoxes);
    } else if (sections == "BURNER") {
        SetOptions(engineering, MotorKits, false);
    }
}

// The enabling comes first, then the values (each button's and box's own rule runs), then VeskSections.
void ApplyVeskSections(Program& p) {
    if (!p.forms.isRegistered(Configuration) || !p.forms.isRegistered(Engineering)) return;
    Form& f = p.form(Engineering);
    const std::string from = p.lineState<VeskState>().VeskSections;
    const std::string to = NewVeskSections(p.form(Configuration), from);
    if (to.empty()) return;
    const bool fan = to != "BURNER";
    const bool burner = to != "FAN";

    Enable(f, BurnerButtons, burner);
    Enable(f, BurnerBoxes, burner);
    Enable(f, PremiumMotors, fan);
    Enable(f, StandardMotors, false);
    Enable(f, MotorKits, fan);
    if (to != "BOTH" || from == "BURNER") f.control("txtESP").setEnabled(fan);
    f.label("lblESP", 3).setForeColor(fan ? InUse : OutOfUse);
    if (to == "FAN")
        f.label("lblTempRise", 0).setForeColor(OutOfUse);
    else if (to == "BOTH" || from == "FAN")
        f.label("lblTempRise", 0).setForeColor(InUse);

    if (fan && from == "BURNER") f.textBox("txtESP").setText("");
    if (to == "FAN") {
        ApplyVeskFieldsOutOfUse(f, to);
    } else if (from == "FAN") {
        SetOptions(f, BurnerDefaults, true);
        f.textBox("txtInletGas").setText("");
        if (to == "BURNER") f.textBox("txtTempRise").setText("");
    }

    if (to == "BURNER") {
        SetOptions(f, BurnerCodes, false);
        SetOptions(f, PremiumMotors, false);
        SetOptions(f, StandardMotors, false);
        ApplyVeskFieldsOutOfUse(f, to);
    } else if (to == "BOTH" || from == "BURNER") {
        // A fan coming back starts as in a new job: its motor, and "None Required" for its motor kit.
        SetVeskStartingMotor(f);
        f.option("optNoMotorKitAdds").setValue(true);
    }
    // A fan's motor types are those its voltage allows, 575/3/60's standard ones included.
    if (fan) ApplyVeskVoltageRule(f);
    p.lineState<VeskState>().VeskSections = to;
}

} // namespace tolvern::vesk
