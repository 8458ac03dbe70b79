// The air-turnover screen: every group as it starts, the heating output, the voltage-to-motor and fuel
// rules, the interlocks and the Other-voltage price as tables, each driven as a user would and as code
// sets the controls; its frames as the navigator shows them, its toolbar with the Other-voltage refusal,
// its print items and close rule, and NEW SELECTION bringing it back as designed.
#include "lines/at/frmAT.h"

#include "support/OptionScreenTest.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

const char* const Motors[] = {"optMtrODPHigh", "OptMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};
const char* const Burners[] = {"optBurnOnOff",  "optBurnHighLow", "optBurnFullMod",
                               "optBurnFull31", "optBurnFull81",  "optBurnFull101"};
const char* const Units[] = {"optInletWC", "optInletPSI"};
const char* const Regulators[] = {"optInletHighRegNo", "optinletHighReg", "optInletHighRegOther"};
const char* const OtherVoltageMessage = "You have selected Other voltage. Please enter a price before continuing.";

class ATScreen : public test::OptionScreenTest {
protected:
    ATScreen() : OptionScreenTest("frmAT", 50) {}
    bool on(const char* name) { return f().control(name).enabled(); }
    const std::string& btuh() { return f().label("lblBTUH").caption(); }
    // The user's click, or code setting the button as the selection-file reader does.
    void choose(const char* name, bool byProgram) {
        if (byProgram)
            act([&] { f().option(name).setValue(true); });
        else
            click(name);
    }
    template <size_t N> std::string setIn(const char* const (&group)[N]) {
        for (const char* name : group)
            if (opt(name)) return name;
        return "";
    }
    void typeInto(const char* box, const std::string& text) {
        act([&] { f().textBox(box).userType(text); });
    }
};

// --- as the screen starts ---

// Each group with the button set at first; the buttons closed at first.
TEST_F(ATScreen, EveryGroupStartsWithItsDefault) {
    const std::pair<std::vector<const char*>, const char*> groups[] = {
        {{"optVol2083", "optVol2303", "optVol4603", "optVol2081", "optVol2301", "optVol5753"}, "optVol4603"},
        {{Motors[0], Motors[1], Motors[2], Motors[3]}, "optMtrODPHigh"},
        {{"optGasNat", "optGasLP", "optGasOil", "optGasLPOil", "optGasNatOil"}, "optGasNat"},
        {{Burners[0], Burners[1], Burners[2], Burners[3], Burners[4], Burners[5]}, "optBurnOnOff"},
        {{Units[0], Units[1]}, "optInletWC"},
        {{Regulators[0], Regulators[1], Regulators[2]}, "optInletHighRegNo"},
        {{"optGasTrainFM", "optGasTrainIRI"}, "optGasTrainFM"},
        {{"optDisconnectNo", "optDisconnectMount", "optDisconnectSL"}, "optDisconnectNo"},
        {{"optSetbackNo", "optSetbackSwitch", "optSetback7day", "optSetbackSkip"}, "optSetbackNo"},
        {{"optRPno", "optRP81SL", "optRP81bo", "optRP85RS", "optRP85mod"}, "optRPno"},
        {{"optFilterNo", "optFilterPleat2", "optFilterPleat3", "optFilterPleat4", "optFilterPoly2", "optFilterPoly3",
          "optFilterPoly4"},
         "optFilterNo"},
        {{"optHeatCRS", "optHeatSS"}, "optHeatCRS"},
        {{"optExtVibeIsolationNo", "optPadNeo", "optPadSpring"}, "optExtVibeIsolationNo"},
    };
    for (const auto& [group, set] : groups)
        for (const char* name : group)
            EXPECT_EQ(opt(name), std::string_view(name) == set) << name;
    for (const char* pair : {"ExhaustFan1A", "ExhaustFan1B", "RoomTherm", "UnitToggle", "PostPurge", "PrePurge",
                             "Alarm", "UL", "ReceptacleBO", "ReceptacleWU", "SmokeDetector", "CODetector", "CO2"}) {
        EXPECT_TRUE(opt(("optNo" + std::string(pair)).c_str())) << pair;
        EXPECT_FALSE(opt(("optYes" + std::string(pair)).c_str())) << pair;
        EXPECT_EQ(f().option("optNo" + std::string(pair)).caption(), "") << pair;
    }
    for (const char* name : {"optBurnFullMod", "optMtrODPStd", "optMtrTEFCStd"})
        EXPECT_FALSE(on(name)) << name;
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(f().textBox("txtFieldQty").text(), "0");
    for (const char* name : {"txtCFM", "txtTempRise", "txtInletGas", "txtVolOther", "txtVolOtherPrice"})
        EXPECT_EQ(f().textBox(name).text(), "") << name;
    // The Other voltage is hidden, and a group of its own beside the six voltages.
    for (const char* name : {"optVolOther", "txtVolOther", "txtVolOtherPrice", "lblVolOtherPrice"})
        EXPECT_FALSE(f().control(name).visible()) << name;
    EXPECT_FALSE(opt("optVolOther"));
    EXPECT_NE(f().control("optVolOther").container(), f().control("optVol4603").container());
    EXPECT_EQ(f().textBox("txtCFM").maxLength, 6);
    EXPECT_EQ(f().textBox("txtInletGas").maxLength, 3);
}

TEST_F(ATScreen, CaptionsStandAsWritten) {
    const std::pair<const char*, const char*> captions[] = {
        {"optGasNatOil", " Combo Natural Gas/Oil "},
        {"optBurnFull81", " Full Modulating                 (8:1 Turndown)"},
        {"OptMtrTEFCHigh", " TEFC - Premium Efficiency "},
        {"optDisconnectSL", " Shipped Loose"},
        {"optYesPostPurge", " Post-Purge Timer && Relay "},
        {"optYesAlarm", " Audible Alarm       (Flame failure) "},
        {"optSetbackNo", "Night Setback Not Required "},
        {"optVolOther", "Other:"},
        {"lblFieldQty", "48\" Field Assembled Extensions.   Qty:"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(f().control(name).caption(), caption) << name;
}

// --- heating output ---

// The airflow reads without its thousands separators, as the air-turnover selection reads it; a zero
// entry leaves one blank, and an output nearer 0 than 1 shows no digits.
struct OutputCase {
    const char* cfm;
    const char* rise;
    const char* caption;
};
std::ostream& operator<<(std::ostream& os, const OutputCase& c) {
    return os << "\"" << c.cfm << "\" x \"" << c.rise << "\"";
}
class ATHeatingOutput : public ATScreen, public ::testing::WithParamInterface<std::tuple<OutputCase, bool>> {};

TEST_P(ATHeatingOutput, FollowsTheAirflowAndTheRise) {
    const auto& [c, byProgram] = GetParam();
    if (byProgram) {
        const std::string cfm = c.cfm, rise = c.rise;
        act([&] { f().textBox("txtCFM").setText(cfm); });
        act([&] { f().textBox("txtTempRise").setText(rise); });
    } else {
        typeInto("txtCFM", c.cfm);
        typeInto("txtTempRise", c.rise);
    }
    EXPECT_EQ(btuh(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Cases, ATHeatingOutput,
                         ::testing::Combine(::testing::Values(OutputCase{"1,000", "80", "86,400"},
                                                              OutputCase{"500", "80", "43,200"},
                                                              OutputCase{"", "80", " "}, OutputCase{"abc", "80", " "},
                                                              OutputCase{"0", "80", " "}, OutputCase{"500", "", " "},
                                                              OutputCase{"0.1", "1", ""}),
                                            ::testing::Bool()));

// Set as a file's reader sets them; typed, the rise is refused, as no file holds such an output.
TEST_F(ATScreen, AnOutputPastTheRangeOfNumbersShowsTheReset) {
    const std::string hundreds = "1" + std::string(300, '0');
    act([&] { f().textBox("txtCFM").setText(hundreds); });
    act([&] { f().textBox("txtTempRise").setText(hundreds); });
    EXPECT_EQ(btuh(), "- - reset - -");
    typeInto("txtTempRise", "2");
    EXPECT_EQ(f().textBox("txtTempRise").text(), hundreds);
}

// --- voltage and motor ---

// A voltage chosen while a motor is set: the motor then set, and which of the four are open.
struct MotorCase {
    const char* before;
    const char* voltage;
    const char* after;
    const char* open; // ODP premium, TEFC premium, ODP standard, TEFC standard
};
std::ostream& operator<<(std::ostream& os, const MotorCase& c) {
    return os << c.voltage << " over " << c.before;
}
class ATMotorRule : public ATScreen, public ::testing::WithParamInterface<std::tuple<MotorCase, bool>> {};

TEST_P(ATMotorRule, FollowsTheVoltage) {
    const auto& [c, byProgram] = GetParam();
    const bool standard = std::string_view(c.before).ends_with("Std");
    click(standard ? "optVol2301" : "optVol2303");
    click(c.before);
    ASSERT_TRUE(opt(c.before));
    choose(c.voltage, byProgram);
    EXPECT_EQ(setIn(Motors), c.after);
    std::string open;
    for (const char* name : Motors)
        open += on(name) ? '1' : '0';
    EXPECT_EQ(open, c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ATMotorRule,
    ::testing::Combine(::testing::Values(MotorCase{"optMtrODPHigh", "optVol2081", "optMtrODPStd", "0011"},
                                         MotorCase{"OptMtrTEFCHigh", "optVol2301", "optMtrTEFCStd", "0011"},
                                         MotorCase{"optMtrODPStd", "optVol2083", "optMtrODPHigh", "1100"},
                                         MotorCase{"optMtrTEFCStd", "optVol4603", "OptMtrTEFCHigh", "1100"},
                                         MotorCase{"optMtrODPHigh", "optVol2303", "optMtrODPHigh", "1100"},
                                         MotorCase{"optMtrODPHigh", "optVol5753", "OptMtrTEFCHigh", "0100"},
                                         MotorCase{"optMtrODPStd", "optVol5753", "OptMtrTEFCHigh", "0100"},
                                         MotorCase{"optMtrTEFCStd", "optVol5753", "OptMtrTEFCHigh", "0100"}),
                       ::testing::Bool()));

// --- fuel and burner ---

// A fuel chosen after a burner: the burner, inlet unit and regulator then set ("" none), and whether the
// inlet pressure is open.
struct FuelCase {
    std::vector<const char*> before;
    const char* fuel;
    const char* burner;
    const char* unit;
    const char* regulator;
    bool inletOpen;
};
std::ostream& operator<<(std::ostream& os, const FuelCase& c) {
    for (const char* b : c.before)
        os << b << " ";
    return os << "then " << c.fuel;
}
class ATFuelRule : public ATScreen, public ::testing::WithParamInterface<std::tuple<FuelCase, bool>> {};

TEST_P(ATFuelRule, OpensTheBurnersAndTheInletOfTheFuel) {
    const auto& [c, byProgram] = GetParam();
    typeInto("txtInletGas", "7");
    for (const char* name : c.before)
        click(name);
    choose(c.fuel, byProgram);
    EXPECT_EQ(setIn(Burners), c.burner);
    EXPECT_EQ(setIn(Units), c.unit);
    EXPECT_EQ(setIn(Regulators), c.regulator);
    EXPECT_EQ(on("txtInletGas"), c.inletOpen);
    for (const char* name : {Units[0], Units[1], Regulators[0], Regulators[1], Regulators[2]})
        EXPECT_EQ(on(name), c.inletOpen) << name;
    const bool oil = std::string_view(c.fuel).find("Oil") != std::string_view::npos;
    EXPECT_EQ(on("optBurnFullMod"), oil);
    for (const char* name : {"optBurnFull31", "optBurnFull81", "optBurnFull101"})
        EXPECT_EQ(on(name), !oil) << name;
    EXPECT_TRUE(on("optBurnOnOff"));
    EXPECT_TRUE(on("optBurnHighLow"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ATFuelRule,
    ::testing::Combine(
        ::testing::Values(
            FuelCase{{"optBurnFull81"}, "optGasOil", "optBurnFullMod", "", "", false},
            FuelCase{
                {"optBurnFull81", "optGasOil"}, "optGasNat", "optBurnOnOff", "optInletPSI", "optInletHighRegNo", true},
            FuelCase{{"optBurnFull31", "optinletHighReg"},
                     "optGasLPOil",
                     "optBurnFullMod",
                     "optInletWC",
                     "optinletHighReg",
                     true},
            FuelCase{{"optBurnFull101"}, "optGasNatOil", "optBurnFullMod", "optInletWC", "optInletHighRegNo", true},
            FuelCase{{"optBurnHighLow"}, "optGasOil", "optBurnHighLow", "", "", false},
            FuelCase{{"optGasNatOil", "optBurnFullMod"},
                     "optGasLP",
                     "optBurnOnOff",
                     "optInletWC",
                     "optInletHighRegNo",
                     true},
            FuelCase{{"optInletPSI", "optInletHighRegOther"},
                     "optGasLP",
                     "optBurnOnOff",
                     "optInletPSI",
                     "optInletHighRegOther",
                     true}),
        ::testing::Bool()));

TEST_F(ATScreen, OilEmptiesTheInletPressure) {
    typeInto("txtInletGas", "7");
    click("optGasOil");
    EXPECT_EQ(f().textBox("txtInletGas").text(), "");
    click("optGasNat");
    EXPECT_EQ(f().textBox("txtInletGas").text(), "");
    EXPECT_TRUE(on("txtInletGas"));
}

// --- interlocks ---

// Yes on one exhaust-fan interlock sets No on the other; the starting state and the button set.
struct InterlockCase {
    const char* first;
    const char* then;
    bool yes1A, yes1B;
};
class ATInterlocks : public ATScreen, public ::testing::WithParamInterface<std::tuple<InterlockCase, bool>> {};

TEST_P(ATInterlocks, AtMostOneIsChosen) {
    const auto& [c, byProgram] = GetParam();
    click(c.first);
    choose(c.then, byProgram);
    EXPECT_EQ(opt("optYesExhaustFan1A"), c.yes1A);
    EXPECT_EQ(opt("optYesExhaustFan1B"), c.yes1B);
    EXPECT_EQ(opt("optNoExhaustFan1A"), !c.yes1A);
    EXPECT_EQ(opt("optNoExhaustFan1B"), !c.yes1B);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ATInterlocks,
    ::testing::Combine(::testing::Values(InterlockCase{"optYesExhaustFan1B", "optYesExhaustFan1A", true, false},
                                         InterlockCase{"optYesExhaustFan1A", "optYesExhaustFan1B", false, true},
                                         InterlockCase{"optYesExhaustFan1A", "optNoExhaustFan1A", false, false},
                                         InterlockCase{"optYesRoomTherm", "optYesExhaustFan1A", true, false}),
                       ::testing::Bool()));

// --- the Other voltage ---

// A price of 0 or above 10000 is no price; up to 10000, and below 0, it stays.
TEST_F(ATScreen, TheOtherPriceKeepsWithinItsRange) {
    const std::pair<const char*, const char*> cases[] = {{"0", ""},   {"10000", "10000"}, {"10001", ""},
                                                         {"abc", ""}, {"-5", "-5"},       {"250.50", "250.50"}};
    for (const auto& [typed, stays] : cases) {
        const std::string text = typed;
        act([&] { f().textBox("txtVolOtherPrice").setText(text); });
        EXPECT_EQ(f().textBox("txtVolOtherPrice").text(), stays) << typed;
    }
}

// While the Other voltage waits for a price every toolbar button but Main Menu holds, with one message a
// press; the screen, the program and the Complete Order screen stay as they were.
class ATOtherVoltage : public ATScreen, public ::testing::WithParamInterface<int> {};

TEST_P(ATOtherVoltage, HoldsTheToolbarUntilItHasAPrice) {
    const int button = GetParam();
    showHere();
    Form& shipping = p.form("frmShipping");
    shipping.button("cmdM", 3).setEnabled(true);
    act([&] { f().option("optVolOther").setValue(true); });
    messages();
    press(button);
    EXPECT_EQ(messages(), Strings{OtherVoltageMessage});
    EXPECT_EQ(p.ScreenNo, 50);
    EXPECT_FALSE(p.ended());
    EXPECT_TRUE(t.desktop.opened.empty());
    EXPECT_TRUE(shipping.button("cmdM", 3).enabled());
    EXPECT_TRUE(f().visible());
    // With a price the button acts.
    act([&] { f().textBox("txtVolOtherPrice").setText("450"); });
    press(button);
    EXPECT_TRUE(messages().empty() || button == 9) << button;
    EXPECT_TRUE(p.ScreenNo != 50 || p.ended() || !t.desktop.opened.empty() || button == 4) << button;
    // Exit ends the program at once.
    EXPECT_EQ(shipping.button("cmdM", 3).enabled(), button == 12);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ATOtherVoltage, ::testing::Values(1, 2, 4, 6, 7, 8, 9, 10, 11, 12));

TEST_F(ATScreen, MainMenuOpensThePanelWhileTheOtherVoltageWaits) {
    showHere();
    act([&] { f().option("optVolOther").setValue(true); });
    press(0);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(f().control("fraMenu").visible());
}

// --- the frames and the toolbar ---

// Each screen number brings its own frame to the front with its caption, its button marked.
TEST_F(ATScreen, EachScreenBringsItsFrameToTheFront) {
    const std::tuple<int, const char*, const char*, int> screens[] = {
        {50, "fraMainAT", " Air-Turnover Engineering", 4},
        {51, "fraATcontrols", " Air-Turnover Control Options", 6},
        {52, "fraATHousing", " Air-Turnover Housing Options", 7},
    };
    for (const auto& [n, frame, caption, button] : screens) {
        t.show(n);
        EXPECT_EQ(f().caption(), caption);
        EXPECT_TRUE(f().visible());
        EXPECT_EQ(f().children(nullptr).back(), &f().control(frame)) << n;
        EXPECT_EQ(f().control("shpWhere", 0).left(), 630 * button + 120) << n;
        for (const char* other : {"fraMainAT", "fraATcontrols", "fraATHousing"}) {
            EXPECT_EQ(f().control(other).left(), 0);
            EXPECT_EQ(f().control(other).top(), 840);
            EXPECT_EQ(f().control(other).height(), 6001);
        }
        expectLaidOut(f().control(frame));
    }
}

// Back on the Engineering screen is the main menu; Forward walks the three frames to Supplemental Items.
TEST_F(ATScreen, BackAndForwardWalkTheLine) {
    showHere();
    press(1);
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_TRUE(p.form("frmMain").visible());
    EXPECT_FALSE(f().visible());
    showHere();
    for (int n : {51, 52}) {
        press(2);
        EXPECT_EQ(p.ScreenNo, n);
        EXPECT_TRUE(f().visible());
    }
    press(2);
    EXPECT_EQ(p.ScreenNo, 53);
    EXPECT_FALSE(f().visible());
    EXPECT_EQ(p.form("frmSpecials").caption(), " Air-Turnover Supplemental Items");
    EXPECT_TRUE(p.form("frmSpecials").visible());
}

// The jumps from each frame; Arrangement and Airflow are off on every frame and on the Complete Order
// screen once a button of this screen has acted, Housing is on.
TEST_F(ATScreen, JumpsGoToTheLinesScreens) {
    const std::pair<int, int> jumps[] = {{4, 50}, {6, 51}, {7, 52}, {8, 53}, {10, 55}};
    for (int from : {50, 51, 52})
        for (const auto& [button, to] : jumps) {
            t.show(from);
            press(0);
            press(button);
            EXPECT_EQ(p.ScreenNo, to) << from << " cmdM(" << button << ")";
            EXPECT_FALSE(f().control("fraMenu").visible());
        }
    t.show(50);
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(f().button("cmdM", i).enabled(), i != 3 && i != 5) << i;
    press(3);
    press(5);
    EXPECT_EQ(p.ScreenNo, 50);
    Form& shipping = p.form("frmShipping");
    EXPECT_FALSE(shipping.button("cmdM", 3).enabled());
    EXPECT_FALSE(shipping.button("cmdM", 5).enabled());
    Form& main = p.form("frmMain");
    EXPECT_FALSE(main.button("cmdM", 3).enabled());
    EXPECT_FALSE(main.button("cmdM", 5).enabled());
}

// From Supplemental Items and Complete Order the jumps come back to the three frames.
TEST_F(ATScreen, TheOrderScreensJumpBackToTheFrames) {
    const std::pair<int, int> jumps[] = {{4, 50}, {6, 51}, {7, 52}};
    for (int from : {53, 55})
        for (const auto& [button, to] : jumps) {
            t.show(from);
            const char* window = from == 53 ? "frmSpecials" : "frmShipping";
            t.press(window, button);
            EXPECT_EQ(p.ScreenNo, to) << from << " cmdM(" << button << ")";
            EXPECT_TRUE(f().visible());
            EXPECT_FALSE(p.form(window).visible());
        }
}

// PRINT WKSHEET and PRINT SUBMITTAL only refuse here; PRINT QUOTE writes the letter of the unit type once
// a column is chosen.
TEST_F(ATScreen, PrintItemsRefuseAndTheQuoteFollowsTheUnitType) {
    Strings letters;
    UnitLineEntries entries;
    entries.printWorksheet = [&](int) { letters.push_back("AT worksheet"); };
    entries.writeQuote = [&](int) { letters.push_back("AT quote"); };
    p.registerLine("AT", entries);
    p.UnitType = "AT";
    showHere();
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        item(label);
        EXPECT_EQ(messages(), Strings{test::PrintMessage}) << label;
    }
    p.form("frmMain").option("optSelect", 3).setValue(true);
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice"}) {
        item(label);
        EXPECT_EQ(messages(), Strings{test::PrintMessage}) << label;
    }
    item("lblMenuQuote");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(letters, Strings{"AT quote"});
}

TEST_F(ATScreen, ClosingTheWindowEndsTheProgram) {
    showHere();
    act([&] { f().userClose(); });
    EXPECT_TRUE(p.ended());
}

TEST_F(ATScreen, AHiddenWindowGoesAlone) {
    f();
    act([&] { p.forms.unload("frmAT"); });
    EXPECT_FALSE(p.ended());
}

// NEW SELECTION brings every group back to its default and the output label to its design caption.
TEST_F(ATScreen, ANewSelectionBringsTheScreenBackAsDesigned) {
    showHere();
    typeInto("txtCFM", "1000");
    typeInto("txtTempRise", "80");
    for (const char* name :
         {"optVol2301", "optGasOil", "optYesExhaustFan1B", "optRP85RS", "optFilterPoly3", "optHeatSS"})
        click(name);
    item("lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_FALSE(p.ended());
    for (const char* name : {"optVol4603", "optMtrODPHigh", "optGasNat", "optInletWC", "optInletHighRegNo",
                             "optNoExhaustFan1B", "optRPno", "optFilterNo", "optHeatCRS"})
        EXPECT_TRUE(opt(name)) << name;
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(f().textBox("txtCFM").text(), "");
    EXPECT_FALSE(on("optMtrODPStd"));
    EXPECT_TRUE(on("txtInletGas"));
}

} // namespace
} // namespace tolvern
