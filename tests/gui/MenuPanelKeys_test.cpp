// The menu panel from the keyboard: it opens on the Menu button, Tab and the arrow keys walk its items and
// nothing under it, Enter or Space runs an item, and what the panel covers takes no key and no click.
#include "ScreenFixture.h"

#include <QTest>

namespace tolvern::test {
namespace {

class MenuPanelKeys : public ScreenKeys {
protected:
    // The direct-fired Engineering screen with the panel opened by Space on the Menu button.
    MenuPanelKeys() {
        click("frmMain", "cmdDF");
        t.show(2);
        view->flush();
        view->window(screen())->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(widget("cmdM", 0), Qt::Key_Space);
        view->flush();
    }
    Form& screen() { return t.p().form("frmDFEngineering"); }
    QWidget* widget(const char* name, int index = -1) { return view->widget(screen().control(name, index)); }
    std::string focusedName() { return Name(focused()); }
};

TEST_F(MenuPanelKeys, TabWalksTheItemsOfTheOpenPanelOnly) {
    ASSERT_TRUE(screen().control("fraMenu").visible());
    EXPECT_EQ(focusedName(), "frmDFEngineering.lblMenuNewSelection");
    const std::vector<Control*> stops = TabRound(*view, t.p());
    ExpectOnlyWhatShows(stops);
    std::vector<std::string> names;
    for (const Control* c : stops)
        names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"lblMenuOpen", "lblMenuSave", "lblMenuData", "lblMenuPrwksht",
                                               "lblMenuPrwkshtnoprice", "lblMenuQuote", "lblMenuExit",
                                               "lblMenuNewSelection"}));
}

TEST_F(MenuPanelKeys, TheArrowKeysGoRoundTheItems) {
    const std::pair<int, const char*> steps[] = {{Qt::Key_Down, "lblMenuOpen"},
                                                 {Qt::Key_Up, "lblMenuNewSelection"},
                                                 {Qt::Key_Up, "lblMenuExit"},
                                                 {Qt::Key_Right, "lblMenuNewSelection"}};
    for (const auto& [key, name] : steps) {
        Press(QApplication::focusWidget(), key);
        view->flush();
        EXPECT_EQ(focusedName(), std::string("frmDFEngineering.") + name);
    }
    EXPECT_EQ(screen().label("lblMenuNewSelection").backColor(), RGB(224, 224, 224)) << "shows as hovered";
    EXPECT_NE(screen().label("lblMenuOpen").backColor(), RGB(224, 224, 224));
}

TEST_F(MenuPanelKeys, EnterOrSpaceRunsTheItem) {
    for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
        if (!screen().control("fraMenu").visible()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        view->flush();
        Press(QApplication::focusWidget(), Qt::Key_Down);
        view->flush();
        ASSERT_EQ(focusedName(), "frmDFEngineering.lblMenuOpen");
        Press(QApplication::focusWidget(), key);
        view->flush();
        EXPECT_FALSE(screen().control("fraMenu").visible()) << key;
        ASSERT_TRUE(t.p().forms.isLoaded("DialogSave")) << key;
        Form& dialog = t.p().form("DialogSave");
        EXPECT_TRUE(dialog.visible()) << key;
        EXPECT_EQ(dialog.caption(), "Open Selection") << key;
        view->act([&] { dialog.button("CancelButton").userClick(); });
        view->window(screen())->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(focusedName(), "frmDFEngineering.cmdM(0)") << "back on the button that opened the panel";
    }
}

// The panel lies over the Back and Forward buttons (all but a sliver at their top) and the airflow boxes.
TEST_F(MenuPanelKeys, WhatThePanelCoversTakesNoKeyAndNoClick) {
    TextBox& cfm = screen().textBox("txtCFM");
    const std::string before = cfm.text();
    QTest::keyClicks(widget("txtCFM"), "9999");
    QTest::keyClick(widget("cmdM", 1), Qt::Key_Space);
    QTest::keyClick(widget("cmdM", 2), Qt::Key_Return);
    QTest::mouseClick(widget("cmdM", 1), Qt::LeftButton, {}, QPoint(widget("cmdM", 1)->width() / 2, 2));
    view->flush();
    EXPECT_EQ(cfm.text(), before);
    EXPECT_EQ(t.p().ScreenNo, 2);
    EXPECT_TRUE(screen().visible());
    EXPECT_TRUE(screen().control("fraMenu").visible());
}

} // namespace
} // namespace tolvern::test
