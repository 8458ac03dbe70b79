// The direct-fired eliminations by options: each rule with the screens set as a user sets them, its
// status code and its reason line exactly as the list of eliminations shows it.
#include "lines/df/ElimDFModelsByOptions.h"

#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace df;

// Positions within one row of ModelData. The tests write the model, status and motor horsepower
// into row 1 and read the status back from it, so these numbers must stay the ones the
// eliminations use.
constexpr int ModelItem = 1;
constexpr int StatusItem = 2;
constexpr int MotorHPItem = 7;

// A user's action on a direct-fired screen: click a control, type into a box or a list, open a tab of
// the Controls screen; `Set` sets a button the screen does not show (as a selection file does).
struct Action {
    // The meaning of `text` depends on the kind: the entry for Type, the tab number in digits for
    // Tab, and nothing for Click and Set, which leave it at its empty default.
    enum Kind { Click, Type, Set, Tab } kind;
    const char* form;
    const char* control;
    const char* text = "";
};
// Leaves `text` at its default. Set has no such helper, so the rows that need it spell the Action
// out in braces.
Action Click(const char* form, const char* control) {
    return {Action::Click, form, control};
}
// One helper serves text boxes and lists alike; `act` looks at the control's kind to decide how
// the text is entered.
Action Type(const char* form, const char* control, const char* text) {
    return {Action::Type, form, control, text};
}
// The "3" goes through std::stoi in `act` and becomes the tab number. Row C1 opens this tab before
// it clicks the propane switch kit.
const Action MiscTab{Action::Tab, "frmControls", "tsControls", "3"};

// One row of the table. `name` becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. `motor` is a Variant because it may be whole (10), fractional
// (7.5) or empty. An empty one prints as nothing, which leaves two spaces in "is  HP.". `lines` is
// the whole text added to the list, line ends included, and is empty when no rule fires.
struct Case {
    const char* name;
    const char* model;
    Variant motor;
    std::vector<Action> actions;
    const char* code; // "GOOD": no rule fires
    std::string lines;
};

// Begins with a space because it follows directly on the full stop of a row's own text. It must
// stay defined above Cases in this file: Cases joins these strings while the statics are being
// initialised, which runs from top to bottom.
const std::string T = " This option is not available on this model.";
// Has no space in front, unlike the strings around it, so each row's own text decides what stands
// before it. The comparison is exact, so a space added here would change what the rows of group A
// expect.
const std::string Contact = "Please contact Tolvern for a customized selection.";
// Closes the voltage reasons of group G and brings its own leading space.
const std::string Engineering =
    " Please contact Tolvern Engineering LLC at (555) 555-0100 for your customized selection.";
// Two line ends close each reason, so a blank line stands between one reason and the next. The
// last row shows this with two reasons in one list.
const std::string End = "\r\n\r\n";

// Limits are tested from both sides where a passing row exists: at 208/3/60 an exhaust drive of 25
// HP is refused and 20 passes. Rows that click no voltage run at 460/3/60, as A12 shows. Reasons
// quote entries as typed, so "85." keeps its point and "37,500" its comma. Pressures in P.S.I. are
// converted first: 0.3 gives 0.3 x 27.584 = 8.2752, below 9, and .33 gives 9.10272, below 11. On
// 36-inch legs, 37,500 asks for 48 inches and 37,501 for 60. When two rules fire, both reasons are
// listed but the later code stays.
const Case Cases[] = {
    {"A1ExhaustByOthersAsLargeAsTheMotor",
     "Lumo-10",
     10,
     {Click("frmAirflow", "chkVFDExhaust"), Type("frmAirflow", "cboVFDhp", "10")},
     "Bad (VFD)",
     "Model Lumo-10 was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD motor selection "
     "of 10 HP. The motor hp selected for the model is 10 HP. " +
         Contact + End},
    {"A2ExhaustByUnitAsLargeAsTheMotor",
     "Lumo-10",
     7.5,
     {Click("frmAirflow", "chkVFDExUnit"), Type("frmAirflow", "cboVFDExHP", "7.5")},
     "Bad (VFD)",
     "Model Lumo-10 was eliminated because you selected VFD for Exhaust (Powered by Unit) with VFD motor selection "
     "of 7.5 HP. The motor hp selected for the model is 7.5 HP. " +
         Contact + End},
    {"A1WithoutAMotor",
     "Lumo-10",
     Variant(),
     {Click("frmAirflow", "chkVFDExhaust")},
     "Bad (VFD)",
     "Model Lumo-10 was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD motor selection "
     "of 1 HP. The motor hp selected for the model is  HP. " +
         Contact + End},
    {"A3UnitDriveAt575",
     "Lumo-10",
     10,
     {Click("frmAirflow", "chkVFDExhaust"), Type("frmAirflow", "cboVFDhp", "3"), Click("frmAirflow", "chkVFDUnit"),
      Click("frmDFEngineering", "optVol5753")},
     "Bad (VFD)",
     "Model Lumo-10 was eliminated because you selected VFD for Unit with a 575/3/60 voltage. " + Contact + End},
    {"A3OnlyWithAnExhaustDrive",
     "Lumo-10",
     10,
     {Click("frmAirflow", "chkVFDUnit"), Click("frmDFEngineering", "optVol5753")},
     "GOOD",
     ""},
    {"A4ExhaustAbove20At208",
     "Lumo-30",
     30,
     {Click("frmAirflow", "chkVFDExhaust"), Type("frmAirflow", "cboVFDhp", "25"),
      Click("frmDFEngineering", "optVol2083")},
     "Bad (VFD)",
     "Model Lumo-30 was eliminated because you selected VFD for Exhaust with a 208/3/60 voltage, and your VFD motor is "
     "25 HP." +
         Contact + End},
    {"A4Passes20At208",
     "Lumo-30",
     30,
     {Click("frmAirflow", "chkVFDExhaust"), Type("frmAirflow", "cboVFDhp", "20"),
      Click("frmDFEngineering", "optVol2083")},
     "GOOD",
     ""},
    {"A12ExhaustByUnitAbove30At460",
     "Lumo-40",
     40,
     {Click("frmAirflow", "chkVFDExUnit"), Type("frmAirflow", "cboVFDExHP", "31")},
     "Bad (VFD)",
     "Model Lumo-40 was eliminated because you selected VFD for Exhaust with a 460/3/60 voltage, and your VFD motor is "
     "31 HP." +
         Contact + End},
    {"A13ExhaustByUnitOnALargeModel",
     "Lumo-40",
     20,
     {Click("frmAirflow", "chkVFDExUnit"), Type("frmAirflow", "cboVFDExHP", "3")},
     "Bad (VFD)",
     "Model Lumo-40 was eliminated because you selected VFD for Unit. " + Contact + End},
    {"A14ExhaustByUnit20OnA25HPMotorAt230",
     "Lumo-30",
     25,
     {Click("frmAirflow", "chkVFDExUnit"), Type("frmAirflow", "cboVFDExHP", "20"),
      Click("frmDFEngineering", "optVol2303")},
     "Bad (VFD)",
     "Model Lumo-30 was eliminated because you selected VFD for Exhaust with a 230/3/60 voltage, and your VFD motor is "
     "20 HP." +
         Contact + End},
    {"B2OdpStandardAbove10At230Single",
     "Lumo-10",
     15,
     {Click("frmDFEngineering", "optVol2301"), Click("frmDFEngineering", "optMtrODPStd")},
     "Bad (Volt HP)",
     "Model Lumo-10 was eliminated because you selected ODP/STD, Voltage is 230/1, and  Motor HP is 15. Max HP is 10 "
     "for this combination." +
         End},
    {"B2Passes10",
     "Lumo-10",
     10,
     {Click("frmDFEngineering", "optVol2301"), Click("frmDFEngineering", "optMtrODPStd")},
     "GOOD",
     ""},
    {"B1OdpStandardAbove10At208Single",
     "Lumo-10",
     15,
     {{Action::Set, "frmDFEngineering", "optVol2081"}, Click("frmDFEngineering", "optMtrODPStd")},
     "Bad (Volt HP)",
     "Model Lumo-10 was eliminated because you selected ODP/STD, Voltage is 208/1, and  Motor HP is 15. Max HP is 10 "
     "for this combination." +
         End},
    {"B3FiftyHPAt208",
     "Lumo-30",
     50,
     {Click("frmDFEngineering", "optVol2083")},
     "Bad (Volt HP)",
     "Model Lumo-30 was eliminated because you selected a Voltage of 208/3/60, and  Motor HP is 50 HP." + End},
    {"C1PropaneSwitchKit",
     "Lumo-40",
     20,
     {MiscTab, Click("frmControls", "chkPropaneSwitchKit")},
     "Bad (Ctrl)",
     "Model Lumo-40 was eliminated because you selected Propane Switch Kit." + End},
    {"C2Lumo05OnlyMakeUpAir",
     "Lumo-05",
     1,
     {Click("frmDFEngineering", "optFR")},
     "Bad (MUA)",
     "Model Lumo-05 was eliminated. Model Lumo-05 is only available in the MUA style." + End},
    {"C3HoodWithBirdscreen",
     "Lumo-50",
     20,
     {Click("frmAirflow", "optHoodNoFilters")},
     "Bad (Hood)",
     "Model Lumo-50 was eliminated because you selected an Inlet Hood with Birdscreen." + T + End},
    {"C4HoodWithoutFilters",
     "Lumo-10B",
     5,
     {Click("frmAirflow", "optHoodWOF")},
     "Bad (Hood)",
     "Model Lumo-10B was eliminated because you selected an Inlet Hood without Filters or Birdscreen." + T + End},
    {"C5DischargeDamper",
     "Lumo-40",
     20,
     {Click("frmAirflow", "optDisDampMtr")},
     "Bad (DDAMP)",
     "Model Lumo-40 was eliminated because you selected a Motorized Discharge Damper." + T + End},
    {"C6ThreeWayHead",
     "Lumo-40",
     20,
     {Click("frmAirflow", "optHead3Way")},
     "Bad (Head)",
     "Model Lumo-40 was eliminated because you selected a Discharge Head, Three Way." + T + End},
    {"C7OneWayHead",
     "Lumo-20",
     5,
     {Click("frmAirflow", "optHead1Way")},
     "Bad (Head)",
     "Model Lumo-20 was eliminated because you selected a Discharge Head, One Way." + T + End},
    {"C8SplashPlate",
     "Lumo-30",
     15,
     {Click("frmAirflow", "optHeadSplashPlate")},
     "Bad (Head)",
     "Model Lumo-30 was eliminated because you selected a Discharge Head, Splash Plate." + T + End},
    {"C9DoubleWall",
     "Lumo-50",
     20,
     {Click("frmHousing", "optDoubleWall")},
     "Bad (DBLWALL)",
     "Model Lumo-50 was eliminated because you selected Double Wall Cabinet." + T + End},
    {"C10SuspensionFrame",
     "Lumo-20",
     5,
     {Click("frmHousing", "optSFrame")},
     "Bad (SUSP FRAME)",
     "Model Lumo-20 was eliminated because you selected a Suspension Frame." + T + End},
    {"C10SuspensionFrameOnALumo10B", "Lumo-10B", 5, {Click("frmHousing", "optSFrame")}, "GOOD", ""},
    {"C11ServicePlatform",
     "Lumo-30",
     15,
     {Click("frmHousing", "optServPlat")},
     "Bad (SERV PLAT)",
     "Model Lumo-30 was eliminated because you selected a Service Platform." + T + End},
    {"C12MountingStand",
     "Lumo-40",
     20,
     {Click("frmHousing", "optVertMountingStand")},
     "Bad (STAND)",
     "Model Lumo-40 was eliminated because you selected a Mounting Stand for an Upright Configuration." + T + End},
    {"C1353Stand",
     "Lumo-05",
     1,
     {Click("frmHousing", "opt53Stand")},
     "Bad (STAND)",
     "Model Lumo-05 was eliminated because you selected a 53\" Stand." + T + End},
    {"C14Legs46",
     "Lumo-50",
     20,
     {Click("frmHousing", "optLegs46")},
     "Bad (STAND)",
     "Model Lumo-50 was eliminated because you selected 46\" Legs for Horizontal Configuration." + T + End},
    {"C15Legs24",
     "Lumo-10",
     5,
     {Click("frmHousing", "optLegs24")},
     "Bad (STAND)",
     "Model Lumo-10 was eliminated because you selected 24\" Legs." + T + End},
    {"C18Legs60",
     "Lumo-20",
     5,
     {Click("frmHousing", "optLegs60")},
     "Bad (STAND)",
     "Model Lumo-20 was eliminated because you selected 60\" Legs." + T + End},
    {"C21Legs96",
     "Lumo-30",
     15,
     {Click("frmHousing", "optLegs96")},
     "Bad (STAND)",
     "Model Lumo-30 was eliminated because you selected 96\" Legs." + T + End},
    {"C22BMSReady",
     "Lumo-05",
     1,
     {Click("frmControls", "optBMSAMVAV")},
     "Bad (BMS)",
     "Model Lumo-05 was eliminated because you selected BMS Ready Control Package." + T + End},
    {"D1NaturalGasAbove80",
     "Lumo-05",
     1,
     {Type("frmDFEngineering", "txtTempRise", "85.")},
     "Bad (temprise)",
     "Model Lumo-05 was eliminated because the entered temp rise is 85. degrees. Maximum temp rise for natural gas "
     "units for this model is 80 degrees." +
         End},
    {"D1Passes80", "Lumo-05", 1, {Type("frmDFEngineering", "txtTempRise", "80")}, "GOOD", ""},
    {"D2PropaneAbove70",
     "Lumo-05",
     1,
     {Click("frmDFEngineering", "optFuelPropane"), Type("frmDFEngineering", "txtTempRise", "75")},
     "Bad (temprise)",
     "Model Lumo-05 was eliminated because the entered temp rise is 75 degrees. Maximum temp rise for LP gas units "
     "for this model is 70 degrees." +
         End},
    {"D3PropaneAbove90",
     "Lumo-20",
     5,
     {Click("frmDFEngineering", "optFuelPropane"), Type("frmDFEngineering", "txtTempRise", "95")},
     "Bad (temprise)",
     "Model Lumo-20 was eliminated because the entered temp rise is 95 degrees. Maximum temp rise for LP units for "
     "this model is 90 degrees." +
         End},
    {"D4PropaneOnALargeModel",
     "Lumo-40",
     20,
     {Click("frmDFEngineering", "optFuelPropane")},
     "Bad (LP Gas)",
     "Model Lumo-40 was eliminated because LP gas was selected." + T + End},
    {"E1GasPressureBelow9",
     "Lumo-20",
     5,
     {Click("frmDFEngineering", "optInletPSI"), Type("frmDFEngineering", "txtInletDFGas", "0.3")},
     "Bad (WC)",
     "Model Lumo-20 was eliminated because gas pressure entered is 8.2752 inches W.C. Minimum inlet gas pressure is 9 "
     "inches W.C. for this model." +
         End},
    {"E1Passes9", "Lumo-20", 5, {Type("frmDFEngineering", "txtInletDFGas", "9")}, "GOOD", ""},
    {"E2GasPressureBelow11",
     "Lumo-30",
     15,
     {Click("frmDFEngineering", "optInletPSI"), Type("frmDFEngineering", "txtInletDFGas", ".33")},
     "Bad (WC)",
     "Model Lumo-30 was eliminated because gas pressure entered is 9.10272 inches W.C. Minimum inlet gas pressure is "
     "11 inches W.C. for this model." +
         End},
    {"F36InchLegsAt37500",
     "Lumo-40",
     20,
     {Click("frmConfiguration", "optUnitVT"), Click("frmHousing", "optLegs36"),
      Type("frmDFEngineering", "txtCFM", "37,500")},
     "Bad (Legs)",
     "Model Lumo-40 was eliminated because you selected 36\" legs and a SCFM of 37,500. Minimum leg height is 48\" on "
     "this model with the entered SCFM." +
         End},
    {"F36InchLegsAbove37500",
     "Lumo-40",
     20,
     {Click("frmConfiguration", "optUnitVT"), Click("frmHousing", "optLegs36"),
      Type("frmDFEngineering", "txtCFM", "37,501")},
     "Bad (Legs)",
     "Model Lumo-40 was eliminated because you selected 36\" legs and a SCFM of 37,501. Minimum leg height is 60\" on "
     "this model with the entered SCFM." +
         End},
    {"F48InchLegsPassAt37500",
     "Lumo-40",
     20,
     {Click("frmConfiguration", "optUnitVT"), Click("frmHousing", "optLegs48"),
      Type("frmDFEngineering", "txtCFM", "37,500")},
     "GOOD",
     ""},
    {"F60InchLegsWithAFilterSection",
     "Lumo-50",
     20,
     {Click("frmConfiguration", "optUnitVTL"), Click("frmHousing", "optLegs60"), Click("frmAirflow", "optFiltPerm"),
      Type("frmDFEngineering", "txtCFM", "35,000")},
     "Bad (Legs)",
     "Model Lumo-50 was eliminated because you selected 60\" legs and a SCFM of 35,000. A filter section was also "
     "selected. Minimum leg height is 72\" on this model with this configuration." +
         End},
    {"FHorizontalUnitsStandOnAnyLegs",
     "Lumo-40",
     20,
     {Click("frmHousing", "optLegs24"), Type("frmDFEngineering", "txtCFM", "50,000")},
     "GOOD",
     ""},
    {"G1SinglePhase208",
     "Lumo-40",
     10,
     {{Action::Set, "frmDFEngineering", "optVol2081"}},
     "Bad (VOLTAGE)",
     "Model Lumo-40 was eliminated because you selected 208/1/60 Voltage." + Engineering + End},
    {"G3TEFCAt575",
     "Lumo-50",
     20,
     {Click("frmDFEngineering", "optVol5753"), Click("frmDFEngineering", "optMtrTEFCHigh")},
     "Bad (VOLTAGE)",
     "Model Lumo-50 was eliminated because you selected 575/3/60 Voltage and a TEFC High Efficiency Motor." +
         Engineering + End},
    {"H1MoistureLimiter",
     "Lumo-05",
     1,
     {Click("frmAirflow", "optHoodMoistureLimiter")},
     "ML/SMALL UNIT",
     "Model Lumo-05 was eliminated because you selected a Hood with Moisture Limiter." + T + End},
    {"SeveralRulesKeepTheLastCode",
     "Lumo-40",
     10,
     {Click("frmAirflow", "optDisDampMtr"), Click("frmDFEngineering", "optVol2301")},
     "Bad (VOLTAGE)",
     "Model Lumo-40 was eliminated because you selected a Motorized Discharge Damper." + T + End +
         "Model Lumo-40 was eliminated because you selected 230/1/60 Voltage." + Engineering + End},
};

// GoogleTest builds a new fixture for each test, so the screens, the elimination list and the
// pricing count start afresh and no row depends on another.
class ElimDFModelsByOptionsTest : public ::testing::TestWithParam<Case> {
protected:
    ElimDFModelsByOptionsTest() {
        // The pricing is the line's own; here it only shows that it runs first.
        UnitLine df;
        // The lambda counts through `this`, so it may run only while the fixture lives. It works
        // out no price, so nothing these tests expect rests on a priced model.
        df.price = [this] { ++pricings; };
        p.registerLine("DF", df);
        // 14 inches W.C. clears both minimum pressures in the table, 9 and 11, so a gas pressure
        // reason appears only in rows that enter a lower value themselves. Without it, a row about
        // another rule could pick up a second reason and a different code.
        act(Type("frmDFEngineering", "txtInletDFGas", "14"));
    }
    // Carries out one Action as one user action of its own. A row with three actions therefore
    // makes three, in the order listed, and each finds the screens as the earlier ones left them.
    void act(const Action& a) {
        p.userAction([&] {
            Form& f = p.form(a.form);
            if (a.kind == Action::Click) f.control(a.control).userClick();
            // Goes by value instead of userClick. Rows B1 and G1 choose 208/1/60 this way.
            if (a.kind == Action::Set) f.option(a.control).setValue(true);
            // Text that does not start with a number makes std::stoi throw, which fails the test.
            if (a.kind == Action::Tab) f.tabStrip(a.control).userSelectTab(std::stoi(a.text));
            // Lists and text boxes are reached through different accessors, so the control's kind
            // is asked first. The second test for Type, below, is needed too: without it, Click,
            // Set and Tab would fall through to the text box branch.
            if (a.kind == Action::Type && f.control(a.control).kind() == ControlKind::ComboBox)
                f.combo(a.control).userType(a.text);
            else if (a.kind == Action::Type)
                f.textBox(a.control).userType(a.text);
        });
    }
    // The whole text of the list, not just the newest reason. Callers take it before and after the
    // eliminations and compare the two.
    std::string list() { return p.form("frmElimination").textBox("txtElimination").text(); }

    test::TestProgram t;
    // Refers to the program that `t` owns, so `t` must stay declared above it: members are
    // initialised in order of declaration.
    Program& p = t.p();
    // Never set back within a test, so it also counts pricings during the constructor and the
    // row's actions.
    int pricings = 0;
};

// Sets the screens, fills one candidate, runs the eliminations once, then checks the status code,
// the added text and that nothing else happened.
TEST_P(ElimDFModelsByOptionsTest, StatusAndReasonLine) {
    const Case& c = GetParam();
    for (const Action& a : c.actions)
        act(a);
    // The row is filled after the actions, so whatever they set off cannot change what the rules
    // find in it.
    p.ModelData[1][ModelItem] = c.model;
    // The starting status is also what a passing row expects, so "GOOD" at the end means that no
    // rule wrote a code.
    p.ModelData[1][StatusItem] = "GOOD";
    p.ModelData[1][MotorHPItem] = c.motor;
    // The list is compared with what it held at this point, so the test does not need it to be
    // empty.
    const std::string before = list();
    p.userAction([&] { ElimDFModelsByOptions(p); });
    // Exactly one: the eliminations price once, and the entries made before them do not price at
    // all.
    EXPECT_EQ(pricings, 1);
    EXPECT_EQ(p.ModelData[1][StatusItem], Variant(c.code));
    // New reasons must be added at the end, with the earlier text kept. For a passing row `lines`
    // is empty, so the list must not change at all.
    EXPECT_EQ(list(), before + c.lines);
    // A slot without a model is no candidate: no rule touches it.
    EXPECT_TRUE(p.ModelData[2][StatusItem].isEmpty());
    // Covers the row's actions as well as the eliminations, so a new row must reach its choices
    // without setting off a message.
    EXPECT_TRUE(t.takeMessages().empty());
}

// Each row runs as a test of its own under its `name`, so a failure points to the rule and a
// single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Rules, ElimDFModelsByOptionsTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both exhaust drives at least the motor: the group gives one line, that of the drive powered by others.
TEST_F(ElimDFModelsByOptionsTest, OneDriveLineAtMost) {
    for (const Action& a : {Click("frmAirflow", "chkVFDExhaust"), Type("frmAirflow", "cboVFDhp", "10")})
        act(a);
    // Both checks and both lists are set by value here, not by click. The drive powered by others
    // comes last, so its check and horsepower are written again after those of the unit's drive.
    p.form("frmAirflow").check("chkVFDExUnit").setValue(1);
    p.form("frmAirflow").combo("cboVFDExHP").setText("10");
    p.form("frmAirflow").check("chkVFDExhaust").setValue(1);
    p.form("frmAirflow").combo("cboVFDhp").setText("10");
    p.ModelData[1][ModelItem] = "Lumo-10";
    // The slot is already bad before the rules run, yet a reason is still expected: an earlier
    // elimination does not keep a later reason off the list.
    p.ModelData[1][StatusItem] = "BAD";
    // Equal to the drives' 10 HP, which is enough to eliminate the model: the drive need not be
    // larger than the motor.
    p.ModelData[1][MotorHPItem] = 10;
    const std::string before = list();
    p.userAction([&] { ElimDFModelsByOptions(p); });
    // Cuts off the text that was there before, which works because reasons are added at the end. A
    // list that had become shorter would make substr throw.
    const std::string added = list().substr(before.size());
    EXPECT_NE(added.find("(Powered by Others)"), std::string::npos);
    EXPECT_EQ(added.find("(Powered by Unit)"), std::string::npos);
    // The search starts at 1 to pass over the "Model " that opens the first reason at 0. Another
    // hit would be the start of a second reason; the "model" inside the drive's own sentence has a
    // small letter and does not match.
    EXPECT_EQ(added.find("Model ", 1), std::string::npos);
}

// The inlet pressure is worked out again with 27.584 inches W.C. to the P.S.I.
TEST_F(ElimDFModelsByOptionsTest, InletPressureIsSetFromTheEngineeringScreen) {
    // The unit is chosen before the figure is typed, as in rows E1 and E2, and the 2 then replaces
    // the constructor's 14.
    act(Click("frmDFEngineering", "optInletPSI"));
    act(Type("frmDFEngineering", "txtInletDFGas", "2"));
    // No model has been put into any slot, so the pressure must be worked out even when there is
    // no candidate to eliminate.
    p.userAction([&] { ElimDFModelsByOptions(p); });
    // 2 P.S.I. gives 55.168 inches W.C.; a figure taken over without conversion would leave 2.
    EXPECT_DOUBLE_EQ(p.heating().InletGasWC, 2 * 27.584);
}

} // namespace
} // namespace tolvern
