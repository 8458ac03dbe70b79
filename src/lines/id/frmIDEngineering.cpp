// The indirect-fired Engineering screen and its three rules: the heating output, the voltage-to-motor
// rule and the fuel rule, which opens the burners and the inlet gas choices the fuel can use. The rules
// run alike whether the user or the program (the selection-file reader) changes a control.
#include "frmIDEngineering.h"

#include "IDWindows.h"
#include "shell/FuelRule.h"
#include "shell/HeatingOutput.h"
#include "shell/MotorRule.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::id {

using namespace kit;
using namespace palette;

namespace {

// At 575/3/60 only the TEFC premium motor.
const MotorRule& At575 = TEFCPremiumMotorOnly;
// One fuel setting with every field at its default serves both the wiring in the constructor and
// ApplyIDEngineeringRules. A field changed here therefore changes what a click does and what a
// program call does together, which keeps the two in step.
constexpr FuelControls Fuel{};

// The output is one blank while either box reads 0: the caption is data the input check reads, and an
// output left from entries since cleared would be selected and priced as if they still stood. The label
// keeps any width, so the boxes hold the outputs a selection file holds.
constexpr HeatingOutputRule HeatingOutput{};

// Shared by the four design boxes, two of their captions and the heating output. It has to stay
// above Elements: objects in one source file are initialised in the order they are defined, and
// the table's rows read this font while they are being built.
const Font EntryFont = Tahoma(12);
// The middle groups are 2790 wide, so they end at 1635 + 2790 = 4425, which leaves a gap of 90
// before the right column. That column ends at 4515 + 3600 = 8115, inside the frame's 8296. Some
// rows give their left edge as a plain figure and will not follow a change here: the motor frame
// stands at 4485 with its options 30 in, and the location frame at 4470 with its first option 45
// in, and both come to 4515.
constexpr int MiddleColumn = 1635, RightColumn = 4515, RightWidth = 3600;
// The blue rule is placed from the top of its heading, not from its foot, so it crosses the
// heading's last 15 units. For the voltage group the heading starts at 15, the rule lies at 15 +
// 225 = 240 and the frame of options starts at 255. A heading that moves needs its frame moved by
// the same amount, because the frames' tops are plain figures.
constexpr int HeadingHeight = 240, RuleBelow = 225;
// The top row of headings stands clear of the toolbar's lower edge, which overlaps the frame a little.
constexpr int TopRow = 15;

// Entries on the left; Voltage, Fuel Type, Gas Train and Burner Type in the middle column; Inlet Gas
// Pressure, Motor Type, Disconnect, Adjustable Drives and Unit Location on the right. Each group's heading
// stands over a blue rule, its frame under it.
using K = Kind;
// clang-format off
const Element Elements[] = {
    {K::Frame, "fraIFMainMotor", nullptr, 0, 840, 8296, 6001},
    {K::Caption, "lblpage", nullptr, 7200, 0, 1000, 240, "do not delete"},
    {K::Caption, "lblCFM", "fraIFMainMotor", 75, 15, 1350, 285, "CFM:", 0, 0, Tahoma(14.25), {}, 1},
    {K::Box, "txtCFM", "fraIFMainMotor", 60, 300, 1350, 360, "", Right | Number | Grouped, 6, EntryFont},
    {K::Caption, "lblTempRise", "fraIFMainMotor", 90, 660, 1350, 555, "Temp. Rise:", 0, 0, EntryFont, {}, 0},
    {K::Box, "txtTempRise", "fraIFMainMotor", 75, 1245, 1350, 360, "", Right | Number, 0, EntryFont},
    {K::Caption, "lblESP", "fraIFMainMotor", 75, 1605, 1350, 840, "External Static Pressure:", 0, 0, EntryFont, {}, 3},
    {K::Box, "txtESP", "fraIFMainMotor", 60, 2460, 1350, 345, "", Right | Number, 0, EntryFont},
    {K::Caption, "lblCFM", "fraIFMainMotor", 75, 2805, 1350, 345, "Altitude:", 0, 0, Tahoma(14.25), {}, 0},
    {K::Box, "txtAltitude", "fraIFMainMotor", 75, 3165, 1350, 345, "0", Right | Number | Grouped, 0, EntryFont},
    {K::Caption, "lbESP", "fraIFMainMotor", 90, 3555, 1350, 255, "Output", 0, 0, Tahoma(11.25), {}, 1},
    {K::Caption, "lblCFM", "fraIFMainMotor", 90, 3810, 1350, 315, "BTUH:", 0, 0, Tahoma(14.25), {}, 3},
    {K::Caption, "lblBTUH", "fraIFMainMotor", 90, 4125, 1350, 345, "00000", Opaque | Sizing, 0, EntryFont, Black},

    {K::Heading, "lblVoltage", "fraIFMainMotor", MiddleColumn, TopRow, 2790, HeadingHeight, "Voltage:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraIFMainMotor", MiddleColumn, TopRow + RuleBelow, 2790, 0},
    {K::Frame, "fraOptVoltage", "fraIFMainMotor", MiddleColumn, 255, 2790, 705},
    {K::Option, "optVol2083", "fraOptVoltage", 0, 0, 1350, 225, " 208/3/60"},
    {K::Option, "optVol2303", "fraOptVoltage", 0, 240, 1350, 225, " 230/3/60"},
    {K::Option, "optVol4603", "fraOptVoltage", 0, 480, 1350, 225, " 460/3/60", Set},
    {K::Option, "optVol2081", "fraOptVoltage", 1395, 0, 1350, 225, " 208/1/60"},
    {K::Option, "optVol2301", "fraOptVoltage", 1395, 240, 1350, 225, " 230/1/60"},
    {K::Option, "optVol5753", "fraOptVoltage", 1395, 480, 1350, 225, " 575/3/60"},

    {K::Heading, "lblFuelType", "fraIFMainMotor", MiddleColumn, 975, 2790, HeadingHeight, "Fuel Type:", 0, 0, {}, {}, 3},
    {K::Rule, nullptr, "fraIFMainMotor", MiddleColumn, 975 + RuleBelow, 2790, 0},
    {K::Frame, "fraOptFuelType", "fraIFMainMotor", MiddleColumn, 1230, 2790, 1185},
    {K::Option, "optGasLP", "fraOptFuelType", 0, 0, 2700, 225, " LP Gas "},
    {K::Option, "optGasNat", "fraOptFuelType", 0, 240, 2700, 225, " Natural Gas ", Set},
    {K::Option, "optGasOil", "fraOptFuelType", 0, 480, 2700, 225, " Oil "},
    {K::Option, "optGasLPOil", "fraOptFuelType", 0, 720, 2700, 225, " Combo LP Gas/Oil "},
    {K::Option, "optGasNatOil", "fraOptFuelType", 0, 960, 2700, 225, " Combo Nat.Gas/Oil "},

    {K::Heading, "lblGasTrain", "fraIFMainMotor", MiddleColumn, 2460, 2790, 210, "Gas Train", 0, 0, {}, {}, 6},
    {K::Heading, "lblGasTrain", "fraIFMainMotor", 1620, 2670, 2805, HeadingHeight, "Insurance Requirements:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraIFMainMotor", MiddleColumn, 2670 + RuleBelow, 2790, 0},
    {K::Frame, "fraOptGasTrain", "fraIFMainMotor", MiddleColumn, 2925, 2850, 465},
    {K::Option, "optGasTrainFM", "fraOptGasTrain", 0, 0, 2700, 225, " FM - Compliant", Set},
    {K::Option, "optGasTrainIRI", "fraOptGasTrain", 0, 240, 1680, 225, " XL - Compliant"},
    {K::Caution, "Label2", "fraOptGasTrain", 1710, 255, 1140, 195, "(Formerly IRI)", 0, 0, CaptionFont, {}, 1},

    {K::Heading, "lblFuelType", "fraIFMainMotor", 1650, 3525, 2775, HeadingHeight, "Burner Type:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraIFMainMotor", MiddleColumn, 3525 + RuleBelow, 2790, 0},
    {K::Frame, "fraIFBurn", "fraIFMainMotor", MiddleColumn, 3795, 2790, 2130},
    {K::Option, "optBurnOnOff", "fraIFBurn", 0, 0, 2400, 210, " On/Off ", Set},
    {K::Option, "optBurnHighLow", "fraIFBurn", 0, 240, 2400, 210, " High/Low/Off "},
    {K::Option, "optBurnFullMod", "fraIFBurn", 0, 480, 2400, 210, " Full Modulating ", Disabled},
    {K::Option, "optBurnFull31", "fraIFBurn", 0, 720, 2400, 420, " Full Modulating           (3:1 Turndown)"},
    {K::Option, "optBurnFull81", "fraIFBurn", 0, 1170, 2400, 405, " Full Modulating                 (8:1 Turndown)"},
    {K::Option, "optBurnFull101", "fraIFBurn", 0, 1605, 2400, 405, " Full Modulating                 (10:1 Turndown)"},

    {K::Heading, "lblGasPressure", "fraIFMainMotor", RightColumn, TopRow, RightWidth, HeadingHeight, "Inlet Gas Pressure:", 0, 0, {}, {}, 5},
    {K::Rule, nullptr, "fraIFMainMotor", RightColumn, TopRow + RuleBelow, RightWidth, 0},
    {K::Frame, "fraOptInletGas", "fraIFMainMotor", RightColumn, 255, RightWidth, 1005},
    {K::Box, "txtInletGas", "fraOptInletGas", 15, 0, 675, 360, "", Number, 3, Tahoma(9.75)},
    {K::Frame, "fraInlet", "fraOptInletGas", 720, 60, 2100, 240},
    {K::Option, "optInletWC", "fraInlet", 0, 0, 930, 225, " W.C. ", Set},
    {K::Option, "optInletPSI", "fraInlet", 990, 0, 1050, 225, " P.S.I. "},
    {K::Option, "optInletHighReg", "fraOptInletGas", 0, 375, 3540, 210, " High Pressure Regulator "},
    {K::Option, "optInletHighRegOther", "fraOptInletGas", 0, 585, 3540, 210, " High Pressure Regulator by Others "},
    {K::Option, "optInletHighRegNo", "fraOptInletGas", 0, 795, 3540, 210, " High Pressure Reg. Not Required ", Set},

    {K::Heading, "lblMotorType", "fraIFMainMotor", RightColumn, 1260, RightWidth, HeadingHeight, "Motor Type:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraIFMainMotor", RightColumn, 1260 + RuleBelow, RightWidth, 0},
    {K::Frame, "fraOptMotorType", "fraIFMainMotor", 4485, 1515, 3630, 1710},
    {K::Option, "optMtrODPHigh", "fraOptMotorType", 30, 0, 3540, 225, " ODP - Premium Efficiency ", Set},
    {K::Option, "optMtrTEFCHigh", "fraOptMotorType", 30, 225, 3540, 225, " TEFC - Premium Efficiency "},
    // Three-phase voltage is set at first, so only the premium motors can be chosen.
    {K::Option, "optMtrODPStd", "fraOptMotorType", 30, 450, 3540, 225, " ODP - Standard Efficiency ", Disabled},
    {K::Option, "optMtrTEFCStd", "fraOptMotorType", 30, 675, 3540, 225, " TEFC - Standard Efficiency ", Disabled},
    {K::Caution, "Label1", "fraOptMotorType", 30, 915, 3540, 390, "3ph motors are only available in Premium Efficiency.", 0, 0, CaptionFont},
    {K::Caution, "Label2", "fraOptMotorType", 30, 1305, 3540, 390, "1ph motors are only available in Standard Efficiency.", 0, 0, CaptionFont, {}, 0},

    {K::Heading, "lblDisconnect", "fraIFMainMotor", RightColumn, 3480, RightWidth, HeadingHeight, "Disconnect:", 0, 0, {}, {}, 2},
    {K::Rule, nullptr, "fraIFMainMotor", RightColumn, 3480 + RuleBelow, RightWidth, 0},
    {K::Frame, "fraOptDisconnect", "fraIFMainMotor", RightColumn, 3720, RightWidth, 675},
    {K::Option, "optDisconnectMount", "fraOptDisconnect", 0, 0, 3540, 225, " Mounted "},
    {K::Option, "optDisconnectSL", "fraOptDisconnect", 0, 225, 3540, 225, " Shipped loose "},
    {K::Option, "optDisconnectNo", "fraOptDisconnect", 0, 450, 3540, 225, " Not Required ", Set},

    {K::Heading, "lblIFAdjDr", "fraIFMainMotor", 4500, 4425, RightWidth, HeadingHeight, "Adjustable Drives:", 0, 0, {}, {}, 0},
    {K::Rule, nullptr, "fraIFMainMotor", RightColumn, 4425 + RuleBelow, RightWidth, 0},
    {K::Frame, "fraIFAdjDr", "fraIFMainMotor", 4485, 4710, 3630, 675},
    {K::Option, "optAdjDrYes", "fraIFAdjDr", 30, 0, 3540, 225, " Yes "},
    {K::Option, "optAdjDrNo", "fraIFAdjDr", 30, 225, 3540, 225, " Not Required  ", Set},
    {K::Caution, "lblIFAdjDr", "fraIFAdjDr", 315, 465, 3255, 195, "(Standard to 10 HP)", 0, 0, CaptionFont, {}, 2},

    {K::Heading, "lblUnitLocation", "fraIFMainMotor", 4470, 5460, RightWidth, HeadingHeight, "Unit Location:", 0, 0, {}, {}, 4},
    {K::Rule, nullptr, "fraIFMainMotor", 4470, 5460 + RuleBelow, RightWidth, 0},
    {K::Frame, "fraOptUnitLocation", "fraIFMainMotor", 4470, 5715, RightWidth, 240},
    {K::Option, "optLocateIn", "fraOptUnitLocation", 45, 0, 1500, 225, " Indoor ", Set},
    {K::Option, "optLocateOut", "fraOptUnitLocation", 1590, 0, 1500, 225, " Outdoor "},
};
// clang-format on

const ColorScheme Colors{false,
                         {{"fraMisc"},
                          {"fraMenu"},
                          {"fraIFMainMotor"},
                          {"fraInlet"},
                          {"fraOptDisconnect"},
                          {"fraOptVoltage"},
                          {"fraOptFuelType"},
                          {"fraOptGasTrain"},
                          {"fraOptInletGas"},
                          {"fraOptMotorType"},
                          {"fraIFBurn"},
                          {"fraOptUnitLocation"},
                          {"fraIFAdjDr"}},
                         Options::AllBut,
                         {"optBurnFull101"}};
// The 6001 is also the height the Elements row gives this frame. The lowest group, Unit Location,
// ends at 5715 + 240 = 5955 inside it, so only 46 units are spare and a new group needs a taller
// frame in both places.
const ScreenLayout Layout{WideSeparatorToolbar, {{"fraIFMainMotor", 6001}}};

} // namespace

// The scheme finds its frames, and the one option it leaves out, by name. A frame added to
// Elements or renamed there has to be entered in Colors too. The function takes any Form and uses
// nothing of the class, so code that holds only the base type can call it.
void SetColorIDEngineering(Form& frmIDEngineering) {
    ApplyColors(frmIDEngineering, Colors);
}
void SetFramesIDEngineering(Form& frmIDEngineering) {
    ApplyLayout(frmIDEngineering, Layout);
}

// The order of the steps matters. The controls must exist before lblpage is looked up and before
// the rules are wired, since the rules are handed only the form and have to find their controls on
// it. The program is kept as a reference, so it must outlive the screen.
frmIDEngineering::frmIDEngineering(Program& p) : Form(Engineering), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption("Brandmoor Indirect Fired Solutions");
    // The screen's frame ends above the window's foot, which shows the window's own colour.
    setBackColor(Grey);
    // A row names its container, so a frame's row stands before the rows that go inside it, as
    // fraOptInletGas does before fraInlet. Rows may share a name and differ in their last figure:
    // lblCFM appears with 1, 0 and 3. The Set rows take effect before any rule is wired, so the
    // Disabled rows must already agree with them; with 460/3/60 set, both standard efficiency
    // motors start closed.
    Build(*this, Elements);
    // The label stays on the form and can still be found by name; it is only hidden. It sits on
    // the window itself, not in fraIFMainMotor, so nothing done to that frame would hide it.
    label("lblpage").setVisible(false);

    WireHeatingOutput(*this, HeatingOutput);
    // This wiring takes the program as well as the screen, while the output rule above works on
    // the screen's own boxes and label.
    WireHeatingOutputToFile(p, *this);
    SelectDesignConditionsOnFocus(*this);
    // The rule object given here must be the one ApplyIDEngineeringRules uses. With two different
    // ones, a 575/3/60 selection read from a file could open other motors than a click on the same
    // voltage.
    WireVoltageMotorRule(*this, At575);
    WireFuelRule(*this, Fuel);

    // The frame brings the fraMenu and fraMisc panels, which Elements does not hold but Colors
    // names, so it has to be added before Load colours the screen. Options not named here keep
    // their defaults, and those that are named must follow the order of their declaration, as the
    // language requires.
    AddScreenFrame(p, *this, {.toolbarHoverResetsMenu = true, .printItemsPrint = false});
}

// Works from the voltage and fuel buttons as they stand, so a caller sets those first and calls
// this afterwards. The heating output is not worked out again here; that is left to its own wiring
// on the entry boxes. The form passed must be this screen, with its controls already built.
void ApplyIDEngineeringRules(Form& frmIDEngineering) {
    ApplySetVoltageMotorRule(frmIDEngineering, At575);
    ApplySetFuelRule(frmIDEngineering, Fuel);
}

// Colours go on before the layout, in the same order as on the Controls and Housing screens. No
// rule is run here: the open and closed buttons at the start come from the flags in Elements.
void frmIDEngineering::Load() {
    SetColorIDEngineering(*this);
    SetFramesIDEngineering(*this);
}

// The cancel flag is left unnamed and untouched, so this screen never holds up its own closing.
// Its entries are neither checked nor cleared here; the program is only told which screen has
// closed.
void frmIDEngineering::Unload(bool&) {
    ScreenClosed(p_, *this);
}

} // namespace tolvern::id
