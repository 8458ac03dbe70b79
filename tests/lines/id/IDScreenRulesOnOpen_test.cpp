// The rules the indirect-fired screens run beside a choice hold on the job a file opens to: a golden file
// altered so that a neighbour keeps a value its choice's rule would have moved is refused, naming the line
// the rule would change, over another line's job that stays whole. And from the first show: a box a rule
// closes without a choice is closed before any click, on a new job and after NEW SELECTION.
#include "lines/id/modIDSaveRetrieve.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "shell/NewSelection.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using test::Golden;
using test::Goldens;
using test::JobOfTheOtherLine;
using test::Joined;
using test::Open;
using test::Saved;

const Golden& Millrace = Goldens[2];
const Golden& Oldmill = Goldens[3];

// A golden file with the lines of a job no screen makes, and the line the refusal names. Where the line's
// screen rules refuse it, what the rule would leave there, for the wording; none where the reader, setting
// each choice as a click, already leaves a job the file does not hold.
// clang-format off
const test::BrokenRule BrokenRules[] = {
    // Oil closes the turndown burners, which fire gas only, and moves a set one to Full Modulating.
    {"OilWithTheGasOnlyTurndownBurner", Millrace,
     {{14, "\"\""}, {15, "\"PSI\""}, {45, "\"Oil\""}, {48, "\"NA\""}}, 47, "Burner Type Full Mod"},
    {"OilWithTheTurndownBurnerAndTheRegulator", Millrace,
     {{14, "\"\""}, {15, "\"PSI\""}, {45, "\"Oil\""}}, 47, "Burner Type Full Mod"},
    // Oil has no gas inlet: its regulator is unset.
    {"OilWithTheHighPressureRegulator", Millrace,
     {{14, "\"\""}, {15, "\"PSI\""}, {45, "\"Oil\""}, {47, "\"Burner Type Full Mod\""}}, 48, "NA"},
    // Oil empties the inlet pressure and unsets its unit: the reader sets the fuel after them.
    {"OilWithAnInletPressure", Millrace,
     {{15, "\"PSI\""}, {45, "\"Oil\""}, {47, "\"Burner Type Full Mod\""}, {48, "\"NA\""}}, 14},
    {"OilWithInchesOfWater", Millrace,
     {{14, "\"\""}, {45, "\"Oil\""}, {47, "\"Burner Type Full Mod\""}, {48, "\"NA\""}}, 15},
    // A gas closes the plain Full Modulating burner, which fires oil, and moves it to On/Off.
    {"NaturalGasWithTheOilOnlyBurner", Millrace, {{47, "\"Burner Type Full Mod\""}}, 47, "Burner Type On/Off"},
    {"ComboFuelWithTheGasOnlyTurndownBurner", Oldmill, {{46, "\"Burner Type Full Mod 10:1\""}}, 46, "Burner Type Full Mod"},
    // A gas inlet always has a regulator choice: the file holds one.
    {"GasWithoutARegulatorChoice", Millrace, {{48, "\"NA\""}}, 48},
    // Single phase takes standard efficiency motors only, three phase premium ones, 575/3/60 TEFC premium.
    {"SinglePhaseWithAPremiumTEFCMotor", Millrace, {{19, "\"Voltage 230/1/60\""}}, 49, "TEFC/STD"},
    {"SinglePhaseWithAPremiumODPMotor", Millrace, {{19, "\"Voltage 230/1/60\""}, {49, "\"ODP/HIGH\""}}, 49, "ODP/STD"},
    {"OlderSinglePhaseWithAPremiumMotor", Oldmill, {{19, "\"Voltage 208/1\""}, {48, "\"ODP/HIGH\""}}, 48, "ODP/STD"},
    {"At575WithThePremiumODPMotor", Millrace, {{19, "\"Voltage 575/3/60\""}, {49, "\"ODP/HIGH\""}}, 49, "TEFC/HIGH"},
    // The two exhaust-fan interlocks are never both Yes: the later one set lets the other go.
    {"BothExhaustFanInterlocks", Millrace, {{63, "\"(1.B) Exhaust Fan Interlock (Unit Starts Exhaust)\""}}, 62},
    // A curb opens its own details with their first choices and clears the others'.
    {"ACurbByOthersWithTheFactoryCurbsDetails", Millrace, {{77, "\"Curb By Others\""}}, 78},
    {"NoCurbWithTheFactoryCurbsDetails", Millrace, {{77, "\"No Curb\""}}, 80},
    // The standard sequence of operations has no text of its own.
    {"TheStandardSequenceWithAText", Millrace, {{181, "\"Sequence of Operations Standard\""}}, 182},
};
// clang-format on

class IDScreenRuleOnOpen : public ::testing::TestWithParam<test::BrokenRule> {};

TEST_P(IDScreenRuleOnOpen, IsRefusedNamingTheLineTheRuleWouldChange) {
    test::ExpectRefusedByRule(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ID, IDScreenRuleOnOpen, ::testing::ValuesIn(BrokenRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The file names an extra set with its own filter, so no file leaves one beside another; the line's rules
// still close it, and keep the open one checked: every filter choice unchecks it, the rule does not.
TEST(IDScreenRules, CloseAnExtraSetBesideAnotherFilterAndKeepTheOpenOne) {
    test::LineJob j("ID", id::IDSelectionRows());
    j.t.show(0);
    j.t.click("frmMain", "cmdIF");
    j.click("frmIDAirflow", "optFiltPleat");
    j.check("frmIDAirflow", "chkFilterExtraPleated");
    Form& air = j.p.form("frmIDAirflow");
    air.check("chkFilterExtraPoly").setEnabled(true);
    air.check("chkFilterExtraPoly").setValue(1);
    j.p.userAction([&] { j.p.line("ID")->screenRules(j.p); });
    EXPECT_FALSE(air.check("chkFilterExtraPoly").enabled());
    EXPECT_EQ(air.check("chkFilterExtraPoly").value(), 0);
    EXPECT_TRUE(air.check("chkFilterExtraPleated").enabled());
    EXPECT_EQ(air.check("chkFilterExtraPleated").value(), 1);
}

// ---- the first show ----

constexpr const char* Eng = "frmIDEngineering";
constexpr const char* Air = "frmIDAirflow";
constexpr const char* Ctl = "frmIDControls";
constexpr const char* Hsg = "frmIDHousing";

// Every box that a rule closes while its choice is not made.
const std::pair<const char*, const char*> ClosedWithoutTheirChoice[] = {
    {Eng, "optBurnFullMod"},        {Eng, "optMtrODPStd"},       {Eng, "optMtrTEFCStd"}, {Air, "chkFilterExtraPerm"},
    {Air, "chkFilterExtraPleated"}, {Air, "chkFilterExtraPoly"}, {Hsg, "optCurbBOBB"},   {Hsg, "optCurbBOFull"},
    {Hsg, "optUnitCurbBB"},         {Hsg, "optUnitCurbFull"},    {Hsg, "optUnitCurb16"}, {Hsg, "optUnitCurb24"},
    {Hsg, "optUnitCurbShpHed"},     {Hsg, "optUnitCurbShpUnt"},  {Ctl, "txtSOOText"},
};

std::vector<std::string> OpenOnes(Program& p) {
    std::vector<std::string> open;
    for (const auto& [window, name] : ClosedWithoutTheirChoice)
        if (p.form(window).control(name).enabled()) open.push_back(std::string(window) + "." + name);
    return open;
}

// Every control of the line's screens: whether it is open, and what it holds.
std::map<std::string, std::string> Screens(Program& p) {
    std::map<std::string, std::string> shown = test::RowControlStates(p, id::IDSelectionRows());
    for (const char* window : {Eng, Air, Ctl, Hsg})
        for (const auto& c : p.form(window).controls())
            shown[std::string(window) + "." + c->name() + "." + std::to_string(c->index()) + " enabled"] =
                c->enabled() ? "1" : "0";
    return shown;
}

TEST(IDScreensFirstShown, StandAsTheirRulesLeaveThem) {
    test::TestProgram t;
    t.show(0);
    t.click("frmMain", "cmdIF");
    Program& p = t.p();
    EXPECT_EQ(OpenOnes(p), std::vector<std::string>{});
    const auto first = Screens(p);
    p.userAction([&] { p.line("ID")->screenRules(p); });
    EXPECT_EQ(test::Differences(Screens(p), first), std::vector<std::string>{});
}

TEST(IDScreensFirstShown, CloseAgainAfterNewSelection) {
    test::LineJob j("ID", id::IDSelectionRows());
    j.t.show(0);
    j.t.click("frmMain", "cmdIF");
    for (const auto& [window, option] : {std::pair{Eng, "optGasOil"},
                                         {Eng, "optVol2301"},
                                         {Air, "optFiltPerm"},
                                         {Hsg, "optUnitCurb"},
                                         {Ctl, "optSOOOther"}})
        j.click(window, option);
    ASSERT_EQ(OpenOnes(j.p).size(), 11u);
    j.p.userAction([&] { NewSelection(j.p); });
    EXPECT_EQ(OpenOnes(j.p), std::vector<std::string>{});
}

} // namespace
} // namespace tolvern
