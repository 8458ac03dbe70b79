// The Vesk Engineering screen: its load values, the heating output, the voltage and motor rules and the
// variable frequency drive as tables driven as a user would and as the program sets controls, the six
// section arrangements the navigator applies as the user walks from the Arrangement screen, NEW SELECTION,
// its layout and its copy of the screen frame.
#include "lines/vesk/frmVeskEngineering.h"

#include "lines/vesk/VeskState.h"
#include "support/OpeningGoldens.h"
#include "support/OptionScreenTest.h"

#include <ostream>
#include <span>

namespace tolvern {
namespace {

using namespace vesk;
using Strings = std::vector<std::string>;

const char* const Motors[] = {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};
const std::string Consult575 = "Please Consult Factory for pricing for 575/3/60 Voltage.";
const std::string ODPRefused = "ODP Premium Efficiency is not available with 575/3/60 voltage.";
const std::string TEFCRefused = "TEFC is not available with 575/3/60 voltage.";
const std::string VFDRefused =
    "Variable Frequency Drive Motor Kit add is only available on MUA Cabinet Configurations.";

class VeskEngineering : public test::OptionScreenTest {
protected:
    VeskEngineering() : OptionScreenTest("frmVeskEngineering", 72) {}
    TextBox& box(const char* name) { return f().textBox(name); }
    const std::string& btuh() { return f().label("lblBTUH").caption(); }
    bool on(const char* name) { return f().control(name).enabled(); }
    // The user's click, or a selection-file reader setting the button.
    void choose(const char* name, bool byProgram) {
        if (byProgram)
            act([&] { f().option(name).setValue(true); });
        else
            click(name);
    }
    // The buttons among those a conversion sets that are set, in their order.
    Strings setButtons();
    Strings setMotors() {
        Strings names;
        for (const char* name : Motors)
            if (opt(name)) names.push_back(name);
        return names;
    }
    Strings openMotors() {
        Strings names;
        for (const char* name : Motors)
            if (on(name)) names.push_back(name);
        return names;
    }
};

TEST_F(VeskEngineering, StartsWithItsLoadValues) {
    for (const char* name : {"optVol4603", "optFuelNat", "optInletWC", "optInletHighRegNo", "optLocateIn", "optMUA",
                             "optMtrODPHigh", "optNoMotorKitAdds", "optGasTrainStd", "optBurnerNo"})
        EXPECT_TRUE(opt(name)) << name;
    int set = 0;
    for (const auto& c : f().controls())
        if (c->kind() == ControlKind::OptionButton && static_cast<OptionButton&>(*c).value()) ++set;
    EXPECT_EQ(set, 10);
    EXPECT_EQ(openMotors(), (Strings{"optMtrODPHigh", "optMtrTEFCHigh"}));
    EXPECT_FALSE(f().option("optVol2301").visible());
    EXPECT_FALSE(f().option("optVol2081").visible());
    EXPECT_EQ(chk("chkPowerMonitor"), 0);
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP", "txtInletGas"})
        EXPECT_EQ(box(name).text(), "") << name;
    EXPECT_EQ(box("txtAltitude").text(), "0");
    EXPECT_EQ(btuh(), "00000");
    EXPECT_EQ(f().option("optMtrODPStd").caption(), " ODP - Standard Efficiency ");
    EXPECT_EQ(f().option("optGasTrainIRI").caption(), " GE GAP (IRI) - Compliant");
    EXPECT_EQ(f().label("lblESP", 3).caption(), "External Static Pressure:");
    EXPECT_EQ(f().label("lblTempRise", 0).foreColor(), RGB(32, 83, 148));
}

TEST_F(VeskEngineering, LengthLimitsApplyToTyping) {
    box("txtCFM").userType("1234567");
    EXPECT_EQ(box("txtCFM").text(), "123456");
    box("txtInletGas").userType("1234");
    EXPECT_EQ(box("txtInletGas").text(), "123");
}

// Airflow, rise and the output shown; a zero or missing entry blanks it, a negative one counts.
TEST(VeskHeatingOutput, FollowsTheAirflowAndTheRise) {
    const std::string HundredsOfDigits = "1" + std::string(300, '0');
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"10000", "50", "540,000"},
        {"10000", "", " "},
        {"", "50", " "},
        {"1000", "-10", "-10,800"},
        {"999999", HundredsOfDigits.c_str(), "- - reset - -"},
    };
    for (const auto& [cfm, rise, caption] : cases) {
        SCOPED_TRACE(std::string(cfm) + " x " + rise);
        test::TestProgram t;
        Form& f = t.p().form("frmVeskEngineering");
        f.textBox("txtCFM").userType(cfm);
        f.textBox("txtTempRise").userType(rise);
        EXPECT_EQ(f.label("lblBTUH").caption(), caption);
    }
}

// Both entries emptied, the output reads as the screen starts, as a file with neither entry opens it: a job
// whose airflow was typed and taken back again reopens as it was saved.
TEST(VeskHeatingOutput, BothEntriesEmptiedReadAsTheScreenStarts) {
    test::TestProgram t;
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.show(72);
    Form& f = t.p().form("frmVeskEngineering");
    t.p().userAction([&] { f.textBox("txtCFM").userType("12"); });
    EXPECT_EQ(f.label("lblBTUH").caption(), " ");
    t.p().userAction([&] { test::PutIntoBox(t.p(), f.textBox("txtCFM"), "", true); });
    EXPECT_EQ(f.label("lblBTUH").caption(), "00000");
    const std::string saved = test::Saved(t);
    test::TestProgram other;
    other.show(0);
    EXPECT_EQ(test::Open(other, "MADE.TLV", saved), std::vector<std::string>{});
    EXPECT_EQ(test::Saved(other), saved);
}

TEST_F(VeskEngineering, AnOutputWiderThanTheColumnIsReset) {
    box("txtCFM").userType("999999");
    box("txtTempRise").userType("99999999");
    EXPECT_EQ(btuh(), "- - reset - -");
}

// --- voltage and motor ---

struct MotorCase {
    const char* name;
    std::vector<const char*> clicks;
    Strings messages;
    Strings set;
    Strings open;
    bool userOnly = false; // a click on a button already set: the program setting it raises nothing
};
std::ostream& operator<<(std::ostream& os, const MotorCase& c) {
    return os << c.name;
}

const Strings AllMotors(std::begin(Motors), std::end(Motors));
const Strings Premium = {"optMtrODPHigh", "optMtrTEFCHigh"};

const MotorCase MotorCases[] = {
    {"575 keeps the motor set", {"optVol5753"}, {Consult575}, {"optMtrODPHigh"}, AllMotors},
    {"575 every time", {"optVol5753", "optVol5753"}, {Consult575, Consult575}, {"optMtrODPHigh"}, AllMotors, true},
    {"ODP premium at 575",
     {"optVol5753", "optMtrODPHigh"},
     {Consult575, ODPRefused},
     {"optMtrODPStd"},
     AllMotors,
     true},
    {"ODP premium by program at 575",
     {"optVol5753", "optMtrTEFCHigh", "optMtrODPHigh"},
     {Consult575, TEFCRefused, ODPRefused},
     {"optMtrODPStd"},
     AllMotors},
    {"TEFC premium at 575", {"optVol5753", "optMtrTEFCHigh"}, {Consult575, TEFCRefused}, {"optMtrODPStd"}, AllMotors},
    {"TEFC standard at 575", {"optVol5753", "optMtrTEFCStd"}, {Consult575, TEFCRefused}, {"optMtrODPStd"}, AllMotors},
    {"ODP standard at 575", {"optVol5753", "optMtrODPStd"}, {Consult575}, {"optMtrODPStd"}, AllMotors},
    {"back to 460", {"optVol5753", "optMtrODPStd", "optVol4603"}, {Consult575}, {"optMtrODPHigh"}, Premium},
    {"TEFC standard to 208",
     {"optVol5753", "optMtrTEFCStd", "optVol2083"},
     {Consult575, TEFCRefused},
     {"optMtrODPHigh"},
     Premium},
    {"TEFC premium at 460", {"optMtrTEFCHigh"}, {}, {"optMtrTEFCHigh"}, Premium},
    {"TEFC premium at 230", {"optVol2303", "optMtrTEFCHigh"}, {}, {"optMtrTEFCHigh"}, Premium},
};

class VeskMotorRule : public VeskEngineering, public ::testing::WithParamInterface<std::tuple<MotorCase, bool>> {};

TEST_P(VeskMotorRule, FollowsTheVoltage) {
    const auto& [c, byProgram] = GetParam();
    for (const char* name : c.clicks)
        choose(name, byProgram);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(setMotors(), c.set);
    EXPECT_EQ(openMotors(), c.open);
}

// Each case as the user clicks, and as the program sets the buttons where that differs from a click.
std::vector<std::tuple<MotorCase, bool>> MotorParams() {
    std::vector<std::tuple<MotorCase, bool>> params;
    for (const MotorCase& c : MotorCases) {
        params.emplace_back(c, false);
        if (!c.userOnly) params.emplace_back(c, true);
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskMotorRule, ::testing::ValuesIn(MotorParams()));

TEST_F(VeskEngineering, SettingAButtonAlreadySetRaisesNothing) {
    click("optVol5753");
    messages();
    act([&] {
        f().option("optVol5753").setValue(true);
        f().option("optMtrODPHigh").setValue(true);
    });
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(setMotors(), Strings{"optMtrODPHigh"});
}

TEST_F(VeskEngineering, TheVariableFrequencyDriveNeedsAMakeUpAirCabinet) {
    for (const char* cabinet : {"optFR", "optAM", "optVAV"}) {
        click(cabinet);
        click("optVFD");
        EXPECT_EQ(messages(), Strings{VFDRefused}) << cabinet;
        EXPECT_TRUE(opt("optNoMotorKitAdds")) << cabinet;
    }
    click("optMUA");
    click("optVFD");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(opt("optVFD"));
    // A cabinet chosen later refuses the drive as its click would; the program setting the drive again
    // raises nothing while it stands.
    act([&] { f().option("optVFD").setValue(true); });
    EXPECT_TRUE(messages().empty());
    click("optFR");
    EXPECT_EQ(messages(), Strings{VFDRefused});
    EXPECT_TRUE(opt("optNoMotorKitAdds"));
}

TEST_F(VeskEngineering, DesignConditionsSelectTheirTextOnFocus) {
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP"}) {
        box(name).setText("5000");
        box(name).setFocus();
        EXPECT_EQ(box(name).selLength(), 4) << name;
    }
}

// --- section arrangement ---

// The fields of each section and the buttons whose values a conversion sets.
// clang-format off
const char* const BurnerFields[] = {"optFuelLP", "optFuelNat", "optInletHighReg", "optInletHighRegOther",
    "optInletHighRegNo", "optInletPSI", "optInletWC", "optGasTrainFM", "optGasTrainIRI", "optGasTrainStd",
    "optCM248", "optMN1", "optMN2", "optCanadian", "optBurnerNo", "txtInletGas", "txtTempRise"};
const char* const FanFields[] = {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd", "optCapacitor",
    "optSoftStart", "optVFD", "optNoMotorKitAdds", "txtESP"};
const char* const Buttons[] = {"optFuelLP", "optFuelNat", "optInletWC", "optInletPSI", "optInletHighReg",
    "optInletHighRegOther", "optInletHighRegNo", "optGasTrainStd", "optGasTrainFM", "optGasTrainIRI", "optCM248",
    "optMN1", "optMN2", "optCanadian", "optBurnerNo", "optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd",
    "optMtrTEFCStd", "optCapacitor", "optSoftStart", "optVFD", "optNoMotorKitAdds"};
// clang-format on

Strings VeskEngineering::setButtons() {
    Strings set;
    for (const char* name : Buttons)
        if (opt(name)) set.push_back(name);
    return set;
}

constexpr Color InUse = RGB(32, 83, 148);
constexpr Color OutOfUse = RGB(224, 224, 224);

struct SectionCase {
    const char* first;  // the sections shown first after the Vesk button
    const char* second; // then chosen and shown
    const char* sections;
    bool burnerOpen, fanOpen, espOpen;
    Color riseColour, espColour;
    Strings set;
    const char *inletGas, *tempRise, *esp;
};
std::ostream& operator<<(std::ostream& os, const SectionCase& c) {
    return os << c.first << " then " << c.second;
}

// clang-format off
const SectionCase SectionCases[] = {
    {"optFanBurner", "optFanOnly", "FAN", false, true, true, OutOfUse, InUse,
     {"optMtrTEFCHigh", "optVFD"}, "", "", ".5"},
    {"optFanBurner", "optBurnerOnly", "BURNER", true, false, false, InUse, OutOfUse,
     {"optFuelLP", "optInletPSI", "optInletHighReg", "optGasTrainFM"}, "7", "60", ".5"},
    {"optFanOnly", "optBurnerOnly", "BURNER", true, false, false, InUse, OutOfUse,
     {"optFuelNat", "optInletWC", "optInletHighRegNo", "optGasTrainStd", "optBurnerNo"}, "", "", ".5"},
    {"optFanOnly", "optFanBurner", "BOTH", true, true, true, InUse, InUse,
     {"optFuelNat", "optInletWC", "optInletHighRegNo", "optGasTrainStd", "optBurnerNo", "optMtrODPHigh",
      "optNoMotorKitAdds"}, "", "60", ".5"},
    {"optBurnerOnly", "optFanOnly", "FAN", false, true, true, OutOfUse, InUse,
     {"optMtrODPHigh", "optNoMotorKitAdds"}, "", "", ""},
    {"optBurnerOnly", "optFanBurner", "BOTH", true, true, true, InUse, InUse,
     {"optFuelLP", "optInletPSI", "optInletHighReg", "optGasTrainFM", "optCM248", "optMtrODPHigh",
      "optNoMotorKitAdds"}, "7", "60", ""},
};
// clang-format on

class VeskSectionArrangement : public VeskEngineering, public ::testing::WithParamInterface<SectionCase> {
protected:
    // The user chooses the sections on the Arrangement screen and jumps to the Engineering screen.
    void arrange(const char* sections) {
        t.press("frmVeskEngineering", 3);
        t.click("frmVeskConfiguration", sections);
        t.press("frmVeskConfiguration", 4);
    }
    // What a file could hold in every field, whether the arrangement offers it or not.
    void fill() {
        act([&] {
            for (const char* name : {"optFuelLP", "optInletPSI", "optInletHighReg", "optGasTrainFM", "optCM248",
                                     "optMtrTEFCHigh", "optVFD"})
                f().option(name).setValue(true);
            box("txtInletGas").setText("7");
            box("txtTempRise").setText("60");
            box("txtESP").setText(".5");
            box("txtCFM").setText("1000");
        });
    }
    Strings enabledOf(std::span<const char* const> names) {
        Strings open;
        for (const char* name : names)
            if (on(name)) open.push_back(name);
        return open;
    }
};

TEST_P(VeskSectionArrangement, ConvertsTheScreenOnceForTheSectionsChosen) {
    const SectionCase& c = GetParam();
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.click("frmVeskConfiguration", c.first);
    t.press("frmVeskConfiguration", 2);
    fill();
    arrange(c.second);
    EXPECT_EQ(p.ScreenNo, 72);
    EXPECT_EQ(p.lineState<VeskState>().VeskSections, c.sections);
    const Strings allBurner(std::begin(BurnerFields), std::end(BurnerFields));
    EXPECT_EQ(enabledOf(BurnerFields), c.burnerOpen ? allBurner : Strings{});
    Strings fan;
    if (c.fanOpen)
        fan = {"optMtrODPHigh", "optMtrTEFCHigh", "optCapacitor", "optSoftStart", "optVFD", "optNoMotorKitAdds"};
    if (c.espOpen) fan.push_back("txtESP");
    EXPECT_EQ(enabledOf(FanFields), fan);
    EXPECT_EQ(f().label("lblTempRise", 0).foreColor(), c.riseColour);
    EXPECT_EQ(f().label("lblESP", 3).foreColor(), c.espColour);
    EXPECT_EQ(setButtons(), c.set);
    EXPECT_EQ(box("txtInletGas").text(), c.inletGas);
    EXPECT_EQ(box("txtTempRise").text(), c.tempRise);
    EXPECT_EQ(box("txtESP").text(), c.esp);
    EXPECT_EQ(box("txtCFM").text(), "1000");
    EXPECT_TRUE(messages().empty());

    // Shown again without a new choice, the screen stays as it is.
    fill();
    arrange(c.second);
    EXPECT_EQ(p.lineState<VeskState>().VeskSections, c.sections);
    EXPECT_EQ(box("txtInletGas").text(), "7");
    EXPECT_TRUE(opt("optCM248"));
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskSectionArrangement, ::testing::ValuesIn(SectionCases));

// Fan only, burner only, then both sections: the burner's defaults, the premium ODP motor, "None Required" for
// the motor kit and empty boxes.
TEST_F(VeskEngineering, EveryArrangementInTurnEndsWithTheDefaults) {
    t.show(0);
    t.click("frmMain", "cmdVesk");
    for (const char* sections : {"optFanOnly", "optBurnerOnly", "optFanBurner"}) {
        t.show(71);
        t.click("frmVeskConfiguration", sections);
        t.press("frmVeskConfiguration", 2);
    }
    EXPECT_EQ(setButtons(), (Strings{"optFuelNat", "optInletWC", "optInletHighRegNo", "optGasTrainStd", "optBurnerNo",
                                     "optMtrODPHigh", "optNoMotorKitAdds"}));
    for (const char* name : {"txtTempRise", "txtESP", "txtInletGas"})
        EXPECT_EQ(box(name).text(), "") << name;
}

// The conversion sets the motor a fan starts with at the voltage chosen: at 575/3/60 the standard ODP motor,
// the only one made for it, without the refusal's message, since the user chose no motor.
TEST_F(VeskEngineering, AConversionSetsAMotorTheVoltageAllows) {
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.click("frmVeskConfiguration", "optBurnerOnly");
    t.press("frmVeskConfiguration", 2);
    click("optVol5753");
    EXPECT_EQ(messages(), Strings{Consult575});
    t.show(71);
    t.click("frmVeskConfiguration", "optFanBurner");
    t.press("frmVeskConfiguration", 2);
    EXPECT_EQ(messages(), Strings{});
    EXPECT_EQ(setMotors(), Strings{"optMtrODPStd"});
}

// A file opened before the Vesk button was used leaves the screen as the file set it.
TEST_F(VeskEngineering, NoSectionsYetChangeNothing) {
    p.form("frmVeskConfiguration").option("optFanOnly").setValue(true);
    box("txtTempRise").setText("60");
    showHere();
    EXPECT_EQ(p.lineState<VeskState>().VeskSections, "");
    EXPECT_EQ(box("txtTempRise").text(), "60");
    EXPECT_TRUE(on("optFuelNat"));
}

// --- frame ---

TEST_F(VeskEngineering, NewSelectionComesBackToTheVeskMainMenuWithBothSections) {
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.click("frmVeskConfiguration", "optFanOnly");
    t.press("frmVeskConfiguration", 2);
    EXPECT_EQ(p.lineState<VeskState>().VeskSections, "FAN");
    item("lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 70);
    EXPECT_EQ(p.lineState<VeskState>().VeskSections, "BOTH");
    Form& main = p.form("frmMain");
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(main.control("cmdM", 2).enabled());
    // The reloaded screens agree with the sections they name.
    EXPECT_TRUE(f().control("txtTempRise").enabled());
    EXPECT_TRUE(opt("optFuelNat"));
    t.press("frmMain", 2);
    EXPECT_EQ(p.ScreenNo, 71);
}

TEST_F(VeskEngineering, ShowingItSelectsTheAirflowAndTheFrameActsAsTheVeskFrame) {
    box("txtCFM").setText("8000");
    showHere();
    EXPECT_EQ(f().caption(), " Series Vesk Engineering");
    EXPECT_EQ(box("txtCFM").selLength(), 4);
    p.UnitType = "Vesk";
    for (int i = 3; i <= 8; ++i) {
        showHere();
        press(i);
        EXPECT_EQ(p.ScreenNo, 68 + i) << i;
    }
    showHere();
    press(1);
    EXPECT_EQ(p.ScreenNo, 71);
    showHere();
    item("lblMenuPrwksht");
    EXPECT_EQ(messages(), Strings{test::PrintMessage});
}

TEST_F(VeskEngineering, IsLaidOutInItsWindow) {
    showHere();
    expectLaidOut(f().control("fraMainMotor"));
}

} // namespace
} // namespace tolvern
