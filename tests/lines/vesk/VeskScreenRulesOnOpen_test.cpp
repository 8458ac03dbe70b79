// The rules the Vesk screens run beside a choice hold on the job a file opens to: the hand-written file with
// a choice changed and its neighbours left as they were, opened through the dialog over another line's job,
// is refused naming the neighbour's line, and the job before stays whole; a job the screens made, its
// sections changed and its engineering screen not shown again, still opens as it was saved. The same rules
// hold from a screen's first show: a new Vesk job has its extra-filter box closed before any click.
#include "lines/vesk/VeskWindows.h"
#include "platform/Forms.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {
namespace {

using test::Golden;
using test::Goldens;
using test::JobOfTheOtherLine;
using test::Open;
using test::Saved;

const Golden& Harbor = Goldens[7];

using Edits = std::vector<std::pair<int, std::string>>;

Edits Plus(Edits edits, const Edits& more) {
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

// The hand-written file's fan and burner unit made fan only, and then its burner fields emptied one by one
// as far as the line a row names.
const Edits FanOnly = {{8, "\"Fan Section Only (Cabinet)\""}};
const Edits NoRise = Plus(FanOnly, {{12, "\"\""}, {16, "\" \""}, {17, "\" 0\""}});
const Edits NoInlet = Plus(NoRise, {{19, "\"\""}});
const Edits NoUnit = Plus(NoInlet, {{20, "\"PSI\""}});
const Edits NoFuel = Plus(NoUnit, {{25, "\"NA\""}});
const Edits NoGasTrain = Plus(NoFuel, {{26, "\"NA\""}});
const Edits NoRegulator = Plus(NoGasTrain, {{27, "\"NA\""}});

// A rule, the file's lines it breaks it with, the line the refusal names, what that line holds and what the
// screens would have made of it.
struct BrokenRule {
    const char* rule;
    Edits lines;
    int named;
    const char* held;
    const char* opened;
};

const BrokenRule BrokenRules[] = {
    {"A fan-only unit has no rise", FanOnly, 12, "80", ""},
    {"A fan-only unit has no inlet gas pressure", NoRise, 19, "7", ""},
    {"A fan-only unit has no pressure unit", NoInlet, 20, "WC", "PSI"},
    {"A fan-only unit has no fuel", NoUnit, 25, "Gas Natural", "NA"},
    {"A fan-only unit has no gas train", NoFuel, 26, "ANSI (Std) Gas Train", "NA"},
    {"A fan-only unit has no regulator", NoGasTrain, 27, "No High Gas Pressure Regulator", "NA"},
    {"A fan-only unit has no burner code", NoRegulator, 33, "CM248 MA Code", "NA"},
    {"A burner-only unit has no motor kit", {{8, "\"Burner Section Only (Cabinet)\""}}, 31, "Soft Start", "NA"},
    {"A single-phase voltage takes a standard TEFC motor", {{24, "\"Voltage 230/1/60\""}}, 28, "TEFC/HIGH", "TEFC/STD"},
    {"A single-phase voltage takes a standard ODP motor",
     {{24, "\"Voltage 208/1/60\""}, {28, "\"ODP/HIGH\""}},
     28,
     "ODP/HIGH",
     "ODP/STD"},
    {"A burner-only unit at a single-phase voltage takes a standard TEFC motor",
     {{8, "\"Burner Section Only (Cabinet)\""}, {24, "\"Voltage 230/1/60\""}},
     28,
     "TEFC/HIGH",
     "TEFC/STD"},
    {"A burner-only unit at a single-phase voltage takes a standard ODP motor",
     {{8, "\"Burner Section Only (Cabinet)\""}, {24, "\"Voltage 208/1/60\""}, {28, "\"ODP/HIGH\""}},
     28,
     "ODP/HIGH",
     "ODP/STD"},
    {"An FR cabinet takes no painted hood", {{30, "\"FR\""}}, 36, "Painted Hood", "NA"},
    {"No filter section takes no extra filter sets", {{37, "\"NA\""}}, 38, "2", ""},
    {"No curb has no curb form", {{262, "\"No Curb\""}}, 264, "Curb By Others Full Perimeter", "(Curb Info)"},
    {"A factory curb has no form of a curb by others",
     {{95, "\"Curb\""},
      {262, "\"Factory Supplied Curb\""},
      {265, "\"Factory Supplied Curb Burner/Blower\""},
      {268, "\"Curb Ship with Unit\""}},
     264,
     "Curb By Others Full Perimeter",
     "(Curb Info)"},
};

// The controls screen's rules, which the reader runs as it sets the later of the two lines, so that the
// line the rule changes no longer holds the file's text: held here so that they stay held whatever order
// the file's lines are read in.
const Edits NoDDCPackage = {{43, "\"No DDC Control Package\""},
                            {45, "\"No Hardware\""},
                            {47, "\"No Software\""},
                            {48, "\"No Energy Alert\""},
                            {50, "\"No User Configurable Contact\""},
                            {52, "\"No RS (One per Unit)\""}};

const BrokenRule ReadRules[] = {
    {"A non-DDC remote takes no contact closures", Plus(NoDDCPackage, {{55, "\"Basic Remote\""}}), 54, "2", ""},
    {"DDC-ready takes no contact closures", Plus(NoDDCPackage, {{43, "\"DDC Ready\""}}), 54, "2", ""},
    {"A non-DDC remote takes no DDC package", {{55, "\"Basic Remote\""}}, 43, "VEQ II", "No DDC Control Package"},
    {"VEQ II takes no LONWorks", {{44, "\"LONWorks\""}}, 44, "LONWorks", "No LONWorks"},
    {"A DDC package takes no pressure control",
     {{56, "\"Pressure Control\""}},
     56,
     "Pressure Control",
     "No Pressure Control"},
    {"One remote station at most", {{53, "\"RS (One per System)\""}}, 52, "RS (One per Unit)", "No RS (One per Unit)"},
    {"One service outlet at most",
     {{68, "\"120V Duplex by Others\""}},
     68,
     "120V Duplex by Others",
     "No 120V Duplex by Others"},
    {"One CO detection at most", {{75, "\"CO Exhaust Mode\""}}, 74, "CO Flush Mode", "No CO Flush Mode"},
};

void PrintTo(const BrokenRule& b, std::ostream* os) {
    *os << b.rule;
}

class VeskRuleOnOpen : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(VeskRuleOnOpen, IsRefusedNamingTheLineItWouldChangeAndLeavesTheJobBefore) {
    const BrokenRule& b = GetParam();
    const std::string shown = test::RefusalOfCopy(Harbor, b.lines);
    const std::string named = test::RefusedAt(b.named) + "holds \"" + b.held + "\"";
    const std::size_t at = shown.find(named);
    ASSERT_NE(at, std::string::npos) << b.rule << ": " << shown;
    EXPECT_NE(shown.find("\"" + std::string(b.opened) + "\"", at + named.size()), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskRuleOnOpen, ::testing::ValuesIn(BrokenRules));
INSTANTIATE_TEST_SUITE_P(VeskRead, VeskRuleOnOpen, ::testing::ValuesIn(ReadRules));

// The whole sentence, for a rule the screens keep beside a choice.
TEST(VeskRuleOnOpenWording, SaysWhatTheLineHoldsAndWhatItWouldOpenAs) {
    JobOfTheOtherLine job(Harbor);
    const auto shown = Open(job.t, "COPY.TLV", test::Joined(test::Edited(Harbor.file, FanOnly)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].ends_with("COPY.TLV\" cannot be read: line 12 holds \"80\", which the screens do not keep "
                                   "beside the file's other choices: it would open as \"\"."))
        << shown[0];
}

// The hand-written job given other sections on the arrangement screen, whose engineering screen is not
// shown again before the save: the screens took the new sections' fields as they were chosen, so the file
// saved opens over another line's job without a word and saves the same bytes.
TEST(VeskSectionsChosen, WithoutShowingEngineeringAgainSaveAFileThatOpensAsSaved) {
    for (const char* sections : {"optFanOnly", "optBurnerOnly"}) {
        test::TestProgram made;
        made.show(0);
        Open(made, "HARBOR.TLV", test::Bytes(Harbor.file));
        made.show(71);
        made.click(vesk::Configuration, sections);
        made.show(73);
        const std::string saved = Saved(made);

        JobOfTheOtherLine job(Harbor);
        EXPECT_EQ(Open(job.t, "MADE.TLV", saved), std::vector<std::string>{}) << sections;
        EXPECT_EQ(job.t.p().UnitType, "Vesk") << sections;
        EXPECT_EQ(Saved(job.t), saved) << sections;
    }
}

// At 575/3/60 the screens keep the motor chosen at the voltage before, and sell the standard ODP motor: a job
// saved with either opens over another line's job as it was saved.
TEST(VeskMotorAt575, ChosenOnTheScreensOpensAsSaved) {
    const std::vector<std::vector<const char*>> clicks = {{"optVol4603", "optMtrTEFCHigh", "optVol5753"},
                                                          {"optVol5753", "optMtrODPStd"}};
    for (const std::vector<const char*>& buttons : clicks) {
        test::TestProgram made;
        made.show(0);
        Open(made, "HARBOR.TLV", test::Bytes(Harbor.file));
        made.show(72);
        for (const char* button : buttons)
            made.click(vesk::Engineering, button);
        made.takeMessages();
        const std::string saved = Saved(made);

        JobOfTheOtherLine job(Harbor);
        for (const std::string& shown : Open(job.t, "MADE.TLV", saved))
            EXPECT_EQ(shown.find("cannot be read"), std::string::npos) << buttons.back() << ": " << shown;
        EXPECT_EQ(job.t.p().UnitType, "Vesk") << buttons.back();
        EXPECT_EQ(Saved(job.t), saved) << buttons.back();
    }
}

// A new Vesk job has no filter section: its extra-filter box is closed and empty before any click, so
// nothing typed there reaches a grid or a document; so again after NEW SELECTION from a job that had one.
TEST(VeskFirstShow, TheExtraFilterBoxIsClosedWithoutAFilterSection) {
    test::TestProgram t;
    const auto expectClosed = [&t](const char* when) {
        Form& airflow = t.p().form(vesk::Airflow);
        EXPECT_TRUE(airflow.option("optFiltNo").value()) << when;
        EXPECT_FALSE(airflow.control("txtExtraFilters").enabled()) << when;
        EXPECT_FALSE(airflow.control("lblFilter").enabled()) << when;
        test::PutIntoBox(t.p(), airflow.textBox("txtExtraFilters"), "2", false);
        EXPECT_EQ(airflow.textBox("txtExtraFilters").text(), "") << when;
    };
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.show(73);
    expectClosed("first shown");

    t.click("frmVeskEngineering", "optAM");
    t.click(vesk::Airflow, "optMixboxPleat");
    test::PutIntoBox(t.p(), t.p().form(vesk::Airflow).textBox("txtExtraFilters"), "2", false);
    ASSERT_EQ(t.p().form(vesk::Airflow).textBox("txtExtraFilters").text(), "2");
    test::StartNewSelection(t, vesk::Airflow);
    t.click("frmMain", "cmdVesk");
    t.show(73);
    expectClosed("after NEW SELECTION");
}

} // namespace
} // namespace tolvern
