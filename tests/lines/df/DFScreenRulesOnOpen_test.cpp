// The direct-fired screens' rules beside a choice hold on the job a file opens to: a hand-written file
// changed so that it holds a choice beside a neighbour's value that the choice's rule would have cleared,
// moved or reset is refused, over another line's job, naming the line the rule would change, and that job
// stays as it was; the screen-made job it was changed from opens without a word. And a new job, at first and
// after NEW SELECTION, is one the rules keep.
#include "lines/df/modDFSaveRetrieve.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Golden;
using test::Goldens;
using test::JobOfTheOtherLine;
using test::Open;
using test::Saved;

using Lines = std::vector<std::pair<int, std::string>>;

// HARBOR's remote made the BMS-ready package on the Controls screen, "24V DC" and "4-20mA" chosen; the
// lights of its digital remote go with that remote.
const Lines BmsReady = {{55, "\"BMS Ready\""},
                        {207, "\"BMS 24VDC\""},
                        {208, "\"BMS SIGNAL COND 420ma\""},
                        {219, "\"No Burner Lockout Light\""},
                        {220, "\"No Clogged Filter Light\""},
                        {221, "\"No Remote Reset Kit\""}};
// The same with the package with BMS-controlled dampers.
const Lines BmsDampers = {{55, "\"BMS Ready AM VAV\""},         {207, "\"BMSD 24VDC\""},
                          {208, "\"BMSD SIGNAL COND 420ma\""},  {219, "\"No Burner Lockout Light\""},
                          {220, "\"No Clogged Filter Light\""}, {221, "\"No Remote Reset Kit\""}};

struct Rule {
    const char* rule;
    const Golden& golden;
    Lines made;   // the lines that make the golden file another screen-made job
    Lines damage; // then the lines changed, as no screen would leave them
    int named;    // the line the refusal names
    const char* wording = nullptr;
};

// The first six rows the screens' rules alone refuse: the file sets the neighbour after the choice, and the
// writer writes it back as it was read. In the others the reader's setting of the neighbour runs the rule
// of its own click (or the writer has no line for such a value), so the file differs from what the writer
// writes for the job it opens to.
// clang-format off
const Rule Rules[] = {
    {"a premium motor at a single-phase voltage", Goldens[0], {}, {{48, "\"TEFC/HIGH\""}}, 48,
     "line 48 holds \"TEFC/HIGH\", which the screens do not keep beside the file's other choices: it would open "
     "as \"TEFC/STD\", with \"TEFC - Standard Efficiency\" chosen."},
    {"the premium ODP motor at a single-phase voltage", Goldens[0], {}, {{48, "\"ODP/HIGH\""}}, 48},
    {"a premium motor at the 208/1/60 only a file holds", Goldens[0], {{16, "\"Voltage 208/1/60\""}},
     {{48, "\"TEFC/HIGH\""}}, 48},
    {"a basic remote beside the BMS-ready package's voltage and signal", Goldens[0], BmsReady,
     {{55, "\"Basic Remote\""}}, 207,
     "line 207 holds \"BMS 24VDC\", which the screens do not keep beside the file's other choices: it would open "
     "as \"BMS 120V\", with \"120 V\" chosen."},
    {"a standard remote beside the BMS-ready package's signal", Goldens[0], BmsReady,
     {{55, "\"Standard Remote\""}, {207, "\"BMS 120V\""}}, 208},
    {"a DRAVEX remote beside the BMS-ready package's voltage", Goldens[0], BmsReady,
     {{55, "\"QORT Digital Remote\""}}, 207},
    {"the BMS-ready package beside the damper package's voltage", Goldens[0], BmsDampers,
     {{55, "\"BMS Ready\""}}, 207},
    {"the lights beside a remote that does not take them", Goldens[0], {}, {{55, "\"Deluxe Remote\""}}, 219,
     "line 219 holds \"Burner Lockout Light\" where \"No Burner Lockout Light\" belongs."},
    {"both GFI receptacles", Goldens[0], {}, {{216, "\"GFI WIRED\""}}, 199},
    {"both auxiliary starters", Goldens[0], {}, {{214, "\"DUAL AUX MOTOR STARTER\""}, {215, "\"2\""}}, 212},
    {"a starter horsepower without its starter", Goldens[0], {}, {{215, "\"2\""}}, 215},
    {"an exhaust VFD horsepower without a VFD", Goldens[1], {}, {{204, "\"NO VFD Exhaust\""}}, 206},
    {"insulation beside a double wall", Goldens[0], {}, {{65, "\"Insulation\""}}, 65},
};
// clang-format on

std::string Changed(const std::vector<std::string>& lines, const Lines& changes) {
    std::vector<std::string> altered = lines;
    for (const auto& [line, text] : changes)
        altered.at(static_cast<std::size_t>(line - 1)) = text;
    return test::Joined(altered);
}

class DFScreenRuleOnOpen : public ::testing::TestWithParam<Rule> {};

TEST_P(DFScreenRuleOnOpen, TheScreenMadeJobOpensAsSaved) {
    const Rule& r = GetParam();
    const std::string made = Changed(test::LinesOf(r.golden.file), r.made);
    JobOfTheOtherLine job(r.golden);
    EXPECT_EQ(Open(job.t, "MADE.TLV", made), std::vector<std::string>{}) << r.rule;
    EXPECT_EQ(job.t.p().UnitType, "DF") << r.rule;
    EXPECT_EQ(Saved(job.t), made) << r.rule;
}

TEST_P(DFScreenRuleOnOpen, TheDamagedJobIsRefusedNamingTheLineTheRuleWouldChange) {
    const Rule& r = GetParam();
    Lines changes = r.made;
    changes.insert(changes.end(), r.damage.begin(), r.damage.end());
    const std::string shown = test::RefusalOfCopy(r.golden, changes);
    EXPECT_NE(shown.find(test::RefusedAt(r.named)), std::string::npos) << r.rule << ": " << shown;
    if (r.wording) {
        EXPECT_NE(shown.find(r.wording), std::string::npos) << shown;
    }
}

// The BMS-ready job the table starts from is one the screens make: HARBOR opened, the package chosen on the
// Controls screen with "24V DC" and "4-20mA", and saved.
TEST(DFScreenRuleOnOpenBms, TheBmsReadyJobIsMadeOnTheScreens) {
    test::TestProgram t;
    t.show(0);
    ASSERT_EQ(Open(t, "HARBOR.TLV", test::Bytes(Goldens[0].file)), std::vector<std::string>{});
    t.show(4);
    for (const char* choice : {"optBMSReady", "optBMS24VDC", "optBMSSigCond420ma"})
        t.click("frmControls", choice);
    EXPECT_EQ(Saved(t), Changed(test::LinesOf(Goldens[0].file), BmsReady));
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, DFScreenRuleOnOpen, ::testing::ValuesIn(Rules));

// ---- the first show ----

const char* const OptionScreens[] = {"frmDFEngineering", "frmAirflow", "frmControls", "frmHousing"};

// Every control of the line's option screens: its value, and "closed" where it is disabled.
std::map<std::string, std::string> OptionControls(Program& p) {
    std::map<std::string, std::string> states;
    for (const char* window : OptionScreens)
        for (const auto& c : p.form(window).controls()) {
            std::string state;
            switch (c->kind()) {
            case ControlKind::OptionButton:
                state = static_cast<const OptionButton&>(*c).value() ? "set" : "";
                break;
            case ControlKind::CheckBox:
                state = std::to_string(static_cast<const CheckBox&>(*c).value());
                break;
            case ControlKind::TextBox:
                state = static_cast<const TextBox&>(*c).text();
                break;
            case ControlKind::ComboBox:
                state = static_cast<const ComboBox&>(*c).text();
                break;
            default:
                break;
            }
            states[std::string(window) + "." + c->name() + "(" + std::to_string(c->index()) + ")"] =
                state + (c->enabled() ? "" : " closed");
        }
    return states;
}

// The boxes a rule closes while its choice is not made, each closed and empty or on its first choice.
void ExpectClosedBeforeAnyClick(Program& p) {
    Form& eng = p.form("frmDFEngineering");
    EXPECT_TRUE(eng.option("optVol4603").value());
    for (const char* motor : {"optMtrODPStd", "optMtrTEFCStd"})
        EXPECT_FALSE(eng.option(motor).enabled()) << motor;
    Form& airflow = p.form("frmAirflow");
    for (const char* list : {"cboVFDhp", "cboVFDExHP", "cboSAuxMotorHP", "cboDAuxMotorHP"}) {
        EXPECT_FALSE(airflow.combo(list).enabled()) << list;
        EXPECT_EQ(airflow.combo(list).text(), "") << list;
    }
    Form& controls = p.form("frmControls");
    EXPECT_TRUE(controls.option("optBasicRemote").value());
    for (const char* frame : {"fraBMS", "fraSigCond1", "fraBMSD", "fraSigCond2"})
        EXPECT_FALSE(controls.frame(frame).enabled()) << frame;
    for (const char* first : {"optBMS120V", "optBMSSigCond10V", "optBMSD120V", "optBMSDSigCond10V"}) {
        EXPECT_TRUE(controls.option(first).value()) << first;
        EXPECT_FALSE(controls.option(first).enabled()) << first;
    }
}

// Each option screen shown as the user first sees it: the line's rules then change nothing on any of them.
void ExpectEachScreenAsTheRulesKeepIt(test::TestProgram& t) {
    for (int screen = 1; screen <= 5; ++screen)
        t.show(screen);
    ExpectClosedBeforeAnyClick(t.p());
    const auto shown = OptionControls(t.p());
    t.p().line("DF")->screenRules(t.p());
    EXPECT_EQ(OptionControls(t.p()), shown);
}

TEST(DFScreenRulesOnFirstShow, ANewJobIsOneTheRulesKeep) {
    test::TestProgram t;
    ExpectEachScreenAsTheRulesKeepIt(t);
}

TEST(DFScreenRulesOnFirstShow, SoIsTheJobAfterNewSelection) {
    test::TestProgram t;
    t.show(2);
    t.click("frmDFEngineering", "optVol2301");
    t.show(3);
    t.click("frmAirflow", "chkVFDExUnit");
    t.show(4);
    t.click("frmControls", "optBMSReady");
    t.click("frmControls", "optBMS24VDC");
    t.item("frmControls", "lblMenuNewSelection");
    ExpectEachScreenAsTheRulesKeepIt(t);
}

} // namespace
} // namespace tolvern
