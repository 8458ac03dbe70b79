// The navigator: where the next screen stands, the clamps at the ends of the lines, the main window's
// toolbar states, which screens each number shows and hides, and the Choice of Units chain.
#include "shell/ShowScreen.h"

#include "NavigationFixture.h"
#include "shell/modCompact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvern {
namespace {

using test::nav::Navigation;
using Strings = std::vector<std::string>;

bool Has(const Strings& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ShowScreen, FirstCallCreatesEveryScreenAndShowsTheMainMenuAtTheDefaultPlace) {
    Navigation n;
    n.show(0);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    Form& main = n.form("frmMain");
    // No screen is visible yet whose place could be taken over, so the main window stands at the
    // default 1440, 1440.
    EXPECT_EQ(main.left(), 1440);
    EXPECT_EQ(main.top(), 1440);
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_EQ(main.label("lblpage").caption(), "Menu");
    // The marker stands 120 to the right of the left edge of the button for the current screen;
    // the same offset returns in the later marker checks.
    EXPECT_EQ(main.control("shpWhere", 0).left(), main.control("cmdM", 0).left() + 120);
    for (const char* name : {"frmConfiguration", "frmAirflow", "frmSpecials", "frmAT", "frmVeskHousing"})
        EXPECT_TRUE(n.p.forms.isLoaded(name)) << name;
    // On the main menu only the menu, web-address and exit buttons can be used.
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(main.button("cmdM", i).enabled(), i == 0 || i >= 11) << "cmdM(" << i << ")";
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// Back and Forward past the ends of a line, pressed on the window of the screen shown.
struct EndCase {
    int from;
    int button;
    int screenNo;
    const char* window;
    const char* caption;
};
// Forward on the last screen of a line keeps its number: 8 would become 9 but stays 8. Back from
// the first screen goes to the main menu as 0, so 30 does not become 29. The Vesk line differs: 71
// goes to 70, which shows the main menu under its own number.
const EndCase EndCases[] = {
    {8, 2, 8, "frmShipping", " Direct-Fired Complete Order Information"},
    {37, 2, 37, "frmShipping", " Indirect-Fired Complete Order Information"},
    {55, 2, 55, "frmShipping", " Air-Turnover Complete Order Information"},
    {78, 2, 78, "frmShipping", " Series Vesk Complete Order Information"},
    {1, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {30, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {50, 1, 0, "frmMain", " Tolvern Engineering LLC Pricing Program"},
    {71, 1, 70, "frmMain", " Tolvern Engineering LLC Pricing Program"},
};

TEST(ShowScreen, BackAndForwardStopAtTheEndsOfEachLine) {
    for (const EndCase& c : EndCases) {
        Navigation n;
        n.show(0);
        n.show(c.from);
        const std::string from = n.visibleScreens().front();
        n.press(from, c.button);
        EXPECT_EQ(n.p.ScreenNo, c.screenNo) << "from " << c.from;
        EXPECT_EQ(n.visibleScreens(), Strings{c.window}) << "from " << c.from;
        EXPECT_EQ(n.caption(c.window), c.caption) << "from " << c.from;
    }
}

TEST(ShowScreen, MainMenuAsSeventyKeepsTheToolbarAndBackLeavesSixtyNine) {
    Navigation n;
    n.show(0);
    n.show(71);
    n.press("frmVeskConfiguration", 1);
    ASSERT_EQ(n.p.ScreenNo, 70);
    Form& main = n.form("frmMain");
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(main.button("cmdM", i).enabled()) << i;

    // Back from 70 still counts down. The main menu stays in view, but as 69 its buttons 3 and 5
    // are disabled, and Forward to 70 enables button 3 again.
    n.press("frmMain", 1);
    EXPECT_EQ(n.p.ScreenNo, 69);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_FALSE(main.button("cmdM", 3).enabled());
    EXPECT_FALSE(main.button("cmdM", 5).enabled());

    n.press("frmMain", 2);
    EXPECT_EQ(n.p.ScreenNo, 70);
    EXPECT_TRUE(main.button("cmdM", 3).enabled());
}

TEST(ShowScreen, ANumberWithoutAScreenChangesNothing) {
    Navigation n;
    n.show(0);
    n.show(2);
    // ShowScreen does not put the number back: ScreenNo stays 20 while the window of screen 2
    // remains, so number and window can disagree.
    n.show(20);
    EXPECT_EQ(n.p.ScreenNo, 20);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmDFEngineering"});
}

TEST(ShowScreen, TheNextScreenTakesThePlaceOfTheVisibleOne) {
    Navigation n;
    n.show(0);
    n.form("frmMain").move(2000, 3000);
    n.show(1);
    Form& arrangement = n.form("frmConfiguration");
    EXPECT_EQ(arrangement.left(), 2000);
    EXPECT_EQ(arrangement.top(), 3000);
    EXPECT_EQ(arrangement.height(), 7700);
    EXPECT_EQ(arrangement.caption(), " Direct-Fired Arrangement");
    // Worked out from the main window's toolbar and expected on the arrangement window, so both
    // toolbars must have button 3 in the same place. Screen 1 belongs to button 3, and both
    // markers move.
    const int marker = n.form("frmMain").control("cmdM", 3).left() + 120;
    EXPECT_EQ(arrangement.control("shpWhere", 0).left(), marker);
    EXPECT_EQ(arrangement.control("shpWhere", 1).left(), marker);
}

TEST(ShowScreen, WithTwoScreensVisibleTheOneLaterInTheListGivesThePlace) {
    Navigation n;
    n.show(0);
    n.show(32); // an indirect-fired screen left open beside ...
    n.form("frmIDAirflow").move(500, 600);
    n.form("frmAirflow").move(100, 200);
    // Shown last but earlier in the list. The place taken is 500, 600 and not 100, 200, so the
    // order in the list counts, not the order of showing.
    n.form("frmAirflow").show(); // ... a direct-fired one earlier in the list
    n.show(4);
    EXPECT_EQ(n.form("frmControls").left(), 500);
    EXPECT_EQ(n.form("frmControls").top(), 600);
}

TEST(ShowScreen, AScreenHidesItsOwnLineAndTheSharedScreensOnly) {
    Navigation n;
    n.show(0);
    n.show(33); // an indirect-fired screen
    n.show(2);  // then the direct-fired engineering screen, with the focus in its airflow box
    Strings visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmIDControls"));
    EXPECT_TRUE(Has(visible, "frmDFEngineering"));
    EXPECT_EQ(visible.size(), 2u);
    EXPECT_TRUE(n.form("frmDFEngineering").control("txtCFM").hasFocus());

    n.show(30); // the indirect-fired arrangement also hides the DF airflow, controls and housing screens
    // Opened by hand, because nothing has shown it so far; the second call with the same number
    // must hide it, while the engineering screen is left open.
    n.form("frmAirflow").show();
    n.show(30);
    visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmIDConfiguration"));
    EXPECT_TRUE(Has(visible, "frmDFEngineering"));
    EXPECT_FALSE(Has(visible, "frmAirflow"));
    EXPECT_FALSE(Has(visible, "frmIDControls"));

    n.show(0); // the main menu hides every screen of every line
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
}

TEST(ShowScreen, AirTurnoverScreensAreFramesOfOneWindow) {
    Navigation n;
    n.show(0);
    // Disabled by hand first, so that the later check proves the button is enabled by showing the
    // screen.
    n.form("frmAT").button("cmdM", 7).setEnabled(false);
    n.show(51);
    Form& at = n.form("frmAT");
    EXPECT_EQ(n.visibleScreens(), Strings{"frmAT"});
    EXPECT_EQ(at.caption(), " Air-Turnover Control Options");
    // Screens of this line are brought to the front inside the same window; the last child without
    // a container is the frontmost. Screen 51 is marked at button 6.
    EXPECT_EQ(at.children(nullptr).back()->name(), "fraATcontrols");
    EXPECT_EQ(at.control("shpWhere", 0).left(), at.control("cmdM", 6).left() + 120);
    EXPECT_TRUE(at.button("cmdM", 7).enabled());
    EXPECT_FALSE(n.form("frmMain").button("cmdM", 3).enabled());
    EXPECT_FALSE(n.form("frmMain").button("cmdM", 5).enabled());
    EXPECT_TRUE(n.form("frmMain").button("cmdM", 4).enabled());

    n.show(53);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmSpecials"});
    EXPECT_EQ(n.caption("frmSpecials"), " Air-Turnover Supplemental Items");
}

TEST(ShowScreen, EveryScreenButTheMainMenuAndCompleteOrderClearsTheColumnChoice) {
    Navigation n;
    n.show(0);
    OptionButton& column4 = n.form("frmMain").option("optSelect", 4);
    column4.setValue(true);
    n.show(8);
    EXPECT_TRUE(column4.value());
    n.show(0);
    EXPECT_TRUE(column4.value());
    n.show(6);
    EXPECT_FALSE(column4.value());
}

// The Choice of Units chain over the test line.
TEST(ShowScreen, ChoiceOfUnitsRunsTheLineAndShowsTheCompactedCandidates) {
    Navigation n;
    n.show(0);
    n.show(6);
    // Forward from 6 reaches 7, and that number starts the chain: the line checks, selects,
    // prices, totals and fills the grid, in this order. The good candidate in slot 3 has moved to
    // slot 1 before pricing.
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, (Strings{"check", "select", "price", "total", "fillGrid"}));
    EXPECT_EQ(n.df.slot1AtPricing, "M3"); // pricing sees the candidates moved to the front
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    Form& main = n.form("frmMain");
    EXPECT_EQ(main.caption(), " Direct-Fired Choice of Units");
    EXPECT_EQ(main.label("lblpage").caption(), "Select");
    EXPECT_EQ(main.height(), 7700);
    EXPECT_EQ(main.control("shpWhere", 0).left(), main.control("cmdM", 9).left() + 120);
    EXPECT_TRUE(main.control("txtQty").hasFocus());
    EXPECT_FALSE(main.control("cboLargerHP").visible());
    EXPECT_FALSE(main.control("lblShipMisc", 5).visible());
    EXPECT_EQ(n.p.GoodModelCount, 3);
    EXPECT_TRUE(n.t.takeMessages().empty());
}

TEST(ShowScreen, LargerMotorListShowsEmptiedOnIndirectFiredAndAirTurnover) {
    Navigation n;
    n.show(0);
    ComboBox& list = n.form("frmMain").combo("cboLargerHP");
    // Something must be in the list beforehand, otherwise an empty list afterwards would prove
    // nothing.
    list.addItem("7.5");
    n.show(36);
    EXPECT_TRUE(list.visible());
    EXPECT_TRUE(n.form("frmMain").control("lblShipMisc", 5).visible());
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(n.caption("frmMain"), " Indirect-Fired Choice of Units");
}

TEST(ShowScreen, AFailedCheckLeavesThePreviousScreenAndTheChoiceOfUnitsNumber) {
    Navigation n;
    n.df.checkPasses = false;
    n.show(0);
    n.show(6);
    n.press("frmSpecials", 2);
    // A failed check ends the chain after its first call. The number has already become 7 while
    // the supplemental-items window is still the one shown.
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, Strings{"check"});
    EXPECT_EQ(n.visibleScreens(), Strings{"frmSpecials"});
    // Back and Forward count from the Choice of Units number.
    n.press("frmSpecials", 1);
    EXPECT_EQ(n.p.ScreenNo, 6);
    // The Back press left 6, so the number is set to 7 again to try Forward from the same state.
    // It gives 8, not another try at 7.
    n.p.ScreenNo = 7;
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 8);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmShipping"});
}

TEST(ShowScreen, NoCandidateShowsTheMessageAndTheEliminatedModels) {
    Navigation n;
    // With no good slot the chain stops after the selection; pricing and the grid are not reached.
    n.df.good = {};
    n.show(0);
    n.show(6);
    n.press("frmSpecials", 2);
    EXPECT_EQ(n.p.ScreenNo, 7);
    EXPECT_EQ(n.df.calls, (Strings{"check", "select"}));
    ASSERT_EQ(n.t.messages.shown.size(), 1u);
    const Message& m = n.t.messages.shown[0].message;
    EXPECT_EQ(m.text, "No Tolvern Models have met your Criteria. Please contact Tolvern Engineering LLC at (555) "
                      "555-0100 for a customized selection.");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "Tolvern Message");
    const Strings visible = n.visibleScreens();
    EXPECT_TRUE(Has(visible, "frmSpecials"));
    EXPECT_TRUE(Has(visible, "frmElimination"));
    EXPECT_EQ(visible.size(), 2u);
    const std::string list = n.form("frmElimination").textBox("txtElimination").text();
    // The space after the number keeps M1 from being found inside M10.
    EXPECT_NE(list.find("Model M1 eliminated."), std::string::npos);
    EXPECT_NE(list.find("Model M10 eliminated."), std::string::npos);
}

TEST(ShowScreen, EachSelectionListsOnlyItsOwnEliminations) {
    Navigation n;
    n.show(0);
    n.df.candidates = 2; // the first selection strikes out model 1 ...
    n.df.good = {2};
    n.show(7);
    n.df.candidates = 4; // ... the second models 1, 3 and 4
    n.df.good = {2};
    n.show(7);
    // The third selection has five candidates of which four are good, so model 5 is the one struck
    // out. The text is compared whole, so a line left from the first two selections would fail.
    n.df.candidates = 5;
    n.df.good = {1, 2, 3, 4};
    n.show(7);
    EXPECT_EQ(n.form("frmElimination").textBox("txtElimination").text(), " \r\nModel M5 eliminated.\r\n\r\n");
}

TEST(ShowScreen, AnAirTurnoverCandidateInSlotFifteenPasses) {
    Navigation n;
    // This line searches twenty slots, so a single good candidate in 15 is found and moved to slot
    // 1, leaving slot 2 empty. A direct-fired selection with the same slot stops at ten and ends
    // in a message.
    n.at.candidates = 20;
    n.at.good = {15};
    n.show(0);
    n.show(54);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    EXPECT_EQ(n.p.ModelData[1][1], Variant("M15"));
    EXPECT_TRUE(n.p.ModelData[2][1].isEmpty());
    EXPECT_EQ(n.p.GoodModelCount, 1);
    // On a line with ten columns the same candidate is not seen.
    n.df.candidates = 20;
    n.df.good = {15};
    n.show(7);
    EXPECT_EQ(n.t.takeMessages().size(), 1u);
}

// The only candidate in the last slot a line searches still reaches Choice of Units.
TEST(ShowScreen, TheOnlyCandidateInTheLastSlotPasses) {
    struct Case {
        int screenNo;
        // A pointer to member, because the table is built before the Navigation whose line it
        // selects. Applied to each new n, it reaches that program's own line.
        test::nav::TestLine Navigation::*line;
        int slot;
    };
    // The slot is the end of the line's search: 20 for air turnover, 10 for the other three. A
    // search that stopped one short would miss the candidate and show the message.
    const Case cases[] = {
        {7, &Navigation::df, 10},
        {36, &Navigation::id, 10},
        {54, &Navigation::at, 20},
        {77, &Navigation::vesk, 10},
    };
    for (const Case& c : cases) {
        Navigation n;
        (n.*c.line).candidates = c.slot;
        (n.*c.line).good = {c.slot};
        n.show(0);
        n.show(c.screenNo);
        EXPECT_TRUE(n.t.takeMessages().empty()) << c.screenNo;
        EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"}) << c.screenNo;
        EXPECT_EQ(n.p.ModelData[1][1], Variant("M" + std::to_string(c.slot))) << c.screenNo;
    }
}

// The column an opened file saved is checked again: the tenth, the last of the grid, as any other.
TEST(ShowScreen, TheSavedColumnIsCheckedAgainAndKept) {
    struct Case {
        int saved;
        std::set<int> good;
    };
    // The saved number counts columns of the compacted grid, not slots: good slots 3, 5 and 9 fill
    // columns 1 to 3, so 3 is valid as the last of them. The second case fills ten columns and
    // saves the tenth.
    for (const Case& c : {Case{3, {3, 5, 9}}, Case{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        Navigation n;
        n.df.good = c.good;
        n.show(0);
        n.p.SavedModelSlot = c.saved;
        n.show(7);
        Form& main = n.form("frmMain");
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(main.option("optSelect", k).value(), k == c.saved) << k;
        EXPECT_EQ(n.p.SavedModelSlot, c.saved);
    }
}

// The tenth column checked is unchecked as any other when the user leaves for an option screen (a save
// made there holds no column), and NEW SELECTION leaves its button hidden and unchecked, with no saved
// column.
TEST(ShowScreen, TheTenthColumnIsUncheckedOnLeavingAndAfterANewSelection) {
    Navigation n;
    n.df.good = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    n.show(0);
    n.show(7);
    // A pointer and not a reference, because it is fetched again after NEW SELECTION, when the
    // window may be another object.
    Form* main = &n.form("frmMain");
    n.p.userAction([&] { main->option("optSelect", 10).setValue(true); });
    n.press("frmMain", 1);
    EXPECT_EQ(n.p.ScreenNo, 6);
    EXPECT_FALSE(main->option("optSelect", 10).value());
    EXPECT_EQ(CheckedSlot(n.p), 0);

    n.press("frmSpecials", 2);
    n.p.userAction([&] { main->option("optSelect", 10).setValue(true); });
    n.p.SavedModelSlot = 10;
    n.item("frmMain", "lblMenuNewSelection");
    main = &n.form("frmMain");
    EXPECT_FALSE(main->option("optSelect", 10).visible());
    EXPECT_FALSE(main->option("optSelect", 10).value());
    EXPECT_EQ(n.p.SavedModelSlot, 0);
}

TEST(ShowScreen, ASavedColumnOutsideTheCandidatesChecksNone) {
    // One past the three candidates, one past the ten columns, and below the first: each must be
    // ignored without a message.
    for (int saved : {4, 11, -1}) {
        Navigation n;
        n.show(0);
        n.p.SavedModelSlot = saved; // three candidates
        n.show(7);
        for (int k = 1; k <= 10; ++k)
            EXPECT_FALSE(n.form("frmMain").option("optSelect", k).value()) << saved;
        EXPECT_TRUE(n.t.takeMessages().empty());
    }
}

TEST(ShowScreen, AScreenOrLineThisBuildDoesNotHaveShowsNothing) {
    // A plain test program instead of Navigation, with a single form registered, so screen 36
    // finds neither its window nor its line. ShowScreen then keeps the number and does not even
    // create the registered form.
    test::TestProgram t(false);
    Program& p = t.p();
    p.forms.registerForm("frmElimination", [] { return std::make_unique<frmElimination>(); });
    p.userAction([&] {
        p.ScreenNo = 36;
        ShowScreen(p);
    });
    EXPECT_EQ(p.ScreenNo, 36);
    EXPECT_TRUE(p.forms.loaded().empty());
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern
