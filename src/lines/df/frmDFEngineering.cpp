// The direct-fired Engineering screen and its three rules: the heating-output label with its width rule,
// the voltage-to-motor rule and the fuel-to-gas-train rule. The rules run alike whether the user or the
// program (the selection-file reader) changes a control.
#include "lines/df/frmDFEngineering.h"

#include "platform/Variant.h"
#include "shell/ScreenFrame.h"
#include "shell/modLayout.h"

#include <cmath>

namespace tolvern {

namespace {

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Blue = RGB(32, 83, 148);
constexpr Color DarkGrey = RGB(64, 64, 64);
constexpr Color Black = RGB(0, 0, 0);
constexpr Color White = RGB(255, 255, 255);

const Font HeadingFont{"Tahoma", 9.75, true};
const Font CaptionFont{"Tahoma", 8.25, true};
const Font BoxFont{"Tahoma", 12, true};

// The widest heating output the left column holds: a wider one would run into the option frames.
constexpr int MaxBTUHWidth = 1470;
const char* const BTUHReset = "- - reset - -";

// The frames of the screen, each inside the one named before it (the content panel in the window).
struct FrameSpec {
    const char* name;
    const char* container; // nullptr: the window
    int left, top, width, height;
};
const FrameSpec Frames[] = {
    {"fraMainMotor", nullptr, 0, 855, 8280, 6825},
    {"fraOptVoltage", "fraMainMotor", 1515, 240, 3105, 735},
    {"fraOptFuelType", "fraMainMotor", 1530, 1245, 2880, 525},
    {"fraOptInletGas", "fraMainMotor", 1530, 2040, 2865, 1800},
    {"fraInlet", "fraOptInletGas", 735, 15, 2085, 465},
    {"fraOptUnitLocation", "fraMainMotor", 1515, 3840, 2880, 690},
    {"Frame2", "fraMainMotor", 1500, 4545, 2880, 690},
    {"Frame3", "fraMainMotor", 1500, 5265, 2850, 1320},
    {"fraOptMotorType", "fraMainMotor", 4605, 240, 3435, 1935},
    {"fraOptGasTrain", "fraMainMotor", 4575, 2175, 3525, 1200},
    {"Frame1", "fraMainMotor", 4575, 3435, 3600, 3075},
};

// Headings, the heading rules' labels and the notes: all transparent on the grey.
struct LabelSpec {
    const char* name;
    const char* container;
    int left, top, width, height;
    const char* caption;
    Font font;
    Color color;
};
const LabelSpec Labels[] = {
    {"lblCFM", "fraMainMotor", 90, -15, 1350, 345, "CFM:", {"Tahoma", 14.25, true}, Blue},
    {"lblTempRise", "fraMainMotor", 105, 675, 1350, 555, "Temp. Rise:", {"Tahoma", 12, true}, Blue},
    {"lblESP", "fraMainMotor", 105, 1575, 1350, 840, "External Static Pressure:", {"Tahoma", 12, true}, Blue},
    {"lblAltitude", "fraMainMotor", 90, 2760, 1350, 345, "Altitude:", {"Tahoma", 14.25, true}, Blue},
    {"lblCalculated", "fraMainMotor", 105, 3495, 1350, 285, "Calculated", {"Tahoma", 11.25, true}, Blue},
    {"lblBTUHHeading", "fraMainMotor", 105, 3780, 1350, 330, "BTUH:", {"Tahoma", 14.25, true}, Blue},
    {"lblVoltage", "fraMainMotor", 1545, -15, 2955, 240, "Voltage:", HeadingFont, Blue},
    {"lblFuelType", "fraMainMotor", 1545, 990, 2865, 240, "Fuel Type/Heat Source:", HeadingFont, Blue},
    {"lblInletGas", "fraMainMotor", 1530, 1785, 2865, 240, "Inlet Gas Pressure:", HeadingFont, Blue},
    {"lblMotorType", "fraMainMotor", 4605, -15, 3435, 240, "Motor Type:", HeadingFont, Blue},
    {"lblMotor3ph", "fraOptMotorType", 315, 900, 3090, 420, "3ph motors are only available in Premium Efficiency.",
     CaptionFont, DarkGrey},
    {"lblMotor1ph", "fraOptMotorType", 315, 1320, 3090, 600, "1ph motors are only available in Standard Efficiency.",
     CaptionFont, DarkGrey},
    {"lblGasTrain", "fraOptGasTrain", 30, 0, 3465, 240, "Gas Train", HeadingFont, Blue},
    {"lblInsurance", "fraOptGasTrain", 30, 180, 3465, 240, "Insurance Requirements:", HeadingFont, Blue},
    {"lblFormerlyIRI", "fraOptGasTrain", 1635, 945, 1845, 240, "(Formerly IRI)", CaptionFont, DarkGrey},
    {"lblReturnAir", "Frame1", 30, 0, 3540, 240, "Return Air Configuration Options:", HeadingFont, Blue},
    {"lblMUAOnly", "Frame1", 360, 2505, 3210, 540, "Lumo-05 available in MUA configuration only.", CaptionFont,
     DarkGrey},
    {"lblUnitLocation", "fraOptUnitLocation", 15, -15, 2850, 240, "Unit Location:", HeadingFont, Blue},
    {"lblDestination", "Frame2", 15, -15, 2850, 240, "Unit Destination:", HeadingFont, Blue},
    {"lblFinish", "Frame3", 15, -15, 2820, 240, "Cabinet Finish:", HeadingFont, Blue},
};

// The rule line under each group heading.
struct RuleSpec {
    const char* name;
    const char* container;
    int x1, x2, y;
};
const RuleSpec Rules[] = {
    {"linVoltage", "fraMainMotor", 1545, 4500, 225},
    {"linFuelType", "fraMainMotor", 1545, 4410, 1230},
    {"linInletGas", "fraMainMotor", 1530, 4395, 2025},
    {"linMotorType", "fraMainMotor", 4605, 8040, 225},
    {"linGasTrain", "fraOptGasTrain", 30, 3495, 450},
    {"linReturnAir", "Frame1", 30, 3570, 270},
    {"linUnitLocation", "fraOptUnitLocation", 15, 2865, 225},
    {"linDestination", "Frame2", 15, 2865, 225},
    {"linFinish", "Frame3", 15, 2835, 225},
};

// The option buttons in screen order; each frame's buttons form one group.
struct OptionSpec {
    const char* name;
    const char* container;
    int left, top, width, height;
    const char* caption;
    bool set;
};
const OptionSpec Options[] = {
    {"optVol2083", "fraOptVoltage", 0, 15, 1215, 225, " 208/3/60", false},
    {"optVol2301", "fraOptVoltage", 1575, 15, 1215, 225, " 230/1/60", false},
    {"optVol2303", "fraOptVoltage", 0, 240, 1215, 225, " 230/3/60", false},
    {"optVol5753", "fraOptVoltage", 1575, 255, 1215, 225, " 575/3/60", false},
    {"optVol4603", "fraOptVoltage", 0, 465, 1215, 225, " 460/3/60", true},
    {"optVol2081", "fraOptVoltage", 1275, 480, 1215, 225, " 208/1/60", false},
    {"optMtrODPHigh", "fraOptMotorType", 15, 15, 3375, 225, " ODP - Premium Efficiency ", true},
    {"optMtrTEFCHigh", "fraOptMotorType", 15, 240, 3375, 225, " TEFC - Premium Efficiency ", false},
    {"optMtrODPStd", "fraOptMotorType", 15, 465, 3375, 225, " ODP - Standard Efficiency ", false},
    {"optMtrTEFCStd", "fraOptMotorType", 15, 690, 3375, 225, " TEFC - Standard Efficiency ", false},
    {"optFuelNat", "fraOptFuelType", 0, 45, 2000, 225, " Natural Gas ", true},
    {"optFuelPropane", "fraOptFuelType", 0, 285, 2000, 225, " LP Gas", false},
    {"optInletWC", "fraInlet", 15, 15, 1200, 225, " W.C. ", true},
    {"optInletPSI", "fraInlet", 0, 240, 1200, 225, " P.S.I. ", false},
    {"optInletHighReg", "fraOptInletGas", 0, 570, 2805, 255, "High Pressure Regulator", false},
    {"optInletHighRegOther", "fraOptInletGas", 0, 840, 2805, 435, "High Pressure Regulator by Others", false},
    {"optInletHighRegNo", "fraOptInletGas", 0, 1305, 2805, 435, "High Pressure Regulator Not Required", true},
    {"optGasTrainStd", "fraOptGasTrain", 15, 480, 3480, 225, " ANSI - Compliant", true},
    {"optGasTrainFM", "fraOptGasTrain", 15, 720, 3480, 225, " FM - Compliant", false},
    {"optGasTrainIRI", "fraOptGasTrain", 15, 960, 1605, 225, " XL - Compliant", false},
    {"optMUA", "Frame1", 75, 315, 3495, 165, "Make-Up Air (MUA)", true},
    {"optFR", "Frame1", 75, 480, 3495, 225, "Fixed Recirculation (FR)", false},
    {"optAM", "Frame1", 75, 795, 3495, 225, "Air Management (AM)", false},
    {"optVAV", "Frame1", 75, 1125, 3495, 225, "Variable Air Volume (VAV)", false},
    {"optSprayBooth", "Frame1", 75, 1395, 3495, 435, "DRAVEX\u2122  with Profile Damper (SC)", false},
    {"optSprayBooth2Pos", "Frame1", 75, 1995, 3495, 435, "DRAVEX\u2122 with 2 Position Bypass Damper (SC2)", false},
    {"optLocateIn", "fraOptUnitLocation", 15, 240, 2805, 225, " Indoor ", true},
    {"optLocateOut", "fraOptUnitLocation", 15, 465, 2805, 225, " Outdoor ", false},
    {"optUS", "Frame2", 15, 240, 2805, 225, " United States", true},
    {"optCanada", "Frame2", 15, 465, 2805, 225, " Canada", false},
    {"optUnpainted", "Frame3", 15, 240, 2790, 225, " Unpainted Galvanized", true},
    {"optWhitePaint", "Frame3", 15, 465, 2790, 225, " White Paint", false},
};

// The design-condition boxes: dark grey type on white, aligned right.
struct BoxSpec {
    const char* name;
    const char* container;
    int left, top, width, height;
    double fontSize;
    int maxLength;
    const char* text;
};
const BoxSpec Boxes[] = {
    {"txtCFM", "fraMainMotor", 75, 315, 1350, 360, 12, 6, ""},
    {"txtTempRise", "fraMainMotor", 90, 1230, 1350, 360, 12, 0, ""},
    {"txtESP", "fraMainMotor", 75, 2415, 1350, 345, 12, 0, ""},
    {"txtAltitude", "fraMainMotor", 75, 3105, 1350, 345, 12, 0, "0"},
    {"txtInletDFGas", "fraOptInletGas", 0, 30, 675, 435, 14.25, 3, ""},
};

// The voltage buttons and whether each is single-phase.
struct VoltageSpec {
    const char* name;
    bool singlePhase;
};
const VoltageSpec Voltages[] = {
    {"optVol2081", true},  {"optVol2301", true},  {"optVol2083", false},
    {"optVol2303", false}, {"optVol4603", false}, {"optVol5753", false},
};

} // namespace

frmDFEngineering::frmDFEngineering(Program& p) : Form("frmDFEngineering"), p_(p) {
    for (const FrameSpec& s : Frames) {
        auto& f = add<Frame>(s.name, -1, s.container ? &frame(s.container) : nullptr);
        f.borderStyle = 0;
        f.move(s.left, s.top, s.width, s.height);
        f.setBackColor(Grey);
    }
    for (const LabelSpec& s : Labels) {
        auto& l = add<Label>(s.name, -1, &frame(s.container));
        l.move(s.left, s.top, s.width, s.height);
        l.setCaption(s.caption);
        l.setFont(s.font);
        l.setForeColor(s.color);
        l.transparent = true;
    }
    for (const RuleSpec& s : Rules) {
        auto& r = add<Line>(s.name, -1, &frame(s.container));
        r.setPoints(s.x1, s.y, s.x2, s.y);
        r.setForeColor(Blue);
    }
    for (const BoxSpec& s : Boxes) {
        auto& b = add<TextBox>(s.name, -1, &frame(s.container));
        b.move(s.left, s.top, s.width, s.height);
        b.setFont({"Tahoma", s.fontSize, true});
        b.setForeColor(DarkGrey);
        b.setBackColor(White);
        b.alignment = Alignment::Right;
        b.maxLength = s.maxLength;
        b.setText(s.text);
    }
    auto& btuh = add<Label>("lblBTUH", -1, &frame("fraMainMotor"));
    btuh.move(120, 4110, 1350, 345);
    btuh.setCaption("00000");
    btuh.setFont(BoxFont);
    btuh.setForeColor(Black);
    btuh.setBackColor(Grey);
    btuh.borderStyle = 1;
    btuh.wordWrap = false;
    // It keeps its design size until its caption first changes.
    btuh.autoSize = true;

    for (const OptionSpec& s : Options) {
        auto& o = add<OptionButton>(s.name, -1, &frame(s.container));
        o.move(s.left, s.top, s.width, s.height);
        o.setCaption(s.caption);
        o.setFont(CaptionFont);
        o.setBackColor(Grey);
        if (s.set) o.setValue(true);
    }
    // Three-phase voltage is set at first, so only the premium motors can be chosen.
    option("optMtrODPStd").setEnabled(false);
    option("optMtrTEFCStd").setEnabled(false);
    // 208/1/60 comes only from a selection file that records it.
    option("optVol2081").setVisible(false);

    textBox("txtCFM").Change = [this] { ShowHeatingOutput(); };
    textBox("txtTempRise").Change = [this] { ShowHeatingOutput(); };
    btuh.Change = [this] { lblBTUH_Change(); };
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP"}) {
        auto& box = textBox(name);
        box.GotFocus = [this, &box] { SelectAllOnFocus(box); };
    }
    for (const VoltageSpec& v : Voltages)
        option(v.name).Click = [this, singlePhase = v.singlePhase] { VoltageToMotor(singlePhase); };
    option("optFuelNat").Click = [this] { FuelToGasTrain(); };
    option("optFuelPropane").Click = [this] { FuelToGasTrain(); };

    AddScreenFrame(p, *this);
}

void frmDFEngineering::Load() {
    LayOutToolbar(*this, StandardToolbar);
}

void frmDFEngineering::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// Typing into a design condition replaces what stood there.
void frmDFEngineering::SelectAllOnFocus(TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

// Output = airflow x rise x 1.08, grouped by thousands; one blank while either box reads as 0.
// The airflow may be typed with a thousands comma, as everywhere else it is read: "12,000" is 12000 CFM,
// not 12, or the output (which the input check takes as the unit's heating) would be a thousandth of it.
// A product past the range of numbers (exponents typed into both boxes) has no digits to show: it is
// wider than any output, so it reads as the reset an output too wide gets.
void frmDFEngineering::ShowHeatingOutput() {
    const double cfm = ValNoCommas(textBox("txtCFM").text());
    const double rise = Val(textBox("txtTempRise").text());
    Label& btuh = label("lblBTUH");
    if (cfm == 0 || rise == 0) {
        btuh.setCaption(" ");
        return;
    }
    const double output = cfm * rise * 1.08;
    btuh.setCaption(std::isfinite(output) ? Format(output, "###,###,###") : BTUHReset);
}

// The label has sized itself to its caption; an output too wide for the left column is replaced.
void frmDFEngineering::lblBTUH_Change() {
    Label& btuh = label("lblBTUH");
    if (btuh.width() > MaxBTUHWidth) btuh.setCaption(BTUHReset);
    if (btuh.width() < MaxBTUHWidth) {
        btuh.setForeColor(Black);
        Font f = btuh.font();
        f.bold = true;
        btuh.setFont(f);
    }
}

// Three-phase motors come in premium efficiency only, single-phase ones in standard only: the choice keeps
// its enclosure and follows the phases.
void frmDFEngineering::VoltageToMotor(bool singlePhase) {
    option("optMtrODPStd").setEnabled(singlePhase);
    option("optMtrTEFCStd").setEnabled(singlePhase);
    option("optMtrODPHigh").setEnabled(!singlePhase);
    option("optMtrTEFCHigh").setEnabled(!singlePhase);
    if (singlePhase) {
        if (option("optMtrODPHigh").value())
            option("optMtrODPStd").setValue(true);
        else if (option("optMtrTEFCHigh").value())
            option("optMtrTEFCStd").setValue(true);
    } else {
        if (option("optMtrODPStd").value())
            option("optMtrODPHigh").setValue(true);
        else if (option("optMtrTEFCStd").value())
            option("optMtrTEFCHigh").setValue(true);
    }
}

// A new fuel starts again from the standard gas train.
void frmDFEngineering::FuelToGasTrain() {
    option("optGasTrainStd").setValue(true);
}

} // namespace tolvern
