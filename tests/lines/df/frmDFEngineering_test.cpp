// The direct-fired Engineering screen: its heating-output label and width rule, the voltage-to-motor and
// fuel-to-gas-train rules, each driven as a user would and as the selection-file reader sets controls.
#include "lines/df/frmDFEngineering.h"

#include "shell/ShowScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tolvern {
namespace {

class DFEngineering : public ::testing::Test {
protected:
    // t comes before f because f refers to a form of t's program, and members are initialised in
    // the order they are declared.
    test::TestProgram t;
    Form& f = t.p().form("frmDFEngineering");
    TextBox& box(const char* name) { return f.textBox(name); }
    OptionButton& opt(const char* name) { return f.option(name); }
    // Reads the label on each call, so a test can compare the output before and after a step.
    const std::string& btuh() { return f.label("lblBTUH").caption(); }
};

// --- design values ---

TEST_F(DFEngineering, StartsWithItsDesignValues) {
    // One option from each of ten groups. Together they must agree with the rules tested below:
    // three-phase 460V goes with a high-voltage motor and with the standard motors disabled.
    for (const char* name : {"optVol4603", "optMtrODPHigh", "optFuelNat", "optInletWC", "optInletHighRegNo",
                             "optGasTrainStd", "optMUA", "optLocateIn", "optUS", "optUnpainted"})
        EXPECT_TRUE(opt(name).value()) << name;
    EXPECT_FALSE(opt("optMtrODPStd").enabled());
    EXPECT_FALSE(opt("optMtrTEFCStd").enabled());
    EXPECT_TRUE(opt("optMtrODPHigh").enabled());
    EXPECT_TRUE(opt("optMtrTEFCHigh").enabled());
    EXPECT_FALSE(opt("optVol2081").visible());
    // This is the design text and not a result: working out the output from empty boxes would give
    // a single blank.
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(box("txtAltitude").text(), "0");
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP", "txtInletDFGas"})
        EXPECT_EQ(box(name).text(), "") << name;
}

// The five clicks fall into five different frames. If two groups shared a frame, a later click
// would clear an earlier choice, or one of the untouched groups would lose its design value.
TEST_F(DFEngineering, EachFrameHoldsOneGroup) {
    opt("optVol2303").userClick();
    opt("optFuelPropane").userClick();
    opt("optInletPSI").userClick();
    opt("optInletHighReg").userClick();
    opt("optCanada").userClick();
    for (const char* name : {"optVol2303", "optFuelPropane", "optInletPSI", "optInletHighReg", "optMUA", "optLocateIn",
                             "optCanada", "optUnpainted", "optMtrODPHigh"})
        EXPECT_TRUE(opt(name).value()) << name;
    EXPECT_FALSE(opt("optVol4603").value());
    EXPECT_FALSE(opt("optInletWC").value());
    EXPECT_FALSE(opt("optInletHighRegNo").value());
}

TEST_F(DFEngineering, LengthLimitsApplyToTyping) {
    // The airflow box takes six characters and the inlet box three; the temperature rise shows no
    // limit at nine.
    box("txtCFM").userType("1234567");
    EXPECT_EQ(box("txtCFM").text(), "123456");
    box("txtInletDFGas").userType("1234");
    EXPECT_EQ(box("txtInletDFGas").text(), "123");
    box("txtTempRise").userType("123456789");
    EXPECT_EQ(box("txtTempRise").text(), "123456789");
}

TEST_F(DFEngineering, DesignConditionsSelectTheirTextOnFocus) {
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP"}) {
        // Four characters, so a selection from 0 with length 4 covers the whole text and the next
        // key replaces it. The altitude and inlet boxes below must not select anything on focus.
        box(name).setText("5000");
        box(name).setFocus();
        EXPECT_EQ(box(name).selStart(), 0) << name;
        EXPECT_EQ(box(name).selLength(), 4) << name;
    }
    for (const char* name : {"txtAltitude", "txtInletDFGas"}) {
        box(name).setText("500");
        box(name).setFocus();
        EXPECT_EQ(box(name).selLength(), 0) << name;
    }
}

bool OnPanel(const Control& c) {
    // Climbs from the control's container outward, so controls in nested frames count as well,
    // while fraMainMotor itself does not.
    for (const Control* k = c.container(); k; k = k->container())
        if (k->name() == "fraMainMotor") return true;
    return false;
}

// Nothing on the panel lies outside its frame or on another control of the same frame.
TEST_F(DFEngineering, ControlsFitTheirFramesWithoutOverlapping) {
    std::vector<Control*> placed;
    for (const auto& c : f.controls()) {
        // May be null for a control that stands directly on the form. It is used only after
        // OnPanel has returned true, which needs a container.
        Control* frame = c->container();
        if (!OnPanel(*c) || !c->visible() || c->kind() == ControlKind::Line) continue;
        // A transparent label may lie over other controls, so it is left out of both the bounds
        // and the overlap check.
        if (c->kind() == ControlKind::Label && static_cast<Label&>(*c).transparent) continue;
        EXPECT_GE(c->left(), 0) << c->name();
        EXPECT_LE(c->left() + c->width(), frame->width()) << c->name();
        EXPECT_LE(c->top() + c->height(), frame->height()) << c->name();
        placed.push_back(c);
    }
    // j starts after i, so each pair is compared once and no control is compared with itself.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Control& a = *placed[i];
            const Control& b = *placed[j];
            // Frames are borderless and may meet at their edges; what they hold must not.
            if (a.container() != b.container() || a.isContainer() || b.isContainer()) continue;
            // Two rectangles are apart if one ends before the other begins in either direction.
            // Edges that just touch count as apart.
            const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                               a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
            EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
        }
}

// --- heating output ---

struct OutputCase {
    const char* cfm;
    const char* rise;
    const char* caption;
};
// Lets GoogleTest show a case as "50 x 50" in its output.
std::ostream& operator<<(std::ostream& os, const OutputCase& c) {
    return os << c.cfm << " x " << c.rise;
}

class HeatingOutput : public DFEngineering, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(HeatingOutput, FollowsWhatTheUserTypes) {
    // The user test fills the airflow first and the program test below the rise first. Between
    // them, each box is shown to recompute the output when it is the last to change.
    box("txtCFM").userType(GetParam().cfm);
    box("txtTempRise").userType(GetParam().rise);
    EXPECT_EQ(btuh(), GetParam().caption);
}

TEST_P(HeatingOutput, FollowsWhatTheProgramSets) {
    box("txtTempRise").setText(GetParam().rise);
    box("txtCFM").setText(GetParam().cfm);
    EXPECT_EQ(btuh(), GetParam().caption);
}

// The output is airflow times rise times 1.08, shown as a whole number with separators: 50 x 50
// gives 2,700, and 11 x 5 gives 59.4, shown as 59. A result that rounds to zero, such as 0.108,
// gives an empty caption, while a box without a number gives a single blank. Separators and spaces
// inside a number are skipped, so "1 500" counts as 1500 and gives 113,400.
INSTANTIATE_TEST_SUITE_P(Cases, HeatingOutput,
                         ::testing::Values(OutputCase{"50", "50", "2,700"}, OutputCase{"11", "5", "59"},
                                           OutputCase{"15", "4.321", "70"}, OutputCase{"10,000", "70", "756,000"},
                                           OutputCase{"-50", "50", "-2,700"}, OutputCase{"0.1", "1", ""},
                                           OutputCase{"5000", "", " "}, OutputCase{"5000", "abc", " "},
                                           OutputCase{"", "70", " "}, OutputCase{"1 500", "70", "113,400"},
                                           OutputCase{"20000", "100", "2,160,000"}));

TEST_F(DFEngineering, EachKeystrokeRecomputesTheOutput) {
    box("txtTempRise").userType("50");
    box("txtCFM").userType("5");
    // 5 x 50 x 1.08 is 270, and the added 0 makes it 50 x 50. The first backspace goes back to 5;
    // the second empties the box, which blanks the output.
    EXPECT_EQ(btuh(), "270");
    box("txtCFM").userKey('0');
    EXPECT_EQ(btuh(), "2,700");
    box("txtCFM").userKey(KeyBackspace);
    box("txtCFM").userKey(KeyBackspace);
    EXPECT_EQ(btuh(), " ");
}

// The three boxes typed into last take no part in the sum, so the 2,700 must stand.
TEST_F(DFEngineering, OtherBoxesLeaveTheOutputAlone) {
    box("txtCFM").userType("50");
    box("txtTempRise").userType("50");
    box("txtESP").userType("0.5");
    box("txtAltitude").userType("1000");
    box("txtInletDFGas").userType("7");
    EXPECT_EQ(btuh(), "2,700");
}

// --- width rule ---

TEST_F(DFEngineering, TheLabelSizesItselfToItsCaption) {
    Label& l = f.label("lblBTUH");
    box("txtCFM").userType("50");
    box("txtTempRise").userType("5");
    EXPECT_EQ(btuh(), "270");
    // Kept as a number before the caption changes, since the label resizes itself. Typing 100
    // replaces the 5, and the longer caption must make the label wider.
    const int narrow = l.width();
    box("txtTempRise").userType("100");
    EXPECT_EQ(btuh(), "5,400");
    EXPECT_GT(l.width(), narrow);
}

// Eight digits fit the left column, nine do not, whatever fonts the machine has.
struct WidthCase {
    const char* cfm;
    const char* rise;
    const char* caption;
};
// Prints the case in GoogleTest's output; for the cases with hundreds of digits that makes a very
// long line.
std::ostream& operator<<(std::ostream& os, const WidthCase& c) {
    return os << c.cfm << " x " << c.rise;
}

// A rise of hundreds of digits.
const std::string HundredsOfDigits = "1" + std::string(300, '0');

class WidthRule : public DFEngineering, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthRule, WhenTheUserTypes) {
    box("txtCFM").userType(GetParam().cfm);
    box("txtTempRise").userType(GetParam().rise);
    EXPECT_EQ(btuh(), GetParam().caption);
    // Holds for the replacement text too: it must itself fit below the limit that it guards.
    EXPECT_LT(f.label("lblBTUH").width(), 1470);
}

// 99999 x 500 x 1.08 is 53,999,460, which fits; the same number with a minus sign is already too
// wide. 999999 x 999 x 1.08 is about 1,078,918,921 and is replaced as well. The cases with the
// huge rise keep a pointer into HundredsOfDigits, so that string has to outlive them. Their
// product, about 1e306, is still within the range of a double.
INSTANTIATE_TEST_SUITE_P(Cases, WidthRule,
                         ::testing::Values(WidthCase{"99999", "500", "53,999,460"},
                                           WidthCase{"99999", "-500", "- - reset - -"},
                                           WidthCase{"999999", "999", "- - reset - -"},
                                           WidthCase{"999999", HundredsOfDigits.c_str(), "- - reset - -"},
                                           WidthCase{"-99999", HundredsOfDigits.c_str(), "- - reset - -"}));

TEST_F(DFEngineering, AnOutputTooWideIsReplacedAndShownBlackAndBold) {
    Label& l = f.label("lblBTUH");
    // Colour and font are changed first, so that black and bold at the end must come from the
    // replacement and not from the design.
    l.setForeColor(RGB(255, 0, 0));
    l.setFont({"Tahoma", 12, false});
    box("txtCFM").userType("999999");
    box("txtTempRise").userType("999");
    EXPECT_EQ(btuh(), "- - reset - -");
    EXPECT_EQ(l.foreColor(), RGB(0, 0, 0));
    EXPECT_TRUE(l.font().bold);
}

// The width rule belongs to the caption and not to the typing: the same number that is too wide
// when worked out is also replaced when set directly.
TEST_F(DFEngineering, ACaptionSetByTheProgramFollowsTheWidthRule) {
    Label& l = f.label("lblBTUH");
    l.setCaption("53,999,460");
    EXPECT_EQ(btuh(), "53,999,460");
    l.setCaption("1,078,918,921");
    EXPECT_EQ(btuh(), "- - reset - -");
    EXPECT_LT(l.width(), 1470);
}

// --- voltage and motor ---

struct VoltageCase {
    // The motor set before the voltage changes, the voltage chosen, the motor expected afterwards,
    // and whether the standard motors are then the enabled ones.
    const char* motorBefore;
    const char* voltage;
    const char* motorAfter;
    bool standardEnabled;
};
std::ostream& operator<<(std::ostream& os, const VoltageCase& c) {
    return os << c.motorBefore << " then " << c.voltage;
}

class VoltageToMotor : public DFEngineering, public ::testing::WithParamInterface<VoltageCase> {
protected:
    // One flag describes all four motors: the standard pair and the high pair are enabled in turn,
    // never both. The rule must also work without a message.
    void expectMotors() {
        const VoltageCase& c = GetParam();
        EXPECT_TRUE(opt(c.motorAfter).value());
        EXPECT_EQ(opt("optMtrODPStd").enabled(), c.standardEnabled);
        EXPECT_EQ(opt("optMtrTEFCStd").enabled(), c.standardEnabled);
        EXPECT_EQ(opt("optMtrODPHigh").enabled(), !c.standardEnabled);
        EXPECT_EQ(opt("optMtrTEFCHigh").enabled(), !c.standardEnabled);
        EXPECT_TRUE(t.takeMessages().empty());
    }
};

TEST_P(VoltageToMotor, WhenTheUserClicks) {
    // Set by the program, because some cases start from a standard motor, which is disabled at
    // first and would ignore a click.
    opt(GetParam().motorBefore).setValue(true);
    opt(GetParam().voltage).userClick();
    expectMotors();
}

TEST_P(VoltageToMotor, WhenTheProgramSets) {
    // Another voltage first, so that setting the case's voltage changes the group.
    opt("optVol2081").setValue(true);
    // This must come after the voltage set above, because setting a voltage moves the motor by
    // itself. The program may set a motor even while it is disabled.
    opt(GetParam().motorBefore).setValue(true);
    opt(GetParam().voltage).setValue(true);
    expectMotors();
}

// optVol2301 and the other voltages need different motors. Switching exchanges Std and High but
// keeps the enclosure: TEFCHigh with optVol2301 becomes TEFCStd, and ODPStd with optVol4603
// becomes ODPHigh. The rows where the motor already suits the voltage check that it stays.
INSTANTIATE_TEST_SUITE_P(Cases, VoltageToMotor,
                         ::testing::Values(VoltageCase{"optMtrTEFCHigh", "optVol2301", "optMtrTEFCStd", true},
                                           VoltageCase{"optMtrODPHigh", "optVol2301", "optMtrODPStd", true},
                                           VoltageCase{"optMtrODPHigh", "optVol2083", "optMtrODPHigh", false},
                                           VoltageCase{"optMtrTEFCHigh", "optVol5753", "optMtrTEFCHigh", false},
                                           VoltageCase{"optMtrODPStd", "optVol4603", "optMtrODPHigh", false},
                                           VoltageCase{"optMtrTEFCStd", "optVol2303", "optMtrTEFCHigh", false},
                                           VoltageCase{"optMtrODPStd", "optVol2301", "optMtrODPStd", true},
                                           VoltageCase{"optMtrTEFCStd", "optVol2083", "optMtrTEFCHigh", false}));

// There and back on one screen: the enclosure must survive both exchanges, and the enabled pair
// must change each time.
TEST_F(DFEngineering, SinglePhaseAndBackKeepsTheEnclosure) {
    opt("optMtrTEFCHigh").userClick();
    opt("optVol2301").userClick();
    EXPECT_TRUE(opt("optMtrTEFCStd").value());
    EXPECT_TRUE(opt("optMtrODPStd").enabled());
    EXPECT_FALSE(opt("optMtrTEFCHigh").enabled());
    opt("optVol4603").userClick();
    EXPECT_TRUE(opt("optMtrTEFCHigh").value());
    EXPECT_FALSE(opt("optMtrTEFCStd").enabled());
    EXPECT_TRUE(opt("optMtrODPHigh").enabled());
}

TEST_F(DFEngineering, OnlyAFileSets208SinglePhase) {
    // The option is hidden, so a click does nothing and the motor stays high-voltage. setValue
    // gets through and brings the standard motors with it, as for the other single-phase voltage.
    opt("optVol2081").userClick();
    EXPECT_FALSE(opt("optVol2081").value());
    EXPECT_TRUE(opt("optMtrODPHigh").value());
    opt("optVol2081").setValue(true);
    EXPECT_TRUE(opt("optMtrODPStd").value());
    EXPECT_TRUE(opt("optMtrODPStd").enabled());
    EXPECT_FALSE(opt("optMtrODPHigh").enabled());
}

// Tried in both directions: a standard motor while three-phase is set, then a high one after the
// change to single-phase. Each click must leave the motor as it was.
TEST_F(DFEngineering, ADisabledMotorCannotBeChosen) {
    opt("optMtrTEFCStd").userClick();
    EXPECT_TRUE(opt("optMtrODPHigh").value());
    opt("optVol2301").userClick();
    opt("optMtrTEFCHigh").userClick();
    EXPECT_TRUE(opt("optMtrODPStd").value());
}

// --- fuel and gas train ---

struct FuelCase {
    // gasTrain is chosen first and must be lost when fuel is clicked.
    const char* gasTrain;
    const char* fuel;
};
std::ostream& operator<<(std::ostream& os, const FuelCase& c) {
    return os << c.gasTrain << " then " << c.fuel;
}

class FuelToGasTrain : public DFEngineering, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(FuelToGasTrain, WhenTheUserClicksEvenTheChosenFuel) {
    opt(GetParam().gasTrain).userClick();
    // For the two optFuelNat rows this fuel is already set by design, so the click changes no
    // value and must still reset the gas train.
    opt(GetParam().fuel).userClick();
    EXPECT_TRUE(opt("optGasTrainStd").value());
    EXPECT_FALSE(opt(GetParam().gasTrain).value());
    EXPECT_TRUE(opt(GetParam().fuel).value());
    EXPECT_TRUE(t.takeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelToGasTrain,
                         ::testing::Values(FuelCase{"optGasTrainFM", "optFuelPropane"},
                                           FuelCase{"optGasTrainFM", "optFuelNat"},
                                           FuelCase{"optGasTrainIRI", "optFuelNat"},
                                           FuelCase{"optGasTrainIRI", "optFuelPropane"}));

// Shows why the order matters to code that sets both: a fuel set after the gas train puts it back
// to standard, while a gas train set after the fuel stays.
TEST_F(DFEngineering, FuelSetByTheProgramResetsTheGasTrain) {
    opt("optGasTrainIRI").setValue(true);
    opt("optFuelPropane").setValue(true);
    EXPECT_TRUE(opt("optGasTrainStd").value());
    // The reader sets the gas train after the fuel, so the file's gas train stands.
    opt("optGasTrainFM").setValue(true);
    EXPECT_TRUE(opt("optGasTrainFM").value());
    EXPECT_TRUE(opt("optFuelPropane").value());
}

TEST_F(DFEngineering, TheFuelRuleTouchesNothingElse) {
    // Inlet unit and regulator are moved off their design values first, so a fuel rule that reset
    // them too would be noticed.
    opt("optInletPSI").userClick();
    opt("optInletHighRegOther").userClick();
    opt("optFuelPropane").userClick();
    EXPECT_TRUE(opt("optInletPSI").value());
    EXPECT_TRUE(opt("optInletHighRegOther").value());
    EXPECT_TRUE(opt("optInletHighRegOther").enabled());
    EXPECT_TRUE(box("txtInletDFGas").enabled());
}

// --- the screen's copy of the toolbar ---

class EngineeringToolbar : public DFEngineering {
protected:
    void press(const std::function<void()>& action) { t.p().userAction(action); }
    // The screen as the navigator shows it.
    void showHere() {
        // ShowScreen reads the number from the program, so it must be set before the call. Screen
        // 2 is this one.
        t.p().ScreenNo = 2;
        press([&] { ShowScreen(t.p()); });
    }
    void pressButton(int i) {
        press([&] { f.button("cmdM", i).userClick(); });
    }
};

TEST_F(EngineeringToolbar, ShownWithTheAirflowReadyToRetype) {
    // The four characters let the last check tell a full selection from none: showing the screen
    // must give the box the focus and select its text.
    box("txtCFM").setText("5000");
    showHere();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), " Direct-Fired Engineering");
    EXPECT_TRUE(box("txtCFM").hasFocus());
    EXPECT_EQ(box("txtCFM").selLength(), 4);
}

TEST_F(EngineeringToolbar, BackShowsTheArrangementAndForwardTheAirflowScreen) {
    showHere();
    // A marker that must survive both moves. The screen is shown again between them because the
    // back button leaves the program on screen 1.
    t.p().SavedModelSlot = 3;
    pressButton(1);
    EXPECT_EQ(t.p().ScreenNo, 1);
    EXPECT_TRUE(t.p().form("frmConfiguration").visible());
    showHere();
    pressButton(2);
    EXPECT_EQ(t.p().ScreenNo, 3);
    EXPECT_EQ(t.p().SavedModelSlot, 3);
}

TEST_F(EngineeringToolbar, APressLeavesTheMenuPanelWhereItIs) {
    showHere();
    // On the Arrangement screen each press puts this panel back in its place. Here it must open at
    // the spot it was moved to, so the two copies of the toolbar are not interchangeable.
    f.control("fraMenu").move(900, 900);
    pressButton(0);
    EXPECT_TRUE(f.control("fraMenu").visible());
    EXPECT_EQ(f.control("fraMenu").left(), 900);
}

TEST_F(EngineeringToolbar, JumpsGoToTheDirectFiredScreensWhateverTheUnitType) {
    // Any type other than "DF" serves here: the jumps must not depend on it.
    t.p().UnitType = "Vesk";
    for (int i = 3; i <= 10; ++i) {
        showHere();
        // Opens the panel first, so that the last check in the loop shows that the jump closed it.
        pressButton(0);
        pressButton(i);
        // Button i leads to screen i - 2, so button 4 jumps to this very screen and must still
        // close the panel.
        EXPECT_EQ(t.p().ScreenNo, i - 2) << i;
        EXPECT_FALSE(f.control("fraMenu").visible()) << i;
    }
}

TEST_F(EngineeringToolbar, PrintItemsNeedAChosenColumn) {
    t.p().UnitType = "DF";
    for (const char* item : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        pressButton(0);
        press([&] { f.control(item).userClick(); });
        // Exactly one message is expected on each round, so this also relies on takeMessages
        // emptying the list; otherwise the second item would find two.
        ASSERT_EQ(t.takeMessages(),
                  std::vector<std::string>{"You must make a Model Selection before attempting to print!"})
            << item;
    }
}

TEST_F(EngineeringToolbar, ClosingTheWindowEndsTheProgram) {
    // Run as a user action like the toolbar presses. Closing this one window must end the whole
    // program, not just hide the screen.
    press([&] { f.userClose(); });
    EXPECT_TRUE(t.p().ended());
}

} // namespace
} // namespace tolvern
