// The toolkit's events: what a user's click does per kind, what code setting a value fires, option
// groups per container, nesting of handlers, the rules wired to one click, and controls a user cannot reach.
#include "platform/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

// Builds controls on a form, sets them from code or through the user-side calls such as userClick,
// and checks both the resulting values and the events that fired. Each test starts with its own
// form and an empty log. Handlers append to that log as they run, so comparing it with a list
// checks order and count together, including what must not fire. Tests that need option groups use
// the derived fixture, whose buttons are already wired to the log.
struct ControlTest : ::testing::Test {
    Form form{"frmTest"};
    std::vector<std::string> heard;
    // The handler keeps a reference to the control and asks for its name when the click fires, so
    // the control must live as long as the handler can run.
    void record(Control& c) {
        c.Click += [this, &c] { heard.push_back(c.name() + " click"); };
    }
};

// Three groups of two buttons each: one in the frame, one in the picture box, and one placed
// directly on the form because no container is passed. The containers are declared before the
// buttons since members are initialised in that order and the buttons take the containers'
// addresses.
struct OptionGroups : ControlTest {
    Frame& fraFuel = form.add<Frame>("fraFuel");
    PictureBox& picVolt = form.add<PictureBox>("picVolt");
    OptionButton& optNat = form.add<OptionButton>("optNat", -1, &fraFuel);
    OptionButton& optPropane = form.add<OptionButton>("optPropane", -1, &fraFuel);
    OptionButton& optVol208 = form.add<OptionButton>("optVol208", -1, &picVolt);
    OptionButton& optVol460 = form.add<OptionButton>("optVol460", -1, &picVolt);
    OptionButton& optIn = form.add<OptionButton>("optIn");
    OptionButton& optOut = form.add<OptionButton>("optOut");
    OptionGroups() {
        for (OptionButton* o : {&optNat, &optPropane, &optVol208, &optVol460, &optIn, &optOut})
            record(*o);
    }
};

// After the four settings each container holds one set button: optPropane has replaced optNat,
// while optVol208 and optIn are untouched. The user's click on optOut then clears optIn alone,
// which shows that the form itself counts as a container like the other two.
TEST_F(OptionGroups, SettingOneClearsTheOthersOfItsContainerOnly) {
    optNat.setValue(true);
    optVol208.setValue(true);
    optIn.setValue(true);
    optPropane.setValue(true);
    EXPECT_FALSE(optNat.value());
    EXPECT_TRUE(optPropane.value());
    EXPECT_TRUE(optVol208.value());
    EXPECT_TRUE(optIn.value());
    optOut.userClick();
    EXPECT_FALSE(optIn.value());
    EXPECT_TRUE(optPropane.value());
    EXPECT_TRUE(optVol208.value());
}

// The three optNat entries come from the first setting, the user's click that sets it again, and
// the user's click while it is already set. Setting optPropane also clears optNat, and that
// implied clearing adds no entry either.
TEST_F(OptionGroups, ClickFiresWhenSetNotWhenClearedAndOnAUserClickOfTheSetOne) {
    optNat.setValue(true);
    optNat.setValue(true);  // already set: nothing
    optNat.setValue(false); // clearing: nothing
    optNat.userClick();
    optNat.userClick(); // the user clicks the one already set
    optPropane.setValue(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"optNat click", "optNat click", "optNat click", "optPropane click"}));
}

// Clearing the set button from code does not make its neighbour take over.
TEST_F(OptionGroups, AGroupCanHaveNoneSet) {
    optVol460.setValue(true);
    optVol460.setValue(false);
    EXPECT_FALSE(optVol208.value());
    EXPECT_FALSE(optVol460.value());
}

TEST_F(OptionGroups, TheOthersAreClearedBeforeTheClickRuns) {
    optNat.setValue(true);
    // Starts as true so that the check fails both when the handler never runs and when it still
    // finds optNat set.
    bool natWhileClick = true;
    optPropane.Click += [&] { natWhileClick = optNat.value(); };
    optPropane.setValue(true);
    EXPECT_FALSE(natWhileClick);
}

TEST_F(ControlTest, CheckBoxClickFiresOnEveryChangeByCodeOrUser) {
    CheckBox& chk = form.add<CheckBox>("chkOppHand");
    record(chk);
    chk.setValue(1);
    chk.setValue(1);
    chk.userClick();
    EXPECT_EQ(chk.value(), 0);
    chk.userClick();
    EXPECT_EQ(chk.value(), 1);
    chk.setValue(0);
    // The four are 0 to 1 by code, 1 to 0 and 0 to 1 by the user, and 1 to 0 by code. The repeated
    // setValue(1) changes nothing and adds none.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(ControlTest, HandlersNestInsideTheSetterThatFiresThem) {
    CheckBox& chkA = form.add<CheckBox>("chkA");
    CheckBox& chkB = form.add<CheckBox>("chkB");
    TextBox& txtOut = form.add<TextBox>("txtOut");
    chkA.Click += [&] {
        heard.push_back("A begins");
        // Fires B's click before returning, which sets the text, which fires its Change. The whole
        // chain is finished when the next line reads txtOut, hence "out on" between A's two
        // entries.
        chkB.setValue(chkA.value());
        heard.push_back("A ends, out " + txtOut.text());
    };
    chkB.Click += [&] { txtOut.setText(chkB.value() == 1 ? "on" : "off"); };
    txtOut.Change += [&] { heard.push_back("out " + txtOut.text()); };
    chkA.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"A begins", "out on", "A ends, out on"}));
}

// Every rule wired to a click runs: the handlers in the order they were added, a guard added after them
// still ahead of them all; a guard that refuses (here, a choice that its group's neutral option replaces)
// ends the click, and the click the neutral option's setting fires runs that option's own rules.
TEST_F(ControlTest, AClickRunsItsGuardsThenEveryHandlerInTheOrderAdded) {
    OptionButton& optMixBox = form.add<OptionButton>("optMixBox");
    OptionButton& optFiltNo = form.add<OptionButton>("optFiltNo");
    CheckBox& chkRefuse = form.add<CheckBox>("chkRefuse");
    optMixBox.Click += [&] { heard.push_back("mix box flags"); };
    optMixBox.Click += [&] { heard.push_back("mix box price"); };
    optMixBox.Click.guard([&] {
        heard.push_back("configuration rule");
        if (chkRefuse.value() == 0) return true;
        // Both options sit on the form, so this setting clears optMixBox and fires optFiltNo's
        // click while optMixBox's own click is still being handled.
        optFiltNo.setValue(true);
        return false;
    });
    optMixBox.Click.guard([&] {
        heard.push_back("second guard");
        return true;
    });
    record(optFiltNo);
    optMixBox.userClick();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"configuration rule", "second guard", "mix box flags", "mix box price"}));
    heard.clear();
    chkRefuse.setValue(1);
    // Both options are put back to cleared, so the second click starts from the same state as the
    // first and optFiltNo's setting is a real change that fires.
    optFiltNo.setValue(false);
    optMixBox.setValue(false);
    optMixBox.userClick();
    // Neither "second guard" nor the two mix box entries appear: the first refusal skips the later
    // guards as well as the handlers.
    EXPECT_EQ(heard, (std::vector<std::string>{"configuration rule", "optFiltNo click"}));
    EXPECT_TRUE(optFiltNo.value());
    EXPECT_FALSE(optMixBox.value());
}

// Code sets a control without its rules while the click is muted; a handler wired while the click runs
// waits for the next click.
TEST_F(ControlTest, AMutedClickRunsNothingAndOneWiredWhileItRunsWaits) {
    OptionButton& optMtrODPStd = form.add<OptionButton>("optMtrODPStd");
    record(optMtrODPStd);
    {
        // The mute lasts as long as this object, so the inner braces decide where clicks start to
        // be heard again. The value set meanwhile stays, and its click is not delivered later.
        const Muted muted(optMtrODPStd.Click);
        optMtrODPStd.setValue(true);
    }
    EXPECT_TRUE(optMtrODPStd.value());
    EXPECT_TRUE(heard.empty());
    // The outer handler adds one more inner handler on each click. On the second click the one
    // wired by the first runs, and the one just added waits again, so "wired while running" is
    // heard once.
    optMtrODPStd.Click += [&] { optMtrODPStd.Click += [&] { heard.push_back("wired while running"); }; };
    optMtrODPStd.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"optMtrODPStd click"}));
    optMtrODPStd.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"optMtrODPStd click", "optMtrODPStd click", "wired while running"}));
}

// Where the user cannot reach a control, a click does nothing at all.
TEST_F(ControlTest, UnreachableControlsIgnoreTheUser) {
    // The controls sit two containers deep, so blocking the outer frame or the form checks that
    // reachability follows the whole chain of containers and not just the nearest one.
    Frame& fraOuter = form.add<Frame>("fraOuter");
    Frame& fraInner = form.add<Frame>("fraInner", -1, &fraOuter);
    CommandButton& cmdGo = form.add<CommandButton>("cmdGo", -1, &fraInner);
    CheckBox& chk = form.add<CheckBox>("chk", -1, &fraInner);
    OptionButton& opt = form.add<OptionButton>("opt", -1, &fraInner);
    record(cmdGo);
    record(chk);
    record(opt);
    const std::vector<Control*> controls = {&cmdGo, &chk, &opt};
    struct Case {
        const char* what;
        // Called with true to put the obstacle in place and with false to lift it, so that each
        // case leaves the form reachable for the next.
        std::function<void(bool)> block;
    };
    const std::vector<Case> cases = {
        {"disabled controls",
         [&](bool b) {
             for (Control* c : controls)
                 c->setEnabled(!b);
         }},
        {"invisible controls",
         [&](bool b) {
             for (Control* c : controls)
                 c->setVisible(!b);
         }},
        {"disabled frame", [&](bool b) { fraInner.setEnabled(!b); }},
        {"invisible outer frame", [&](bool b) { fraOuter.setVisible(!b); }},
        {"disabled form", [&](bool b) { form.setEnabled(!b); }},
    };
    for (const Case& c : cases) {
        c.block(true);
        // Drops the clicks left by the previous round, including the one that resetting the check
        // box from code fires at its end.
        heard.clear();
        cmdGo.userClick();
        cmdGo.userDblClick();
        chk.userClick();
        opt.userClick();
        EXPECT_TRUE(heard.empty()) << c.what;
        EXPECT_FALSE(cmdGo.acceptsUser()) << c.what;
        EXPECT_EQ(chk.value(), 0) << c.what;
        EXPECT_FALSE(opt.value()) << c.what;
        c.block(false);
        // The same click now works, which shows that the silence above came from the obstacle and
        // not from missing wiring.
        chk.userClick();
        EXPECT_EQ(heard, (std::vector<std::string>{"chk click"})) << c.what;
        // Back to 0, because the next case expects the blocked click to leave the value at 0.
        chk.setValue(0);
    }
    // Code still sets what the user cannot.
    chk.setEnabled(false);
    chk.setValue(1);
    EXPECT_EQ(chk.value(), 1);
}

TEST_F(ControlTest, GeometryColoursFontsAndTextsAreKeptAsSet) {
    Label& lbl = form.add<Label>("lblBTUH");
    lbl.move(120, 240, 1500, 255);
    lbl.setLeft(130);
    EXPECT_EQ(lbl.left(), 130);
    EXPECT_EQ(lbl.top(), 240);
    EXPECT_EQ(lbl.width(), 1500);
    EXPECT_EQ(lbl.height(), 255);
    lbl.setForeColor(RGB(255, 0, 0));
    EXPECT_EQ(RedOf(lbl.foreColor()), 255);
    // Red is held in the lowest byte, so full red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(lbl.foreColor(), 0x0000FFu);
    lbl.setBackColor(RGB(0, 0, 128));
    EXPECT_EQ(BlueOf(lbl.backColor()), 128);
    EXPECT_EQ(GreenOf(lbl.backColor()), 0);
    lbl.setFont(Font{"Tahoma", 9.75, true});
    EXPECT_EQ(lbl.font().name, "Tahoma");
    EXPECT_TRUE(lbl.font().bold);
    lbl.setCaption("  Input BTUH ");
    lbl.setToolTipText("heating output");
    EXPECT_EQ(lbl.caption(), "  Input BTUH ");
    EXPECT_EQ(lbl.toolTipText(), "heating output");
    Line& lin = form.add<Line>("linTop");
    // The second x is smaller than the first, and the end points must come back in the order
    // given, not sorted.
    lin.setPoints(100, 200, 50, 900);
    EXPECT_EQ(lin.x1(), 100);
    EXPECT_EQ(lin.y1(), 200);
    EXPECT_EQ(lin.x2(), 50);
    EXPECT_EQ(lin.y2(), 900);
}

TEST_F(ControlTest, ALabelFiresChangeWhenItsCaptionChanges) {
    Label& lbl = form.add<Label>("lblBTUH");
    lbl.Change += [&] { heard.push_back("change " + lbl.caption()); };
    lbl.setCaption("2,700");
    lbl.setCaption("2,700");
    lbl.setCaption(" ");
    // Three settings give two events, as repeating the same text is silent. The last entry ends in
    // two spaces: one from the prefix and one that is the caption.
    EXPECT_EQ(heard, (std::vector<std::string>{"change 2,700", "change  "}));
}

// A label that sizes itself is measured in its font; a handler of its Change reads the new width.
TEST_F(ControlTest, AnAutoSizedLabelTakesTheWidthOfItsCaption) {
    Label& lbl = form.add<Label>("lblBTUH");
    lbl.move(120, 4110, 1350, 345);
    lbl.autoSize = true;
    lbl.borderStyle = 1;
    lbl.setFont(Font{"Tahoma", 12, true});
    std::vector<int> widths;
    // Reading the width inside the handler checks that the label is resized before Change fires.
    lbl.Change += [&] { widths.push_back(lbl.width()); };
    lbl.setCaption("99,999,999");
    lbl.setCaption("100,000,000");
    lbl.setCaption("- - reset - -");
    ASSERT_EQ(widths.size(), 3u);
    // The bound of 1470 lies between the widths of the ten-character and the eleven-character
    // number. The third caption must fall below it again, so the label shrinks as well as grows.
    EXPECT_LT(widths[0], 1470);
    EXPECT_GT(widths[1], 1470);
    EXPECT_LT(widths[2], 1470);
    EXPECT_EQ(lbl.left(), 120);
    EXPECT_EQ(lbl.top(), 4110);
    // A larger font is wider, a caption of two lines is higher.
    const int width = lbl.width();
    // A new font resizes the label at once, with no new caption needed.
    lbl.setFont(Font{"Tahoma", 14.25, true});
    EXPECT_GT(lbl.width(), width);
    const int height = lbl.height();
    lbl.setCaption("Calculated\r\nBTUH:");
    EXPECT_GT(lbl.height(), height);
    EXPECT_EQ(TextWidth("", lbl.font()), 0);
}

TEST_F(ControlTest, TabStripClickFiresOnAChangeFromCodeAndOnEveryUserPick) {
    TabStrip& tabs = form.add<TabStrip>("tabOptions");
    tabs.setTabs({"Controls", "Options", "Extras"});
    record(tabs);
    // Tabs are numbered from 1, and the first is selected once the tabs are set. That is why
    // selecting tab 1 from code is no change and stays silent.
    EXPECT_EQ(tabs.selectedTab(), 1);
    tabs.selectTab(1);
    EXPECT_TRUE(heard.empty());
    tabs.selectTab(2);
    tabs.userSelectTab(2);
    tabs.userSelectTab(3);
    EXPECT_EQ(tabs.selectedTab(), 3);
    // One click for the change to 2 from code, one for the user picking 2 again, and one for the
    // user picking 3.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_THROW(tabs.selectTab(4), std::out_of_range);
    tabs.setTabs({"Gas", "Oil"});
    EXPECT_EQ(tabs.tabs(), (std::vector<std::string>{"Gas", "Oil"}));
    // New tabs bring the selection back from 3 to 1, and the valid range shrinks with them, so 3
    // is now refused.
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_THROW(tabs.selectTab(3), std::out_of_range);
    tabs.move(100, 200, 5000, 3000);
    // The client area begins 360 below the strip's top (200 + 360) and is 90 narrower than the
    // strip (5000 - 90).
    EXPECT_EQ(tabs.clientTop(), 560);
    EXPECT_EQ(tabs.clientWidth(), 4910);
}

} // namespace
} // namespace tolvern
