// The direct-fired Housing screen: its design values, its option groups, the rule that keeps housing
// insulation and the double wall apart, driven as a user would and as the selection-file reader sets the
// buttons, its layout and its copy of the screen frame.
#include "lines/df/frmHousing.h"

#include "DFScreenTest.h"
#include "shell/NewSelection.h"

namespace tolvern {
namespace {

// Both refusal tests compare the whole message list with a one-element list of this text, so a
// changed word or a second message fails them.
const std::string InsulationIncluded = "Insulation is included in the Double Wall Selection.";

// Each group: its buttons in screen order, the last one set at first.
const std::vector<std::vector<const char*>> Groups = {
    {"optCurb", "optCurbNo"},
    {"optInsulation", "optInsulationNo"},
    {"optDoubleWall", "optDoubleWallNo"},
    {"optLubeLines", "optLubeLinesNo"},
    {"optSFrame", "optSFrameNo"},
    {"optServPlat", "optServPlatNo"},
    {"optVertMountingStand", "opt53Stand", "optLegs46", "optLegs24", "optLegs36", "optLegs48", "optLegs60", "optLegs72",
     "optLegs84", "optLegs96", "optStandNo"},
};

// Wraps the shared screen fixture for the housing form. Tests work the buttons either through
// click, as a user does, or through setByProgram, and the insulation rule must answer both alike.
class Housing : public test::DFScreenTest {
protected:
    Housing() : DFScreenTest("frmHousing", 5) {}
    // Assigns the value directly and skips the simulated mouse click, which is how code such as
    // the selection-file reader sets a button.
    void setByProgram(const char* name) { f().option(name).setValue(true); }
};

// --- design values ---

TEST_F(Housing, StartsWithEveryOptionDeclined) {
    // Both sides of the comparison are pointers taken from the same inner vector, so it is true
    // just for the last element. Keep the declining button last in each group, or this expectation
    // turns wrong.
    for (const auto& group : Groups)
        for (const char* name : group)
            EXPECT_EQ(opt(name), name == group.back()) << name;
}

TEST_F(Housing, CaptionsKeepTheirBlanks) {
    // Runs of blanks and leading or trailing blanks count in these comparisons, so trimming a
    // caption fails the test.
    EXPECT_EQ(f().option("optCurb").caption(), "19\" Roof Curb                (Burner/Blower Sections Only)");
    EXPECT_EQ(f().option("optDoubleWall").caption(),
              "Double Wall - includes Insulation   (Burner/Blower Sections Only)");
    EXPECT_EQ(f().option("optInsulationNo").caption(), "Insulation Not Required ");
    EXPECT_EQ(f().option("optSFrame").caption(), " Suspension Frame");
    EXPECT_EQ(f().option("optLegs24").caption(), "24\" Legs - Set of 4, H Configuration    ");
    EXPECT_EQ(f().label("Label4").caption(), "Not available on Lumo-40 or Lumo-50.");
    EXPECT_EQ(f().label("Label4").foreColor(), test::DarkGrey);
    // Addresses are compared, so the note must sit in that very frame: element 13 of fraOptH, the
    // one headed "Double Wall Cabinet:".
    EXPECT_EQ(f().label("Label4").container(), &f().control("fraOptH", 13));
}

TEST_F(Housing, EachGroupIsAChoiceOfItsOwn) {
    // Insulation and the double wall are left alone here, since their rule would blur the result.
    // If the groups shared one choice, the last click, optLegs72, would have cleared the four
    // before it.
    for (const char* name : {"optCurb", "optLubeLines", "optSFrame", "optServPlat", "optLegs72"})
        click(name);
    for (const char* name :
         {"optCurb", "optInsulationNo", "optDoubleWallNo", "optLubeLines", "optSFrame", "optServPlat", "optLegs72"})
        EXPECT_TRUE(opt(name)) << name;
    // Cleared by the click on optLegs72, which belongs to the same group.
    EXPECT_FALSE(opt("optStandNo"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(Housing, EveryStandAndLegSetReplacesTheLast) {
    const auto& stands = Groups.back();
    // Eleven buttons are chosen in turn and the whole group is read after each, 121 checks in all.
    // The walk ends on optStandNo, so declining also has to clear the last leg set.
    for (const char* chosen : stands) {
        click(chosen);
        for (const char* name : stands)
            EXPECT_EQ(opt(name), name == std::string(chosen)) << chosen << " " << name;
    }
}

// --- insulation and the double wall ---

TEST_F(Housing, ChoosingTheDoubleWallDropsTheInsulationQuietly) {
    // The order decides the outcome: with insulation chosen first, the later double wall wins and
    // moves the insulation group to its "No" button without a message. The next test takes the
    // opposite order.
    click("optInsulation");
    click("optDoubleWall");
    EXPECT_TRUE(opt("optInsulationNo"));
    EXPECT_FALSE(opt("optInsulation"));
    EXPECT_TRUE(opt("optDoubleWall"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(Housing, InsulationOverADoubleWallIsRefusedWithTheReason) {
    // With the double wall already standing, the insulation click is undone: the group falls back
    // to optInsulationNo, the double wall stays, and one message gives the reason.
    click("optDoubleWall");
    click("optInsulation");
    EXPECT_EQ(messages(), std::vector<std::string>{InsulationIncluded});
    EXPECT_TRUE(opt("optInsulationNo"));
    EXPECT_FALSE(opt("optInsulation"));
    EXPECT_TRUE(opt("optDoubleWall"));
}

TEST_F(Housing, TheRefusalIsACriticalTolvernMessage) {
    click("optDoubleWall");
    click("optInsulation");
    // ASSERT stops the test here if no message came, because front() on an empty container is
    // undefined.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const Message& m = t.messages.shown.front().message;
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "Tolvern Message");
}

// Cases where the rule finds nothing to do: the choice stands and nothing else moves.
struct QuietCase {
    const char* before; // set first, by the user
    const char* chosen;
    // Buttons that must be on at the end. Their rivals need no entry, since a group holds one
    // choice at a time.
    std::vector<const char*> set; // what is set afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QuietCase. Without it a failing case is printed as raw bytes.
void PrintTo(const QuietCase& c, std::ostream* os) {
    *os << c.before << " then " << c.chosen;
}

// Housing already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class QuietChoices : public Housing, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietChoices, ChangeNothingElse) {
    click(GetParam().before);
    click(GetParam().chosen);
    for (const char* name : GetParam().set)
        EXPECT_TRUE(opt(name)) << name;
    // Covers both clicks, so the preparing one must be quiet too.
    EXPECT_TRUE(messages().empty());
}

// The cases circle the rule without setting it off: each side chosen while the other is declined,
// a button clicked twice, either side declined under a double wall, and a choice in an unrelated
// group.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuietChoices,
    ::testing::Values(QuietCase{"optDoubleWallNo", "optInsulation", {"optInsulation", "optDoubleWallNo"}},
                      QuietCase{"optInsulationNo", "optDoubleWall", {"optDoubleWall", "optInsulationNo"}},
                      QuietCase{"optInsulation", "optInsulation", {"optInsulation", "optDoubleWallNo"}},
                      QuietCase{"optDoubleWall", "optDoubleWall", {"optDoubleWall", "optInsulationNo"}},
                      QuietCase{"optDoubleWall", "optDoubleWallNo", {"optDoubleWallNo", "optInsulationNo"}},
                      QuietCase{"optDoubleWall", "optInsulationNo", {"optDoubleWall", "optInsulationNo"}},
                      QuietCase{"optInsulation", "optCurb", {"optInsulation", "optCurb"}}));

TEST_F(Housing, InsulationAfterTheDoubleWallIsGoneIsKept) {
    // The rule goes by what is set at the moment of the click, not by what was chosen earlier, so
    // a double wall since declined no longer blocks insulation.
    click("optDoubleWall");
    click("optDoubleWallNo");
    click("optInsulation");
    EXPECT_TRUE(opt("optInsulation"));
    EXPECT_TRUE(messages().empty());
}

// The selection-file reader sets the insulation line before the double-wall line.
TEST_F(Housing, TheProgramSettingInsulationOverADoubleWallGetsTheSameAnswer) {
    // Same order as the refused user clicks, now through setValue: message and fallback must not
    // depend on a mouse click.
    setByProgram("optDoubleWall");
    setByProgram("optInsulation");
    EXPECT_EQ(messages(), std::vector<std::string>{InsulationIncluded});
    EXPECT_TRUE(opt("optInsulationNo"));
    EXPECT_TRUE(opt("optDoubleWall"));
}

TEST_F(Housing, TheProgramSettingTheDoubleWallDropsTheInsulation) {
    setByProgram("optInsulation");
    setByProgram("optDoubleWall");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(opt("optInsulationNo"));
    EXPECT_TRUE(opt("optDoubleWall"));
}

TEST_F(Housing, ClearingFromCodeRunsNoRule) {
    click("optDoubleWall");
    // Sets the button to false directly instead of choosing optDoubleWallNo. The insulation set
    // next must then find no double wall in its way.
    f().option("optDoubleWall").setValue(false);
    setByProgram("optInsulation");
    EXPECT_TRUE(opt("optInsulation"));
    EXPECT_TRUE(messages().empty());
}

// The window takes the focus itself only when none of its controls can; the double-wall caution then
// turns black. With its option buttons enabled, as they always are in use, the caution keeps its grey.
TEST_F(Housing, TheCautionTurnsBlackOnlyWhenTheWindowItselfTakesTheFocus) {
    // First half: showing the screen makes it the active form, yet the caution stays grey, so
    // activation alone is not enough.
    showHere();
    EXPECT_EQ(p.forms.active(), &f());
    EXPECT_EQ(f().label("Label4").foreColor(), test::DarkGrey);

    // Another form is shown first, so that userActivate is a real return to this window. Both
    // frames must be disabled before that return, or a control inside them could still take the
    // focus.
    act([&] {
        p.form("frmMain").show();
        for (const char* reachable : {"fraMainHousing", "fraButtons"})
            f().control(reachable).setEnabled(false);
        f().userActivate();
    });
    EXPECT_EQ(f().label("Label4").foreColor(), RGB(0, 0, 0));
}

// --- lifetime ---

TEST_F(Housing, ANewSelectionBringsTheScreenBackAsDesigned) {
    // Two groups are moved off their defaults, so a reset that reached just one of them would
    // show.
    click("optDoubleWall");
    click("optLegs96");
    act([&] { NewSelection(p); });
    EXPECT_TRUE(opt("optDoubleWallNo"));
    EXPECT_TRUE(opt("optStandNo"));
}

// --- look ---

TEST_F(Housing, LoadColoursAndLaysOutTheScreen) {
    const Control& panel = f().control("fraMainHousing");
    EXPECT_EQ(panel.backColor(), test::Grey);
    EXPECT_EQ((std::vector<int>{panel.left(), panel.top(), panel.width(), panel.height()}),
              (std::vector<int>{0, 840, 8296, 6301}));
    EXPECT_EQ(f().control("fraMenu").backColor(), test::Grey);
    // The shape starts above its container's top edge and ends at -135 + 195 = 60.
    EXPECT_EQ(f().control("shpWhere", 1).top(), -135);
    EXPECT_EQ(f().control("shpWhere", 1).height(), 195);
}

TEST_F(Housing, GroupsStandWhereTheyBelong) {
    struct Place {
        const char* name;
        // The index picks an element of a control array; Frame6 is looked up with -1, where the
        // fraOptH frames give their element number.
        int index, left, top, width, height;
        const char* heading;
    };
    // Row order matters, because row i is also checked against lblHeading(i). The double wall
    // frame is fraOptH 13 but stands in row 2, so its heading is lblHeading 2.
    const Place places[] = {
        {"fraOptH", 0, 120, 30, 3840, 900, "Curb:"},
        {"fraOptH", 7, 135, 945, 3855, 945, "Insulation:"},
        {"fraOptH", 13, 135, 1875, 3825, 1110, "Double Wall Cabinet:"},
        {"Frame6", -1, 135, 2955, 3810, 780, "Extended Grease Lines:"},
        {"fraOptH", 3, 120, 3735, 3825, 1305, "Suspension Frame:"},
        {"fraOptH", 1, 120, 5040, 3825, 1410, "Service Platform:"},
        {"fraOptH", 8, 4020, 30, 4380, 6750, "Legs and Stands:"},
    };
    for (int i = 0; i < static_cast<int>(std::size(places)); ++i) {
        const Place& g = places[i];
        const Control& c = f().control(g.name, g.index);
        EXPECT_EQ(c.container(), &f().control("fraMainHousing")) << g.heading;
        EXPECT_EQ((std::vector<int>{c.left(), c.top(), c.width(), c.height()}),
                  (std::vector<int>{g.left, g.top, g.width, g.height}))
            << g.heading;
        EXPECT_EQ(f().label("lblHeading", i).caption(), g.heading);
        // The heading must be a child of the frame it names, not merely placed over it.
        EXPECT_EQ(f().label("lblHeading", i).container(), &c);
    }
}

TEST_F(Housing, EveryControlShowsClearOfTheOthers) {
    expectLaidOut(f().control("fraMainHousing"));
}

// --- the screen's copy of the frame ---

TEST_F(Housing, ItsFrameKeepsToTheDirectFiredLine) {
    expectDirectFiredFrame();
    // The blank at the start is part of the expected caption.
    EXPECT_EQ(f().caption(), " Direct-Fired Housing");
}

} // namespace
} // namespace tolvern
