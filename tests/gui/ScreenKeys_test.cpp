// The keyboard on the program's own screens: each opens with the focus where the user starts, so that
// one Enter never ends the program, and Tab goes only where the user can see, the toolbar last, left to
// right.
#include "ScreenFixture.h"

#include "lines/id/IDEntries.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace tolvern::test {
namespace {

TEST_F(ScreenKeys, TheMainMenuOpensOnTheFirstLineAndEnterStartsIt) {
    EXPECT_EQ(Name(focused()), "frmMain.cmdDF");
    expectStartAndEnter("the main menu");
    EXPECT_EQ(t.p().UnitType, "DF") << "Enter pressed the line's button";
    EXPECT_TRUE(t.p().form("frmConfiguration").visible());
}

TEST_F(ScreenKeys, EachLinesFirstScreenOpensOnItsOwnFirstControl) {
    const std::pair<const char*, const char*> lines[] = {{"cmdDF", "frmConfiguration"},
                                                         {"cmdIF", "frmIDConfiguration"},
                                                         {"cmdAT", "frmAT"},
                                                         {"cmdVesk", "frmVeskConfiguration"}};
    for (const auto& [button, screen] : lines) {
        t.show(0);
        click("frmMain", button);
        ASSERT_EQ(t.p().forms.active(), &t.p().form(screen)) << button;
        expectStartAndEnter(screen);
    }
}

TEST_F(ScreenKeys, TheOtherScreensNamedOpenWhereTheUserStarts) {
    click("frmMain", "cmdDF");
    t.show(2);
    view->flush();
    EXPECT_EQ(Name(focused()), "frmDFEngineering.txtCFM");
    t.show(3);
    view->flush();
    expectStartAndEnter("the direct-fired Airflow screen");
    t.show(8);
    view->flush();
    ASSERT_EQ(t.p().forms.active(), &t.p().form("frmShipping"));
    expectStartAndEnter("Complete Order");
    t.item("frmShipping", "lblMenuNewSelection");
    view->flush();
    ASSERT_EQ(t.p().forms.active(), &t.p().form("frmMain"));
    expectStartAndEnter("the main menu after NEW SELECTION");
}

TEST_F(ScreenKeys, TabOnTheMainMenuVisitsTheLinesAndTheToolbarOnly) {
    const std::vector<Control*> stops = TabRound(*view, t.p());
    ExpectOnlyWhatShows(stops);
    std::vector<std::string> lines;
    for (const Control* c : stops)
        if (c->name() != "cmdM") lines.push_back(c->name());
    // Every registered line's button, top to bottom, from the one after the first (which has the focus) round
    // to it.
    std::vector<const UnitLine*> menu;
    for (const UnitLine& l : t.p().lines())
        if (!l.menuButton.button.empty()) menu.push_back(&l);
    std::ranges::sort(menu, {}, [](const UnitLine* l) { return l->menuButton.top; });
    std::vector<std::string> downTheMenu;
    for (const UnitLine* l : menu)
        downTheMenu.push_back(l->menuButton.button);
    ASSERT_GE(downTheMenu.size(), 2u);
    std::ranges::rotate(downTheMenu, downTheMenu.begin() + 1);
    EXPECT_EQ(lines, downTheMenu) << "down the menu, round";
    const std::vector<int> toolbar = ToolbarStops(stops);
    EXPECT_TRUE(std::is_sorted(toolbar.begin(), toolbar.end())) << "left to right";
    EXPECT_EQ(toolbar.back(), 12) << "Exit comes last";
}

TEST_F(ScreenKeys, TabOnChoiceOfUnitsNeverReachesTheMainMenuBehindIt) {
    view.reset();
    IDEntries entries;
    entries.enter("4,000", "60");
    entries.choiceOfUnits();
    View shown(entries.p);
    Form& main = entries.p.form("frmMain");
    ASSERT_EQ(entries.p.forms.active(), &main);
    EXPECT_EQ(Name(Focused(shown, entries.p)), "frmMain.txtQty");
    const std::vector<Control*> stops = TabRound(shown, entries.p);
    ExpectOnlyWhatShows(stops);
    for (const Control* c : stops)
        EXPECT_NE(c->container(), &main.control("fraMainBegin")) << Name(c);
    const std::vector<int> toolbar = ToolbarStops(stops);
    EXPECT_TRUE(std::is_sorted(toolbar.begin(), toolbar.end())) << "left to right";
}

// Back on the main menu, the price boxes of Choice of Units lie behind it: what the user types goes to no
// box of the next quote.
TEST_F(ScreenKeys, TheFocusLeavesABoxTheMainMenuCovers) {
    view.reset();
    IDEntries entries;
    entries.enter("4,000", "60");
    entries.choiceOfUnits();
    View shown(entries.p);
    Form& main = entries.p.form("frmMain");
    entries.p.userAction([&] { main.textBox("txtFreight").setFocus(); });
    shown.flush();
    entries.t.show(0);
    shown.flush();
    Control* start = Focused(shown, entries.p);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Name(start), "frmMain.cmdDF");
    EXPECT_EQ(Name(main.activeControl()), "frmMain.cmdDF");
}

// A paste into the customer list's edit part on Complete Order goes in as the model takes it, a control
// character of the second set left out, and the caret stands after what went in, at the end of the name or
// inside it.
TEST_F(ScreenKeys, APasteIntoTheCustomerListIsWhatTheModelTakes) {
    click("frmMain", "cmdDF");
    t.show(8);
    t.p().userAction([&] { t.p().form("frmShipping").tabStrip("tsShipping").userSelectTab(2); });
    view->flush();
    ComboBox& name = t.p().form("frmShipping").combo("cboCustName");
    auto* combo = dynamic_cast<QComboBox*>(view->widget(name));
    ASSERT_NE(combo, nullptr);
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    view->window(name.form())->activateWindow();
    QTest::mouseClick(edit, Qt::LeftButton);
    struct Case {
        const char* before;
        int caret;
        const char* after;
        int caretAfter;
    };
    for (const Case& c : {Case{"", 0, "abcd", 4}, Case{"XY", 1, "XabcdY", 5}}) {
        SCOPED_TRACE(c.before);
        t.p().userAction([&] { name.setText(c.before); });
        view->flush();
        edit->setCursorPosition(c.caret);
        QGuiApplication::clipboard()->setText(QStringLiteral("ab\u0085cd"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        view->flush();
        EXPECT_EQ(name.text(), c.after);
        EXPECT_EQ(edit->text(), QString(c.after));
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
    }
}

} // namespace
} // namespace tolvern::test
