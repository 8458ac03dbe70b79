// The indirect-fired Controls screen: its three pages and the page switch, its design values, the
// exhaust-fan interlocks and the free sequence of operations, driven as a user would and as the
// selection-file reader sets the buttons, its layout and its copy of the screen frame.
#include "lines/id/frmIDControls.h"

#include "shell/NewSelection.h"
#include "support/OptionScreenTest.h"

#include <ostream>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

// The order is that of the tabs: tab numbers start at 1, so tab n shows Pages[n - 1].
const char* const Pages[] = {"fraRemotePanels", "fraMainControl", "fraSOO"};
const char* const Remotes[] = {"optRP81bo", "optRP81SL", "optRP85RS", "optRP85mod", "optRPno"};
const char* const Setbacks[] = {"optSetbackSwitch", "optSetbackSkip", "optSetback7day", "optSetbackNo"};
// Every yes/no pair: yes, no.
const std::pair<const char*, const char*> YesNos[] = {
    {"optYesExhaustFan1A", "optNoExhaustFan1A"},
    {"optYesExhaustFan1B", "optNoExhaustFan1B"},
    {"optYesBurnTherm", "optNoBurnTherm"},
    {"optYesPhotoSL", "optNoPhotoSL"},
    {"optYesPhotoMtd", "optNoPhotoMtd"},
    {"optYesRoomOverrideTherm", "optNoRoomOverrideTherm"},
    {"optYesUnitToggle", "optNoUnitToggle"},
    {"optYesLowLimit", "optNoLowLimit"},
    {"optYesPostPurge", "optNoPostPurge"},
    {"optYesPrePurge", "optNoPrePurge"},
    {"optYesClogSwitch", "optNoClogSwitch"},
    {"optYesAlarm", "optNoAlarm"},
    {"optYesUL", "optNoUL"},
    {"optYesMixBoxEcon", "optNoMixBoxEcon"},
    {"OptYesMagnahelicSL", "OptNoMagnahelicSL"},
    {"optYesMagnahelicInstalled", "optNoMagnehelicInstalled"},
    {"OptYesReceptacleBO", "OptNoReceptacleBO"},
    {"OptYesReceptacleWU", "OptNoReceptacleWU"},
    {"OptYesSmokeDetector", "OptNoSmokeDetector"},
    {"OptYesCODetector", "OptNoCODetector"},
    {"optYesCO2", "optNoCO2"},
};

class IDControls : public test::OptionScreenTest {
protected:
    IDControls() : OptionScreenTest("frmIDControls", 33) {}
    TabStrip& strip() { return f().tabStrip("tsControls"); }
    void showTab(int i) {
        act([&] { strip().userSelectTab(i); });
    }
    TextBox& sooText() { return f().textBox("txtSOOText"); }
    // The selection-file reader setting a button.
    void setByProgram(const char* name) {
        // This sets the value directly instead of clicking, so the screen's rules must answer to
        // the change of value and not just to the user's click.
        act([&] { f().option(name).setValue(true); });
    }
};

// --- design values and pages ---

TEST_F(IDControls, StartsOnTheRemotesPageWithEveryOptionDeclined) {
    EXPECT_EQ(strip().tabs(), (Strings{"Remotes", "Misc Control Options", "Seq. of Operations"}));
    EXPECT_EQ(strip().selectedTab(), 1);
    for (const char* page : Pages) {
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses.
        const bool first = page == std::string("fraRemotePanels");
        EXPECT_EQ(f().control(page).visible(), first) << page;
        EXPECT_EQ(f().control(page).enabled(), first) << page;
    }
    for (const char* name : Remotes)
        EXPECT_EQ(opt(name), name == std::string("optRPno")) << name;
    for (const char* name : Setbacks)
        EXPECT_EQ(opt(name), name == std::string("optSetbackNo")) << name;
    for (const auto& [yes, no] : YesNos) {
        EXPECT_FALSE(opt(yes)) << yes;
        EXPECT_TRUE(opt(no)) << no;
    }
    EXPECT_TRUE(opt("optSOOStandard"));
    EXPECT_EQ(sooText().text(), "");
    EXPECT_FALSE(sooText().enabled());
    // The doubled ampersand belongs to the stored caption; in Windows captions a single one marks
    // the access key, and two show as one.
    EXPECT_EQ(f().option("optYesLowLimit").caption(), " Low Limit Control w/ Thermostat, Timer && Relay ");
    EXPECT_EQ(f().option("optRP81SL").caption(),
              "8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)");
}

// Every page covers the strip's client area; each tab shows its own.
TEST_F(IDControls, EachTabShowsItsOwnPage) {
    const TabStrip& s = strip();
    for (const char* page : Pages) {
        const Control& c = f().control(page);
        EXPECT_EQ((std::vector<int>{c.left(), c.top(), c.width(), c.height()}),
                  (std::vector<int>{s.clientLeft(), s.clientTop(), s.clientWidth(), s.clientHeight()}))
            << page;
    }
    // The walk goes forward, back to the first page and then straight to the last, so pages are
    // both left and entered again.
    for (int tab : {2, 3, 1, 3}) {
        showTab(tab);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f().control(Pages[i]).visible(), i + 1 == tab) << tab << " " << Pages[i];
            // The remotes page is only ever hidden.
            EXPECT_EQ(f().control(Pages[i]).enabled(), i == 0 || i + 1 == tab) << tab << " " << Pages[i];
        }
    }
}

// Choices are made on two pages and read back after both have been hidden, so switching pages must
// change nothing but what is shown and enabled.
TEST_F(IDControls, AHiddenPageKeepsItsChoices) {
    click("optRP85mod");
    showTab(2);
    click("optSetback7day");
    click("optYesUL");
    showTab(3);
    showTab(1);
    EXPECT_TRUE(opt("optRP85mod"));
    EXPECT_TRUE(opt("optSetback7day"));
    EXPECT_TRUE(opt("optYesUL"));
}

TEST_F(IDControls, EveryPairIsAChoiceOfItsOwnAndOnlyTheInterlocksAreLinked) {
    showTab(2);
    // The second exhaust interlock is left out because clicking its Yes would turn the first one
    // back to No and spoil the expectation for that pair.
    for (const auto& [yes, no] : YesNos)
        if (std::string_view(yes) != "optYesExhaustFan1B") click(yes);
    for (const auto& [yes, no] : YesNos) {
        // For this one pair the expectation is turned round: its No stays set while the other
        // twenty pairs stand at Yes.
        const bool exhaust1B = std::string_view(yes) == "optYesExhaustFan1B";
        EXPECT_EQ(opt(yes), !exhaust1B) << yes;
        EXPECT_EQ(opt(no), exhaust1B) << no;
    }
    // The setback and remote panel groups were not touched, so twenty clicks on Yes buttons must
    // leave their design choices in place.
    EXPECT_TRUE(opt("optSetbackNo"));
    EXPECT_TRUE(opt("optRPno"));
}

// --- interlock rule ---

struct InterlockCase {
    // Null means that nothing is clicked first and the case starts from the design values, where
    // both interlocks are No.
    const char* before;
    const char* chosen;
    // Null means that both interlocks end at No.
    const char* yesAfter; // the one interlock left Yes
};
std::ostream& operator<<(std::ostream& os, const InterlockCase& c) {
    return os << c.chosen << " after " << c.before;
}

// The parameter pairs a case with a flag for the route: false clicks the button, true sets it as
// the selection-file reader does. Both routes must end in the same state.
class IDInterlockRule : public IDControls, public ::testing::WithParamInterface<std::tuple<InterlockCase, bool>> {};

TEST_P(IDInterlockRule, TheTwoExhaustInterlocksAreNeverBothYes) {
    const auto& [c, byProgram] = GetParam();
    showTab(2);
    // The starting state is always reached by a click; the route under test applies only to the
    // chosen button.
    if (c.before) click(c.before);
    if (byProgram)
        setByProgram(c.chosen);
    else
        click(c.chosen);
    // The null test comes first, since a string comparison with a null pointer is undefined. With
    // yesAfter naming 1B, the first turn expects false and the second true.
    for (const char* yes : {"optYesExhaustFan1A", "optYesExhaustFan1B"})
        EXPECT_EQ(opt(yes), c.yesAfter && std::string_view(yes) == c.yesAfter) << yes;
    // Yes and No of a pair must differ, so an interlock that is switched off by the other one must
    // also get its No set, not merely lose its Yes.
    EXPECT_NE(opt("optNoExhaustFan1A"), opt("optYesExhaustFan1A"));
    EXPECT_NE(opt("optNoExhaustFan1B"), opt("optYesExhaustFan1B"));
}

// Five cases by two routes give ten runs. In the first two, a Yes takes over from the other Yes;
// the last shows that a No on one interlock leaves the other's Yes alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, IDInterlockRule,
    ::testing::Combine(
        ::testing::Values(InterlockCase{"optYesExhaustFan1B", "optYesExhaustFan1A", "optYesExhaustFan1A"},
                          InterlockCase{"optYesExhaustFan1A", "optYesExhaustFan1B", "optYesExhaustFan1B"},
                          InterlockCase{nullptr, "optYesExhaustFan1A", "optYesExhaustFan1A"},
                          InterlockCase{"optYesExhaustFan1A", "optNoExhaustFan1A", nullptr},
                          InterlockCase{"optYesExhaustFan1B", "optNoExhaustFan1A", "optYesExhaustFan1B"}),
        ::testing::Bool()));

// --- sequence of operations ---

TEST_F(IDControls, TheFreeSequenceIsOpenOnlyForOther) {
    showTab(3);
    click("optSOOOther");
    EXPECT_TRUE(sooText().enabled());
    sooText().userType("Fan runs 10 minutes\nafter the burner");
    click("optSOOStandard");
    EXPECT_EQ(sooText().text(), "");
    EXPECT_FALSE(sooText().enabled());
    // Choosing Other again opens an empty box: the typed text was dropped by Standard, not kept
    // aside.
    click("optSOOOther");
    EXPECT_TRUE(sooText().enabled());
    EXPECT_EQ(sooText().text(), "");
}

// The selection-file reader sets Other and then fills the text, which the open box takes.
TEST_F(IDControls, TheReaderSetsOtherThenItsText) {
    act([&] {
        // The button comes before the text, as choosing Other is what opens the box.
        f().option("optSOOOther").setValue(true);
        sooText().setText("Custom\r\nsequence");
    });
    EXPECT_TRUE(sooText().enabled());
    EXPECT_EQ(sooText().text(), "Custom\r\nsequence");
    // Set by the program, Standard empties and closes the box just as a click does.
    setByProgram("optSOOStandard");
    EXPECT_EQ(sooText().text(), "");
    EXPECT_FALSE(sooText().enabled());
}

// --- lifetime ---

TEST_F(IDControls, ANewSelectionBringsTheScreenBackAsDesigned) {
    click("optRP81bo");
    showTab(3);
    click("optSOOOther");
    sooText().userType("custom");
    // The third page is showing and its box is open with text in it, so the reset has to bring
    // back the tab, the page shown and the box's closed state as well as the buttons.
    act([&] { NewSelection(p); });
    EXPECT_TRUE(opt("optRPno"));
    EXPECT_TRUE(opt("optSOOStandard"));
    EXPECT_EQ(sooText().text(), "");
    EXPECT_FALSE(sooText().enabled());
    EXPECT_EQ(strip().selectedTab(), 1);
    EXPECT_TRUE(f().control("fraRemotePanels").visible());
    EXPECT_FALSE(f().control("fraSOO").visible());
}

// --- look ---

TEST_F(IDControls, LoadColoursAndLaysOutTheScreen) {
    EXPECT_EQ(f().control("fraMainControl").backColor(), test::Grey);
    EXPECT_EQ(f().control("fraOptYesNoList").backColor(), test::Grey);
    EXPECT_EQ(f().control("fraMenu").backColor(), test::Grey);
    EXPECT_EQ(f().control("fraV", 6).width(), 160);
    EXPECT_EQ(f().control("fraT", 0).height(), 180);
}

TEST_F(IDControls, EveryPageShowsClearOfTheOthers) {
    for (int tab = 1; tab <= 3; ++tab) {
        // Only the selected tab's page is visible, so each page is brought up before its layout is
        // checked.
        showTab(tab);
        expectLaidOut(f().control(Pages[tab - 1]));
    }
}

// --- the screen's copy of the frame ---

TEST_F(IDControls, ItsFrameKeepsToTheIndirectFiredLine) {
    // The 30 is the first screen number of the line, not the number of this screen, which is 33.
    expectLineFrame("ID", 30);
    EXPECT_EQ(f().caption(), " Indirect-Fired Controls");
}

TEST_F(IDControls, AJumpClosesTheMenuPanelSoTheScreenShowsWithoutIt) {
    showHere();
    press(0);
    press(7);
    // The same screen is shown again after the jump, so a panel left open by the jump would still
    // be on view here.
    showHere();
    EXPECT_FALSE(f().control("fraMenu").visible());
}

} // namespace
} // namespace tolvern
