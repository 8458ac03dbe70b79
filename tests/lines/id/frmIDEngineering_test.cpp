// The indirect-fired Engineering screen: its design values, the heating output, the voltage-to-motor and
// fuel rules as tables, each driven as a user would and as the selection-file reader sets controls, its
// layout and its copy of the screen frame.
#include "lines/id/frmIDEngineering.h"

#include "shell/NewSelection.h"
#include "support/OptionScreenTest.h"

#include <ostream>

namespace tolvern {
namespace {

// The order matters: entry i is checked against open[i] of a MotorCase, so the two must be changed
// together.
const char* const Motors[] = {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};
// This has the same order as open[6] in FuelCase, which is read by the same index.
const char* const Burners[] = {"optBurnOnOff",  "optBurnHighLow", "optBurnFullMod",
                               "optBurnFull31", "optBurnFull81",  "optBurnFull101"};
// Two separate choices share this list: the unit of the pressure (the first two) and the regulator
// (the last three). One of each can be set at the same time, yet the fuel opens and closes all
// five together.
const char* const InletChoices[] = {"optInletWC", "optInletPSI", "optInletHighReg", "optInletHighRegOther",
                                    "optInletHighRegNo"};

class IDEngineering : public test::OptionScreenTest {
protected:
    IDEngineering() : OptionScreenTest("frmIDEngineering", 31) {}
    TextBox& box(const char* name) { return f().textBox(name); }
    const std::string& btuh() { return f().label("lblBTUH").caption(); }
    bool on(const char* name) { return f().control(name).enabled(); }
    // The user's click, or the selection-file reader setting the button.
    void choose(const char* name, bool byProgram) {
        // Both branches must lead to the same result; the rule tests run every case once through
        // each.
        if (byProgram)
            act([&] { f().option(name).setValue(true); });
        else
            click(name);
    }
};

// --- design values ---

TEST_F(IDEngineering, StartsWithItsDesignValues) {
    for (const char* name : {"optVol4603", "optGasNat", "optGasTrainFM", "optBurnOnOff", "optInletWC",
                             "optInletHighRegNo", "optMtrODPHigh", "optDisconnectNo", "optAdjDrNo", "optLocateIn"})
        EXPECT_TRUE(opt(name)) << name;
    // The names above cover ten groups with one button each. Counting ten set buttons on the whole
    // form shows that no other button is set as well.
    int set = 0;
    // The form's list holds controls of every kind, so the kind is tested before the cast.
    for (const auto& c : f().controls())
        if (c->kind() == ControlKind::OptionButton && static_cast<OptionButton&>(*c).value()) ++set;
    EXPECT_EQ(set, 10);
    // These follow from the design choices: 460 volts three-phase closes the standard motors, and
    // natural gas closes the plain Full Modulating burner.
    for (const char* name : {"optBurnFullMod", "optMtrODPStd", "optMtrTEFCStd"})
        EXPECT_FALSE(on(name)) << name;
    for (const char* name : {"optBurnFull31", "optBurnFull81", "optBurnFull101", "optMtrODPHigh", "optMtrTEFCHigh",
                             "txtInletGas", "optInletPSI", "optInletHighReg"})
        EXPECT_TRUE(on(name)) << name;
    // This is the designed caption and stands only until the first calculation; after that, an
    // entry that gives no output shows a single blank instead.
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(box("txtAltitude").text(), "0");
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP", "txtInletGas"})
        EXPECT_EQ(box(name).text(), "") << name;
    EXPECT_EQ(f().caption(), "Brandmoor Indirect Fired Solutions");
    EXPECT_FALSE(f().label("lblpage").visible());
    EXPECT_EQ(f().label("lblpage").caption(), "do not delete");
}

TEST_F(IDEngineering, CaptionsKeepTheirBlanks) {
    EXPECT_EQ(f().option("optBurnFull31").caption(), " Full Modulating           (3:1 Turndown)");
    EXPECT_EQ(f().option("optBurnFull101").caption(), " Full Modulating                 (10:1 Turndown)");
    EXPECT_EQ(f().option("optAdjDrNo").caption(), " Not Required  ");
    EXPECT_EQ(f().option("optGasNatOil").caption(), " Combo Nat.Gas/Oil ");
    EXPECT_EQ(f().label("Label2", 1).caption(), "(Formerly IRI)");
    EXPECT_EQ(f().label("lblCFM", 3).caption(), "BTUH:");
    EXPECT_EQ(f().label("lbESP", 1).caption(), "Output");
}

TEST_F(IDEngineering, LengthLimitsApplyToTyping) {
    // Seven characters are cut to six here and four to three in the inlet box, while the
    // temperature rise takes all eleven.
    box("txtCFM").userType("1234567");
    EXPECT_EQ(box("txtCFM").text(), "123456");
    box("txtInletGas").userType("1234");
    EXPECT_EQ(box("txtInletGas").text(), "123");
    box("txtTempRise").userType("1.234567891");
    EXPECT_EQ(box("txtTempRise").text(), "1.234567891");
}

TEST_F(IDEngineering, DesignConditionsSelectTheirTextOnFocus) {
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP"}) {
        box(name).setText("5000");
        box(name).setFocus();
        // Four is the whole of "5000", so typing after the focus arrives replaces the old value.
        EXPECT_EQ(box(name).selLength(), 4) << name;
    }
    for (const char* name : {"txtAltitude", "txtInletGas"}) {
        box(name).setText("500");
        box(name).setFocus();
        // These two boxes have no such selection, so typing does not replace what they hold.
        EXPECT_EQ(box(name).selLength(), 0) << name;
    }
}

TEST_F(IDEngineering, ShowingTheScreenMarksItsPageAndSelectsTheAirflow) {
    // The text is set before the screen is shown, because an empty box would have a selection
    // length of 0 whether or not the airflow was selected.
    box("txtCFM").setText("8000");
    showHere();
    EXPECT_EQ(f().label("lblpage").caption(), "Eng");
    EXPECT_EQ(f().caption(), " Indirect-Fired Engineering");
    EXPECT_EQ(box("txtCFM").selLength(), 4);
}

// --- heating output ---

// Airflow, rise and the output each shows, typed by the user into a fresh screen and set by the program
// into another. A zero entry leaves one blank; the airflow reads past its thousands comma.
TEST(IDHeatingOutput, FollowsTheAirflowAndTheRiseHoweverTheyAreEntered) {
    // The outputs equal airflow times rise times 1.08: 100 x 3 gives 324 and 10,000 x 70 gives
    // 756,000. A product that rounds to nothing, 1 x 0.4 = 0.432, gives an empty caption, while a
    // missing or unreadable entry gives one blank, so the two cases can be told apart.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"100", "3", "324"},
        {"1", "0.4", ""},
        {"10,000", "70", "756,000"},
        {"1,500", "70", "113,400"},
        {"5000", "", " "},
        {"5000", "abc", " "},
        {"", "70", " "},
        {"20000", "100", "2,160,000"},
    };
    for (const auto& [cfm, rise, caption] : cases)
        for (const bool byProgram : {false, true}) {
            SCOPED_TRACE(std::string(cfm) + " x " + rise + (byProgram ? " set" : " typed"));
            // Each run has a program of its own, so no caption or entry of an earlier case can be
            // mistaken for a result.
            test::TestProgram t;
            Form& f = t.p().form("frmIDEngineering");
            if (byProgram) {
                // The program enters the rise first and the user below the airflow first, so the
                // output must be worked out whichever box is filled last.
                f.textBox("txtTempRise").setText(rise);
                f.textBox("txtCFM").setText(cfm);
            } else {
                f.textBox("txtCFM").userType(cfm);
                f.textBox("txtTempRise").userType(rise);
            }
            EXPECT_EQ(f.label("lblBTUH").caption(), caption);
        }
}

// The caption is the output the input check takes: an entry cleared leaves no output behind it.
TEST_F(IDEngineering, AClearedEntryLeavesNoOutput) {
    box("txtCFM").userType("100");
    box("txtTempRise").userType("3");
    EXPECT_EQ(btuh(), "324");
    box("txtCFM").setText("");
    EXPECT_EQ(btuh(), " ");
    box("txtCFM").userType("100");
    EXPECT_EQ(btuh(), "324");
    // One Backspace removes the only digit of the rise, so the box is empty again; the airflow was
    // cleared by the program above, and both ways must blank the caption.
    box("txtTempRise").userKey(KeyBackspace);
    EXPECT_EQ(btuh(), " ");
    box("txtTempRise").userType("3");
    // External pressure and altitude take no part in the output, so it stays at 324.
    box("txtESP").userType("0.5");
    box("txtAltitude").userType("1000");
    EXPECT_EQ(btuh(), "324");
}

// Set as a file's reader sets them; typed, the rise is refused, as no file holds such an output.
TEST_F(IDEngineering, AnOutputPastTheRangeOfNumbersShowsTheReset) {
    // A 1 with 300 zeros still fits a double, whose limit is about 1.8e308, but the product of two
    // such numbers does not. The text goes in through setText, as typing would stop at six
    // characters in the airflow box.
    const std::string hundreds = "1" + std::string(300, '0');
    act([&] { box("txtCFM").setText(hundreds); });
    act([&] { box("txtTempRise").setText(hundreds); });
    EXPECT_EQ(btuh(), "- - reset - -");
    box("txtTempRise").userType("2");
    // The typed digit leaves no trace: the box keeps the text it had before the key.
    EXPECT_EQ(box("txtTempRise").text(), hundreds);
}

// --- motor rule ---

// A voltage chosen while a motor is set: the motor then set, and which of the four are open (ODP premium,
// TEFC premium, ODP standard, TEFC standard).
struct MotorCase {
    // This motor is set before the voltage changes; whether it is a standard or a premium one
    // decides how the test gets to it.
    const char* before;
    const char* voltage;
    const char* after;
    bool open[4];
};
std::ostream& operator<<(std::ostream& os, const MotorCase& c) {
    return os << c.voltage << " over " << c.before;
}

class IDMotorRule : public IDEngineering, public ::testing::WithParamInterface<std::tuple<MotorCase, bool>> {};

TEST_P(IDMotorRule, FollowsTheVoltage) {
    const auto& [c, byProgram] = GetParam();
    // Reach the motor first: a standard one only opens at a single-phase voltage.
    const bool standard = std::string_view(c.before).ends_with("Std");
    // 230 volts single-phase opens the standard motors and three-phase the premium ones. This step
    // is always a click, so the flag varies only the voltage change under test.
    choose(standard ? "optVol2301" : "optVol2303", false);
    click(c.before);
    // The run stops here if the starting motor was not reached, since the checks below would then
    // say nothing about moving away from it.
    ASSERT_TRUE(opt(c.before));
    choose(c.voltage, byProgram);
    EXPECT_TRUE(opt(c.after));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(on(Motors[i]), c.open[i]) << Motors[i];
}

constexpr bool ThreePhase[] = {true, true, false, false};
constexpr bool SinglePhase[] = {false, false, true, true};
constexpr bool TEFCOnly[] = {false, true, false, false};
// An array member cannot be initialised from another array, so the macro spells out the elements:
// OPEN(TEFCOnly) becomes { false, true, false, false }.
#define OPEN(a)                                                                                                        \
    { a[0], a[1], a[2], a[3] }
// Nine cases by two routes give eighteen runs. Between single-phase and three-phase the enclosure
// is kept and only the grade changes, so ODP premium becomes ODP standard and back. At 575 volts
// only TEFC premium is open, so every motor ends there, even an ODP one.
INSTANTIATE_TEST_SUITE_P(
    Cases, IDMotorRule,
    ::testing::Combine(::testing::Values(MotorCase{"optMtrODPHigh", "optVol2301", "optMtrODPStd", OPEN(SinglePhase)},
                                         MotorCase{"optMtrTEFCHigh", "optVol2081", "optMtrTEFCStd", OPEN(SinglePhase)},
                                         MotorCase{"optMtrODPStd", "optVol2083", "optMtrODPHigh", OPEN(ThreePhase)},
                                         MotorCase{"optMtrTEFCStd", "optVol4603", "optMtrTEFCHigh", OPEN(ThreePhase)},
                                         MotorCase{"optMtrODPHigh", "optVol2303", "optMtrODPHigh", OPEN(ThreePhase)},
                                         MotorCase{"optMtrODPHigh", "optVol5753", "optMtrTEFCHigh", OPEN(TEFCOnly)},
                                         MotorCase{"optMtrODPStd", "optVol5753", "optMtrTEFCHigh", OPEN(TEFCOnly)},
                                         MotorCase{"optMtrTEFCStd", "optVol5753", "optMtrTEFCHigh", OPEN(TEFCOnly)},
                                         MotorCase{"optMtrTEFCHigh", "optVol5753", "optMtrTEFCHigh", OPEN(TEFCOnly)}),
                       ::testing::Bool()));
#undef OPEN

TEST_F(IDEngineering, FromSinglePhaseTo575TheTEFCPremiumMotorIsTheOnlyOneLeft) {
    click("optVol2301");
    EXPECT_TRUE(opt("optMtrODPStd"));
    EXPECT_FALSE(on("optMtrODPHigh"));
    EXPECT_FALSE(on("optMtrTEFCHigh"));
    // The target motor is closed at this moment, so the rule has to open it as well as move the
    // choice to it.
    click("optVol5753");
    EXPECT_TRUE(opt("optMtrTEFCHigh"));
    for (const char* name : Motors)
        EXPECT_EQ(on(name), std::string_view(name) == "optMtrTEFCHigh") << name;
    // Back to 460/3/60, the enclosure stays TEFC.
    click("optVol4603");
    // ODP premium is open again but is not chosen again: a motor that may stay is left alone, and
    // the earlier choice is not remembered.
    EXPECT_TRUE(opt("optMtrTEFCHigh"));
    EXPECT_TRUE(on("optMtrODPHigh"));
}

// --- fuel rule ---

// A fuel chosen with a burner set: the burner then set, which burners are open, and whether the inlet gas
// box and its five buttons are open.
struct FuelCase {
    const char* burner;
    const char* fuel;
    const char* after;
    bool open[6]; // On/Off, High/Low, Full Modulating, 3:1, 8:1, 10:1
    // False only for oil alone; the combined gas and oil fuels still need the inlet.
    bool inlet;
};
std::ostream& operator<<(std::ostream& os, const FuelCase& c) {
    return os << c.fuel << " over " << c.burner;
}

class IDFuelRule : public IDEngineering, public ::testing::WithParamInterface<std::tuple<FuelCase, bool>> {};

TEST_P(IDFuelRule, OpensTheBurnersAndTheInletOfTheFuel) {
    const auto& [c, byProgram] = GetParam();
    // The plain Full Modulating burner opens with oil only.
    if (std::string_view(c.burner) == "optBurnFullMod") click("optGasOil");
    click(c.burner);
    // A burner that is closed under the current fuel could not be set by the click, and the rest
    // of the run would then test a different start.
    ASSERT_TRUE(opt(c.burner));
    choose(c.fuel, byProgram);
    EXPECT_TRUE(opt(c.after));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(on(Burners[i]), c.open[i]) << Burners[i];
    EXPECT_EQ(on("txtInletGas"), c.inlet);
    for (const char* name : InletChoices)
        EXPECT_EQ(on(name), c.inlet) << name;
}

// The macro stands for a brace list in the order of Burners: with a gas alone, everything but the
// plain Full Modulating burner is open.
#define GAS                                                                                                            \
    { true, true, false, true, true, true }
// With oil, alone or combined, the plain Full Modulating burner takes the place of the three
// turndown ones.
#define OIL                                                                                                            \
    { true, true, true, false, false, false }
// A turndown burner becomes plain Full Modulating when oil comes in, but the way back is not
// symmetric: plain Full Modulating falls to On/Off under a gas, as the turndown is not known.
// On/Off and High/Low are open under every fuel and stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, IDFuelRule,
    ::testing::Combine(::testing::Values(FuelCase{"optBurnFull81", "optGasOil", "optBurnFullMod", OIL, false},
                                         FuelCase{"optBurnFull31", "optGasLPOil", "optBurnFullMod", OIL, true},
                                         FuelCase{"optBurnFull101", "optGasNatOil", "optBurnFullMod", OIL, true},
                                         FuelCase{"optBurnHighLow", "optGasOil", "optBurnHighLow", OIL, false},
                                         FuelCase{"optBurnOnOff", "optGasNatOil", "optBurnOnOff", OIL, true},
                                         FuelCase{"optBurnFullMod", "optGasNat", "optBurnOnOff", GAS, true},
                                         FuelCase{"optBurnFullMod", "optGasLP", "optBurnOnOff", GAS, true},
                                         FuelCase{"optBurnHighLow", "optGasLP", "optBurnHighLow", GAS, true},
                                         FuelCase{"optBurnFull81", "optGasLP", "optBurnFull81", GAS, true}),
                       ::testing::Bool()));
#undef GAS
#undef OIL

TEST_F(IDEngineering, OilEmptiesAndClosesTheInletGasThenAGasTakesPSIAndNoRegulator) {
    box("txtInletGas").userType("7");
    click("optInletHighReg");
    click("optBurnFull81");
    // Oil alone clears both inlet groups, not just the box, so for a while no button in either of
    // them is set.
    click("optGasOil");
    EXPECT_TRUE(opt("optBurnFullMod"));
    EXPECT_EQ(box("txtInletGas").text(), "");
    for (const char* name : InletChoices)
        EXPECT_FALSE(opt(name)) << name;
    click("optGasNat");
    EXPECT_FALSE(on("optBurnFullMod"));
    EXPECT_TRUE(opt("optBurnOnOff"));
    // The design value was the other unit, so this is a default of the fuel rule itself and not a
    // return to the starting state. The emptied pressure is not brought back either.
    EXPECT_TRUE(opt("optInletPSI"));
    EXPECT_TRUE(opt("optInletHighRegNo"));
    EXPECT_EQ(box("txtInletGas").text(), "");
}

TEST_F(IDEngineering, BetweenGasBurningFuelsTheInletChoicesStay) {
    box("txtInletGas").userType("14");
    click("optInletPSI");
    click("optInletHighRegOther");
    // High/Low is open under gas and oil alike, so a change of burner here could only come from a
    // rule that acts when it should not.
    click("optBurnHighLow");
    // The order switches between combined fuels and plain gases, each of which keeps the inlet
    // open, so nothing may be cleared on the way.
    for (const char* fuel : {"optGasLPOil", "optGasLP", "optGasNatOil", "optGasNat"}) {
        click(fuel);
        EXPECT_EQ(box("txtInletGas").text(), "14") << fuel;
        EXPECT_TRUE(opt("optInletPSI")) << fuel;
        EXPECT_TRUE(opt("optInletHighRegOther")) << fuel;
        EXPECT_TRUE(opt("optBurnHighLow")) << fuel;
    }
}

TEST_F(IDEngineering, GroupsWithoutRulesAreChoicesOfTheirOwn) {
    for (const char* name : {"optGasTrainIRI", "optDisconnectMount", "optAdjDrYes", "optLocateOut", "optInletPSI"})
        click(name);
    // The first five were just clicked; the last five are the design values of the remaining
    // groups, which those clicks must not disturb.
    for (const char* name : {"optGasTrainIRI", "optDisconnectMount", "optAdjDrYes", "optLocateOut", "optInletPSI",
                             "optVol4603", "optGasNat", "optBurnOnOff", "optInletHighRegNo", "optMtrODPHigh"})
        EXPECT_TRUE(opt(name)) << name;
    EXPECT_TRUE(messages().empty());
}

// --- lifetime ---

TEST_F(IDEngineering, ANewSelectionBringsTheScreenBackAsDesigned) {
    box("txtCFM").userType("8000");
    box("txtTempRise").userType("50");
    // These two choices close motors, burners and the inlet, so the reset is also tested on which
    // controls are open and not only on their values.
    click("optVol5753");
    click("optGasOil");
    act([&] { NewSelection(p); });
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(box("txtCFM").text(), "");
    EXPECT_TRUE(opt("optVol4603"));
    EXPECT_TRUE(opt("optMtrODPHigh"));
    EXPECT_TRUE(opt("optGasNat"));
    // The fuel rule would have chosen PSI on the way from oil back to gas; finding the design unit
    // shows that the screen starts afresh.
    EXPECT_TRUE(opt("optInletWC"));
    EXPECT_FALSE(on("optBurnFullMod"));
    EXPECT_TRUE(on("txtInletGas"));
}

// --- look ---

TEST_F(IDEngineering, LoadColoursAndLaysOutTheScreen) {
    const Control& panel = f().control("fraIFMainMotor");
    EXPECT_EQ((std::vector<int>{panel.left(), panel.top(), panel.width(), panel.height()}),
              (std::vector<int>{0, 840, 8296, 6001}));
    EXPECT_EQ(panel.backColor(), test::Grey);
    EXPECT_EQ(f().control("fraMenu").backColor(), test::Grey);
    // The wider separators and higher top band of this line's toolbar.
    EXPECT_EQ(f().control("fraV", 3).width(), 160);
    // That is 1815: a step of 630 for each separator, less 75.
    EXPECT_EQ(f().control("fraV", 3).left(), 630 * 3 - 75);
    EXPECT_EQ(f().control("fraT", 0).height(), 180);
    EXPECT_EQ(f().control("shpWhere", 1).top(), -45);
    EXPECT_EQ((std::vector<int>{f().control("fraMenu").left(), f().control("fraMenu").top()}),
              (std::vector<int>{0, 75}));
}

TEST_F(IDEngineering, EveryControlShowsClearOfTheOthers) {
    expectLaidOut(f().control("fraIFMainMotor"));
}

// --- the screen's copy of the frame ---

TEST_F(IDEngineering, ItsFrameKeepsToTheIndirectFiredLine) {
    // The line begins at 30 while this screen is 31, so the frame must work from the line's first
    // number.
    expectLineFrame("ID", 30);
}

TEST_F(IDEngineering, ThePointerOverTheToolbarClearsTheMenuHighlight) {
    showHere();
    press(0);
    f().control("lblMenuSave").MouseMove(0, 0, 0, 0);
    // This makes sure there is a highlight to clear; otherwise the last check would pass without
    // the toolbar doing anything. The arrangement screen differs here and keeps its highlight.
    EXPECT_NE(f().control("lblMenuSave").backColor(), test::Grey);
    f().control("cmdM", 4).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f().control("lblMenuSave").backColor(), test::Grey);
}

} // namespace
} // namespace tolvern
