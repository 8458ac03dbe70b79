// The direct-fired Arrangement screen: one arrangement always set, the opposite-hand check box on its own,
// and the screen's own copy of the toolbar.
#include "lines/df/frmConfiguration.h"

#include "shell/ShowScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tolvern {
namespace {

// The order carries no meaning. arrangement() scans the whole list, the picture test compares
// against its length, and the parameterised suite makes one instance of each test from each entry,
// so a new arrangement needs only a new name here.
const char* const Arrangements[] = {"optUnitHHL", "OptUnitHBL", "OptUnitHTL", "optUnitVT", "optUnitVTL", "optUnitVTR"};

class Configuration : public ::testing::Test {
protected:
    // t must stay declared before f. Members are initialised in declaration order, and f is a
    // reference to a form that t's program hands out.
    test::TestProgram t;
    Form& f = t.p().form("frmConfiguration");
    // The one arrangement set, "" when none or several are.
    std::string arrangement() {
        // The first set option adds its name and each further one adds a plus sign, so two set
        // options give "optUnitHHL+" and the check below turns that into the empty result. This
        // relies on no option name containing a plus sign.
        std::string set;
        for (const char* name : Arrangements)
            if (f.option(name).value()) set += set.empty() ? name : "+";
        return set.find('+') == std::string::npos ? set : "";
    }
};

TEST_F(Configuration, ANewScreenHasHorizontalDischargeAndStandardControls) {
    EXPECT_EQ(arrangement(), "optUnitHHL");
    EXPECT_EQ(f.check("chkOppHand").value(), 0);
    EXPECT_EQ(f.check("chkOppHand").caption(), "Opposite Hand Controls");
}

TEST_F(Configuration, EveryArrangementShowsItsOwnPicture) {
    // A set drops duplicates, so its final size equals the number of arrangements only if no two
    // share a picture.
    std::set<std::string> pictures;
    for (const char* name : Arrangements) {
        OptionButton& b = f.option(name);
        EXPECT_TRUE(b.graphical) << name;
        EXPECT_EQ(b.caption(), "") << name;
        // picture() is joined to the program's data folder, so the test needs the real picture
        // files there; a missing file or a folder fails.
        EXPECT_TRUE(std::filesystem::is_regular_file(t.p().dataFolder() / b.picture())) << name;
        pictures.insert(b.picture());
    }
    EXPECT_EQ(pictures.size(), std::size(Arrangements));
}

class PickArrangement : public Configuration, public ::testing::WithParamInterface<const char*> {};

TEST_P(PickArrangement, TheUserPressesAPicture) {
    // The box is ticked before the arrangement is picked, so the final check shows that picking
    // leaves it ticked.
    f.check("chkOppHand").userClick();
    f.option(GetParam()).userClick();
    EXPECT_EQ(arrangement(), GetParam());
    EXPECT_EQ(f.check("chkOppHand").value(), 1);
    EXPECT_TRUE(t.takeMessages().empty());
}

// Goes through setValue instead of a click. The box is left untouched here and must still read 0
// afterwards.
TEST_P(PickArrangement, TheProgramSetsOne) {
    f.option(GetParam()).setValue(true);
    EXPECT_EQ(arrangement(), GetParam());
    EXPECT_EQ(f.check("chkOppHand").value(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, PickArrangement, ::testing::ValuesIn(Arrangements));

TEST_F(Configuration, OppositeHandLeavesTheArrangementAlone) {
    // An arrangement other than the design one is picked first; otherwise a box that reset the
    // arrangement would go unnoticed.
    f.option("optUnitVTL").userClick();
    f.check("chkOppHand").userClick();
    EXPECT_EQ(f.check("chkOppHand").value(), 1);
    EXPECT_EQ(arrangement(), "optUnitVTL");
    f.check("chkOppHand").userClick();
    EXPECT_EQ(f.check("chkOppHand").value(), 0);
    EXPECT_EQ(arrangement(), "optUnitVTL");
}

TEST_F(Configuration, ANewSelectionStartsAfresh) {
    // Both values are moved off their design state, so the checks below can tell a real reset from
    // a screen that was never changed.
    f.option("OptUnitHTL").userClick();
    f.check("chkOppHand").setValue(1);
    // Button 0 opens the menu panel that holds the New Selection item, so it has to be pressed
    // before the item is clicked.
    f.button("cmdM", 0).userClick();
    t.p().userAction([&] { f.control("lblMenuNewSelection").userClick(); });
    // The form is asked for again by name, so the checks do not rely on f still being the form in
    // use after the reset.
    Form& again = t.p().form("frmConfiguration");
    EXPECT_TRUE(again.option("optUnitHHL").value());
    EXPECT_FALSE(again.option("OptUnitHTL").value());
    EXPECT_EQ(again.check("chkOppHand").value(), 0);
}

// --- the screen's copy of the toolbar ---

class ConfigurationToolbar : public Configuration {
protected:
    void press(const std::function<void()>& action) { t.p().userAction(action); }
    // The screen as the navigator shows it.
    void showHere() {
        // ShowScreen takes only the program and picks the screen from ScreenNo, so the number must
        // be set first.
        t.p().ScreenNo = 1;
        press([&] { ShowScreen(t.p()); });
    }
    void pressButton(int i) {
        press([&] { f.button("cmdM", i).userClick(); });
    }
    void pressItem(const char* item) {
        // The panel is opened in a user action of its own, so the item is already showing when the
        // second action clicks it.
        pressButton(0);
        press([&] { f.control(item).userClick(); });
    }
};

TEST_F(ConfigurationToolbar, EveryPressPutsTheMenuPanelInItsPlace) {
    showHere();
    for (int i : {0, 11}) {
        // Both frames are pushed far from their places before each press, so the positions checked
        // afterwards must come from that press and not from loading or from the previous round.
        f.control("fraMenu").move(900, 900);
        f.control("fraMisc").move(300, 300);
        pressButton(i);
        EXPECT_EQ(f.control("fraMenu").left(), 0) << i;
        EXPECT_EQ(f.control("fraMenu").top(), 75) << i;
        EXPECT_EQ(f.control("fraMisc").left(), 15) << i;
        EXPECT_EQ(f.control("fraMisc").top(), 0) << i;
    }
    // The web-address button closes the panel that the menu button opened.
    EXPECT_FALSE(f.control("fraMenu").visible());
    // Two buttons were pressed but one thing was opened, so the menu button must open nothing on
    // the desktop.
    EXPECT_EQ(t.desktop.opened.size(), 1u);
}

TEST_F(ConfigurationToolbar, BackShowsTheMainMenuAndForwardTheEngineeringScreen) {
    showHere();
    // A marker value: moving back and forward must leave it as it is.
    t.p().SavedModelSlot = 3;
    pressButton(1);
    EXPECT_EQ(t.p().ScreenNo, 0);
    // Back has left the program on screen 0, so this screen is shown again before the forward
    // button is tried.
    showHere();
    pressButton(2);
    EXPECT_EQ(t.p().ScreenNo, 2);
    EXPECT_TRUE(t.p().form("frmDFEngineering").visible());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(t.p().SavedModelSlot, 3);
}

TEST_F(ConfigurationToolbar, JumpsGoToTheDirectFiredScreensWhateverTheUnitType) {
    // A unit type other than direct-fired, to show that it does not steer the jumps.
    t.p().UnitType = "ID";
    for (int i = 3; i <= 10; ++i) {
        showHere();
        pressButton(i);
        // Button 3 leads to screen 1, which is this screen, and button 10 to screen 8.
        EXPECT_EQ(t.p().ScreenNo, i - 2) << i;
        EXPECT_FALSE(f.control("fraMenu").visible()) << i;
    }
}

TEST_F(ConfigurationToolbar, PrintItemsNeedAChosenColumn) {
    t.p().UnitType = "DF";
    for (const char* item : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        pressItem(item);
        // An ASSERT, because the next line indexes the first message and must not run on an empty
        // list.
        ASSERT_EQ(t.messages.shown.size(), 1u) << item;
        const Message& m = t.messages.shown[0].message;
        EXPECT_EQ(m.text, "You must make a Model Selection before attempting to print!") << item;
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, "Tolvern Message");
        EXPECT_FALSE(f.control("fraMenu").visible());
        // Emptied so that the next item is again expected to show exactly one message. m refers
        // into this list and must not be used after this.
        t.messages.shown.clear();
    }
}

TEST_F(ConfigurationToolbar, ClosingTheWindowEndsTheProgram) {
    press([&] { f.userClose(); });
    EXPECT_TRUE(t.p().ended());
}

} // namespace
} // namespace tolvern
