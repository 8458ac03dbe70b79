// The direct-fired Airflow screen: its design values, its option groups, the horsepower boxes and their
// pairing rules driven as a user would and as the selection-file reader sets them, its layout and its copy
// of the screen frame.
#include "lines/df/frmAirflow.h"

#include "DFScreenTest.h"
#include "shell/NewSelection.h"

namespace tolvern {
namespace {

// Compared as whole vectors, so a missing, extra or reordered entry fails. The paired tests pick
// 1, 3, 5 and 7.5, which this list and StarterHP both hold, so one set of rules can run over both
// pairs.
const std::vector<std::string> ExhaustHP = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
const std::vector<std::string> StarterHP = {"1", "1.5", "2", "3", "5", "7.5"};

// Each group: its buttons in screen order, the last one set at first.
const std::vector<std::vector<const char*>> Groups = {
    {"optFiltPerm", "optFiltDisposable", "optFiltNo"},
    {"optHoodWashable", "optHoodNoFilters", "optHoodMoistureLimiter", "optHoodWOF", "optHoodNo"},
    {"optInlet", "optInletNo"},
    {"optDisDampMtr", "optDisDampNo"},
    {"optHead3Way", "optHead1Way", "optHeadSplashPlate", "OptNoHeadSplashPlate"},
};

// Binds the shared screen tests to this form and to screen number 3, the value p.ScreenNo must
// show when the user comes back to it. The helpers look the control up afresh on each call, so a
// check after a click reads the state the form is in by then.
class Airflow : public test::DFScreenTest {
protected:
    Airflow() : DFScreenTest("frmAirflow", 3) {}
    ComboBox& list(const char* name) { return f().combo(name); }
    // A click toggles the box: the first tick checks it and a second one unchecks it. Tests that
    // tick the same box twice rely on that.
    void tick(const char* box) { click(box); }
};

// --- design values ---

TEST_F(Airflow, StartsWithEveryGroupDeclinedAndTheListsClosed) {
    // The comparison with group.back() is between pointers, not text. It holds because both come
    // from the same vector, so just the last button of each group is expected to be set.
    for (const auto& group : Groups)
        for (const char* name : group)
            EXPECT_EQ(opt(name), name == group.back()) << name;
    for (const char* box : {"chkVFDExhaust", "chkVFDExUnit", "chkSAuxMotorStart", "chkDAuxMotorStart", "chkVFDUnit"})
        EXPECT_EQ(chk(box), 0) << box;
    for (const char* name : {"cboVFDhp", "cboVFDExHP", "cboSAuxMotorHP", "cboDAuxMotorHP"}) {
        EXPECT_EQ(list(name).text(), "") << name;
        EXPECT_FALSE(list(name).enabled()) << name;
        EXPECT_EQ(list(name).style, 0) << name; // the user may type a horsepower of his own
        EXPECT_EQ(list(name).width(), 705) << name;
    }
}

TEST_F(Airflow, ListsHoldTheirHorsepowersInOrder) {
    EXPECT_EQ(list("cboVFDhp").list(), ExhaustHP);
    EXPECT_EQ(list("cboVFDExHP").list(), ExhaustHP);
    EXPECT_EQ(list("cboSAuxMotorHP").list(), StarterHP);
    EXPECT_EQ(list("cboDAuxMotorHP").list(), StarterHP);
}

TEST_F(Airflow, CaptionsAndCautionsStandAsTheUserReadsThem) {
    EXPECT_EQ(f().option("optFiltPerm").caption(), " Filter Section with 1\" Permanent Filters ");
    EXPECT_EQ(f().option("optHoodNo").caption(), "Inlet Hood Not Required ");
    EXPECT_EQ(f().option("OptNoHeadSplashPlate").caption(), "Discharge Accessory Not Required");
    EXPECT_EQ(f().check("chkVFDExhaust").caption(), "VFD for Exhaust - Select HP:");
    EXPECT_EQ(f().check("chkVFDExUnit").caption(), "VFD for Exhaust - Select HP:");
    EXPECT_EQ(f().check("chkDAuxMotorStart").caption(), "Dual Starters - Select HP:");
    EXPECT_EQ(f().label("lblHeading", 3).caption(), "Discharge  Dampers:");
    std::vector<std::string> cautions;
    // Walks the label array by index until the first one that is not found, so a gap in the
    // numbering would end the walk early and show up in the count below.
    for (int i = 0; f().find("lblCaution", i); ++i) {
        const Label& l = f().label("lblCaution", i);
        cautions.push_back(l.caption());
        EXPECT_EQ(l.foreColor(), test::DarkGrey);
        EXPECT_EQ(l.font(), (Font{"MS Sans Serif", 8.25, true}));
    }
    EXPECT_EQ(cautions.front(), "2\" Permanent Filters are used in Lumo-05.");
    EXPECT_EQ(cautions.back(),
              "If unit is single phase, ensure exhaust VFD is DOUBLED IN SIZE in order to act as a phase converter.");
    // Fourteen labels means indexes 0 to 13. The count catches a caution added or dropped in the
    // middle, which the checks of the first and last captions would miss.
    EXPECT_EQ(cautions.size(), 14u);
}

TEST_F(Airflow, EachGroupIsAChoiceOfItsOwn) {
    // All groups are clicked before anything is checked. If two groups shared one set of choices,
    // a later click would clear an earlier one, and checking after each click could miss that.
    for (const auto& group : Groups)
        click(group.front());
    for (const auto& group : Groups)
        for (const char* name : group)
            EXPECT_EQ(opt(name), name == group.front()) << name;
    EXPECT_TRUE(messages().empty());
}

TEST_F(Airflow, TheUnitDriveIsNeverShown) {
    // The box has no container, so it does not sit on the main panel, and its top lies below the
    // height that is shown. It exists and can be read, but the user cannot reach it.
    const Control& box = f().control("chkVFDUnit");
    EXPECT_EQ(box.container(), nullptr);
    EXPECT_EQ(box.top(), 7770);
    EXPECT_GT(box.top(), test::ShownHeight);
    EXPECT_EQ(f().check("chkVFDUnit").caption(), "VFD for Unit");
}

// --- horsepower boxes: four alike rules ---

struct HorsepowerCase {
    const char* box;
    const char* list;
    // The box that must give way when the one under test is checked, followed by the list that
    // closes with it.
    const char* partner;
    const char* partnerList;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HorsepowerCase. Without it a failing case would be printed as raw bytes instead of the name of
// its box.
void PrintTo(const HorsepowerCase& c, std::ostream* os) {
    *os << c.box;
}

// Takes WithParamInterface rather than TestWithParam, because Airflow already brings in the test
// base class and a second copy of it would be ambiguous.
class HorsepowerBoxes : public Airflow, public ::testing::WithParamInterface<HorsepowerCase> {};

TEST_P(HorsepowerBoxes, CheckingOpensTheListAtOne) {
    tick(GetParam().box);
    EXPECT_EQ(chk(GetParam().box), 1);
    EXPECT_TRUE(list(GetParam().list).enabled());
    EXPECT_EQ(list(GetParam().list).text(), "1");
    EXPECT_FALSE(list(GetParam().partnerList).enabled());
    EXPECT_TRUE(messages().empty());
}

TEST_P(HorsepowerBoxes, UncheckingEmptiesAndClosesTheList) {
    tick(GetParam().box);
    // A value other than 1 is chosen so that the last tick proves something: the list must open at
    // 1 again, not remember 7.5.
    act([&] { list(GetParam().list).userChoose("7.5"); });
    EXPECT_EQ(list(GetParam().list).text(), "7.5");
    tick(GetParam().box);
    EXPECT_EQ(list(GetParam().list).text(), "");
    EXPECT_FALSE(list(GetParam().list).enabled());
    tick(GetParam().box);
    EXPECT_EQ(list(GetParam().list).text(), "1");
}

TEST_P(HorsepowerBoxes, CheckingTakesThePlaceOfThePartner) {
    tick(GetParam().partner);
    // The 5 makes the clearing visible. It must vanish from the partner's list and must not carry
    // over into the newly opened one, which starts at 1.
    act([&] { list(GetParam().partnerList).userChoose("5"); });
    tick(GetParam().box);
    EXPECT_EQ(chk(GetParam().box), 1);
    EXPECT_EQ(chk(GetParam().partner), 0);
    EXPECT_EQ(list(GetParam().partnerList).text(), "");
    EXPECT_FALSE(list(GetParam().partnerList).enabled());
    EXPECT_EQ(list(GetParam().list).text(), "1");
    EXPECT_TRUE(list(GetParam().list).enabled());
}

// The exchange runs one way: checking a box clears its partner, but unchecking does not set the
// partner in return, so a pair may end with neither box checked.
TEST_P(HorsepowerBoxes, UncheckingLeavesThePartnerAlone) {
    tick(GetParam().box);
    tick(GetParam().box);
    EXPECT_EQ(chk(GetParam().partner), 0);
    EXPECT_FALSE(list(GetParam().partnerList).enabled());
}

TEST_P(HorsepowerBoxes, AHorsepowerOfTheUsersOwnStaysAsTyped) {
    tick(GetParam().box);
    act([&] { list(GetParam().list).userType("12.5 hp"); });
    EXPECT_EQ(list(GetParam().list).text(), "12.5 hp");
    // An index of -1 means the text matches no entry, so typed text is kept without being snapped
    // to a listed horsepower or added as a selection.
    EXPECT_EQ(list(GetParam().list).listIndex(), -1);
}

// The selection-file reader checks the box, then writes the stored horsepower into the opened list.
TEST_P(HorsepowerBoxes, TheRulesRunWhenTheProgramSetsTheBoxes) {
    f().check(GetParam().partner).setValue(1);
    f().check(GetParam().box).setValue(1);
    // The text has to come after the box is checked, since checking writes 1 into the list. In the
    // other order the stored 7.5 would be lost.
    list(GetParam().list).setText("7.5");
    EXPECT_EQ(chk(GetParam().partner), 0);
    EXPECT_FALSE(list(GetParam().partnerList).enabled());
    EXPECT_TRUE(list(GetParam().list).enabled());
    EXPECT_EQ(list(GetParam().list).text(), "7.5");
    f().check(GetParam().box).setValue(0);
    EXPECT_EQ(list(GetParam().list).text(), "");
    EXPECT_FALSE(list(GetParam().list).enabled());
}

TEST_P(HorsepowerBoxes, AClosedListTakesNoChoice) {
    // 3 is an entry of both kinds of list, so the refusal comes from the list being closed and not
    // from an unknown value.
    EXPECT_FALSE(f().combo(GetParam().list).userChoose("3"));
    EXPECT_EQ(list(GetParam().list).text(), "");
}

// Each pair appears in both directions, so every box is tested once as the one that takes over and
// once as the one that gives way.
INSTANTIATE_TEST_SUITE_P(
    Pairs, HorsepowerBoxes,
    ::testing::Values(HorsepowerCase{"chkVFDExhaust", "cboVFDhp", "chkVFDExUnit", "cboVFDExHP"},
                      HorsepowerCase{"chkVFDExUnit", "cboVFDExHP", "chkVFDExhaust", "cboVFDhp"},
                      HorsepowerCase{"chkSAuxMotorStart", "cboSAuxMotorHP", "chkDAuxMotorStart", "cboDAuxMotorHP"},
                      HorsepowerCase{"chkDAuxMotorStart", "cboDAuxMotorHP", "chkSAuxMotorStart", "cboSAuxMotorHP"}));

TEST_F(Airflow, TheTwoPairsStandApart) {
    tick("chkVFDExhaust");
    tick("chkDAuxMotorStart");
    EXPECT_EQ(chk("chkVFDExhaust"), 1);
    EXPECT_EQ(list("cboVFDhp").text(), "1");
    EXPECT_EQ(chk("chkDAuxMotorStart"), 1);
    // Swaps the starter pair while an exhaust box is checked: the dual starter goes to 0 and the
    // exhaust box stays at 1.
    tick("chkSAuxMotorStart");
    EXPECT_EQ(chk("chkVFDExhaust"), 1);
    EXPECT_EQ(chk("chkDAuxMotorStart"), 0);
}

TEST_F(Airflow, NothingHereTouchesTheUnitDrive) {
    // The four ticks include a swap in each pair, so both checking and being cleared by a partner
    // are covered before the unit drive is read.
    for (const char* box : {"chkVFDExhaust", "chkVFDExUnit", "chkSAuxMotorStart", "chkDAuxMotorStart"})
        tick(box);
    EXPECT_EQ(chk("chkVFDUnit"), 0);
}

// --- lifetime ---

TEST_F(Airflow, ANewSelectionBringsTheScreenBackAsDesigned) {
    click("optHoodWOF");
    tick("chkVFDExUnit");
    act([&] { NewSelection(p); });
    EXPECT_TRUE(opt("optHoodNo"));
    EXPECT_EQ(chk("chkVFDExUnit"), 0);
    EXPECT_FALSE(list("cboVFDExHP").enabled());
    // Full equality also catches a list that comes back empty or filled twice.
    EXPECT_EQ(list("cboVFDExHP").list(), ExhaustHP);
}

TEST_F(Airflow, ChoicesOutliveMovingBetweenScreens) {
    showHere();
    click("optFiltDisposable");
    tick("chkSAuxMotorStart");
    press(2);
    EXPECT_FALSE(f().visible());
    // The way back goes through the other form's own cmdM button. Index 1 is a button position,
    // not a screen number: pressing it must leave ScreenNo at 3.
    act([&] { p.form("frmControls").button("cmdM", 1).userClick(); });
    EXPECT_EQ(p.ScreenNo, 3);
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(opt("optFiltDisposable"));
    EXPECT_EQ(list("cboSAuxMotorHP").text(), "1");
}

// --- look ---

TEST_F(Airflow, LoadColoursAndLaysOutTheScreen) {
    EXPECT_EQ(f().backColor(), test::Grey);
    const Control& panel = f().control("fraMainAir");
    EXPECT_EQ(panel.backColor(), test::Grey);
    EXPECT_EQ(panel.top(), 840);
    EXPECT_EQ(panel.height(), 7500);
    // A top of -135 with a height of 195 puts the lower edge at 60, so most of the shape lies
    // above the top of its container.
    EXPECT_EQ(f().control("shpWhere", 1).top(), -135);
    EXPECT_EQ(f().control("shpWhere", 1).height(), 195);
    // Thirteen buttons in a row at a pitch of 630, from 0 for the first to 7560 for index 12.
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(f().control("cmdM", i).left(), 630 * i);
}

TEST_F(Airflow, GroupsStandWhereTheyBelong) {
    struct Place {
        const char* name;
        int index, left, top, width, height;
    };
    // Positions are relative to fraMainAir, which the loop first confirms as the container. Index
    // -1 stands for a control outside any array, as Frame1 is.
    for (const Place& g : {Place{"fraOptA", 4, 105, 30, 4095, 1470}, Place{"fraOptA", 0, 105, 1470, 3750, 3030},
                           Place{"Frame1", -1, 165, 4410, 4140, 1860}, Place{"fraOptA", 1, 4320, 45, 3750, 825},
                           Place{"fraOptA", 2, 4290, 855, 3855, 1335}, Place{"fraOptA", 3, 4290, 2250, 3735, 2835}}) {
        const Control& c = f().control(g.name, g.index);
        EXPECT_EQ(c.container(), &f().control("fraMainAir")) << g.name << g.index;
        EXPECT_EQ((std::vector<int>{c.left(), c.top(), c.width(), c.height()}),
                  (std::vector<int>{g.left, g.top, g.width, g.height}))
            << g.name << g.index;
    }
    // The two starter boxes are 300 apart. The second list stands at 5790, 15 above the top of its
    // box at 5805.
    EXPECT_EQ(f().control("chkSAuxMotorStart").top(), 5505);
    EXPECT_EQ(f().control("chkDAuxMotorStart").top(), 5805);
    EXPECT_EQ(f().control("cboSAuxMotorHP").left(), 7035);
    EXPECT_EQ(f().control("cboDAuxMotorHP").top(), 5790);
}

TEST_F(Airflow, EveryControlShowsClearOfTheOthers) {
    expectLaidOut(f().control("fraMainAir"));
}

// --- the screen's copy of the frame ---

TEST_F(Airflow, ItsFrameKeepsToTheDirectFiredLine) {
    expectDirectFiredFrame();
    EXPECT_EQ(p.form("frmAirflow").caption(), " Direct-Fired Airflow");
}

} // namespace
} // namespace tolvern
