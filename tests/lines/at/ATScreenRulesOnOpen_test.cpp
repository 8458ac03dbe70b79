// The air-turnover screen's rules beside a choice hold on the job a file opens to: a hand-written file
// whose choices a click would have moved (a premium motor on a single-phase supply, any motor but the TEFC
// premium one at 575/3/60, a burner or a regulator the fuel does not take, inlet gas values beside oil, both
// exhaust-fan interlocks) is refused naming the line the rule would change, over another line's job, which
// stays as it was. The jobs the screens make open as they were saved, and a new job's screen already stands
// as its rules leave it.
#include "platform/Form.h"
#include "program/Program.h"
#include "program/UnitLine.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {
namespace {

using test::Golden;
using test::Goldens;
using test::JobOfTheOtherLine;
using test::Joined;
using test::Open;
using test::Saved;

constexpr const char* AT = "frmAT";

const Golden& Older = Goldens[4];
const Golden& Pike = Goldens[5];
const Golden& Quarry = Goldens[6];

// PIKE: 575/3/60 on line 17, Oil on 42, the burner on 44, no regulator ("NA") on 45, TEFC premium on 46, the
// interlocks on 51 and 52. QUARRY (a notes text of two lines): 208/1/60 on 17, the LP gas and oil
// combination on 43, Full Modulating on 45, TEFC standard on 47. The older layout OLDLEDGE: 460/3 on 17,
// natural gas on 42, High/Low/Off on 44, no regulator on 45, the ODP standard motor it upgrades on 46.
const test::BrokenRule BrokenRules[] = {
    {"PremiumODPOnSinglePhase", Pike, {{17, "\"Voltage 230/1/60\""}, {46, "\"ODP/HIGH\""}}, 46, "ODP/STD"},
    {"PremiumTEFCOnSinglePhase", Pike, {{17, "\"Voltage 208/1/60\""}}, 46, "TEFC/STD"},
    {"PremiumTEFCOnSinglePhaseBesideACombination", Quarry, {{47, "\"TEFC/HIGH\""}}, 47, "TEFC/STD"},
    {"PremiumODPOnTheOlderSinglePhase", Older, {{17, "\"Voltage 230/1\""}, {46, "\"ODP/HIGH\""}}, 46, "ODP/STD"},
    {"ODPPremiumAt575", Pike, {{46, "\"ODP/HIGH\""}}, 46, "TEFC/HIGH"},
    // The reader upgrades the standard motor, which 575/3/60 then does not take either.
    {"ODPStandardAt575", Pike, {{46, "\"ODP/STD\""}}, 46, "TEFC/HIGH"},
    {"ATurndownBurnerWithOil", Pike, {{44, "\"Burner Type Full Mod 8:1\""}}, 44, "Burner Type Full Mod"},
    {"ATurndownBurnerWithACombination", Quarry, {{45, "\"Burner Type Full Mod 3:1\""}}, 45, "Burner Type Full Mod"},
    {"TheOilBurnerWithGas", Older, {{44, "\"Burner Type Full Mod\""}}, 44, "Burner Type On/Off"},
    {"ARegulatorWithOil", Pike, {{45, "\"High Gas Pressure Regulator\""}}, 45, "NA"},
    {"ARegulatorByOthersWithOil", Pike, {{45, "\"High Gas Pressure Regulator by Others\""}}, 45, "NA"},
    {"NoRegulatorWithOil", Pike, {{45, "\"No High Gas Pressure Regulator\""}}, 45, "NA"},
    // The fuel line comes after the inlet gas lines: setting oil empties and clears them as the file opens.
    {"AnInletPressureWithOil", Pike, {{12, "\"7\""}}, 12},
    {"WaterColumnWithOil", Pike, {{13, "\"WC\""}}, 13},
    // Each interlock set lets the other go as the file opens.
    {"BothInterlocks", Pike, {{51, "\" (1.A) Exhaust Fan Interlock (Exhaust Fan Starts Unit) \""}}, 51},
};

class ATScreenRuleOnOpen : public ::testing::TestWithParam<test::BrokenRule> {};

TEST_P(ATScreenRuleOnOpen, IsRefusedNamingTheLineItWouldChangeAndLeavesTheJobBefore) {
    test::ExpectRefusedByRule(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AT, ATScreenRuleOnOpen, ::testing::ValuesIn(BrokenRules),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the jobs the screens make ----

// The user's clicks on the air-turnover screen, after the design conditions and an inlet pressure; a
// button the rules have disabled takes no click. Each job is priced on Choice of Units once it has opened.
struct MadeJob {
    const char* name;
    std::vector<const char*> clicks;
};

const MadeJob MadeJobs[] = {
    {"575ThenSinglePhase", {"optVol5753", "optVol2301", "optGasLP", "optBurnFull101"}},
    {"StandardODPThenThreePhase", {"optVol2081", "optMtrODPStd", "optVol2303", "optinletHighReg"}},
    {"DisabledChoicesTakeNoClick", {"optVol5753", "optMtrODPHigh", "optGasOil", "optBurnFull31", "optInletWC"}},
    {"TurndownThenOilThenGas", {"optBurnFull81", "optinletHighReg", "optGasOil", "optGasNat", "optinletHighReg"}},
    {"ACombinationWithItsOwnChoices",
     {"optVol2081", "optMtrTEFCStd", "optGasNatOil", "optBurnFullMod", "optInletHighRegOther", "optInletPSI"}},
    {"TheInterlocksOneAfterTheOther", {"optYesExhaustFan1B", "optYesExhaustFan1A", "optGasLPOil"}},
};

class ATMadeJob : public ::testing::TestWithParam<MadeJob> {};

TEST_P(ATMadeJob, OpensAsSavedOverAnotherLinesJob) {
    test::TestProgram made;
    made.show(0);
    made.click("frmMain", "cmdAT");
    Program& p = made.p();
    p.userAction([&] {
        SetControlText(p.form(AT), "txtCFM", "8,000");
        SetControlText(p.form(AT), "txtTempRise", "50");
        SetControlText(p.form(AT), "txtInletGas", "14");
    });
    for (const char* option : GetParam().clicks)
        made.click(AT, option);
    // The inlet pressure that oil emptied is typed again where gas opened its box.
    TextBox& inlet = p.form(AT).textBox("txtInletGas");
    if (inlet.enabled() && inlet.text().empty()) p.userAction([&] { SetControlText(p.form(AT), "txtInletGas", "14"); });
    const std::string saved = Saved(made);

    JobOfTheOtherLine job(Pike);
    EXPECT_EQ(Open(job.t, "MADE.TLV", saved), std::vector<std::string>{});
    EXPECT_EQ(job.t.p().UnitType, "AT");
    EXPECT_EQ(Saved(job.t), saved);

    // Every item the grid quotes has its amount.
    job.t.show(54);
    EXPECT_EQ(job.t.takeMessages(), std::vector<std::string>{});
    const FlexGrid& units = job.t.p().form("frmMain").grid("grdXJSelect");
    ASSERT_GT(units.cols(), 1);
    for (int r = 0; r < units.rows(); ++r)
        for (int c = 1; c < units.cols(); ++c)
            EXPECT_NE(units.textMatrix(r, c), "$") << units.textMatrix(r, 0) << " in column " << c;
}

INSTANTIATE_TEST_SUITE_P(AT, ATMadeJob, ::testing::ValuesIn(MadeJobs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the first show ----

// The value and the state of every option button and box of the screen.
std::map<std::string, std::string> ScreenStates(Form& f) {
    std::map<std::string, std::string> states;
    for (const auto& c : f.controls()) {
        std::string value;
        if (c->kind() == ControlKind::OptionButton)
            value = static_cast<OptionButton&>(*c).value() ? "set" : "clear";
        else if (c->kind() == ControlKind::TextBox)
            value = "\"" + static_cast<TextBox&>(*c).text() + "\"";
        else
            continue;
        states[c->name() + "(" + std::to_string(c->index()) + ")"] = value + (c->enabled() ? "" : ", disabled");
    }
    return states;
}

// A new job's screen, and the screen after NEW SELECTION from a job whose oil and 575/3/60 closed other
// boxes, stand as the rules beside its choices leave them: the standard motors and the oil burner closed
// beside the three-phase supply and the natural gas it starts with, the inlet gas controls open.
TEST(ATFirstShow, TheScreenStandsAsItsRulesLeaveIt) {
    test::TestProgram t;
    Program& p = t.p();
    t.show(0);
    for (const bool anew : {false, true}) {
        t.click("frmMain", "cmdAT");
        Form& at = p.form(AT);
        const auto shown = ScreenStates(at);
        for (const char* closed : {"optMtrODPStd", "optMtrTEFCStd", "optBurnFullMod"})
            EXPECT_FALSE(at.option(closed).enabled()) << closed << (anew ? " after NEW SELECTION" : "");
        for (const char* open : {"txtInletGas", "optInletWC", "optInletPSI", "optMtrODPHigh", "optBurnFull81"})
            EXPECT_TRUE(at.control(open).enabled()) << open << (anew ? " after NEW SELECTION" : "");
        p.line("AT")->screenRules(p);
        EXPECT_EQ(test::Differences(ScreenStates(at), shown), std::vector<std::string>{}) << anew;
        t.click(AT, "optVol5753");
        t.click(AT, "optGasOil");
        test::StartNewSelection(t, AT);
    }
}

} // namespace
} // namespace tolvern
