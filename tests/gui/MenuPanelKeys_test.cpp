// The menu panel from the keyboard: it opens on the Menu button, Tab and the arrow keys walk its items and
// nothing under it, Enter or Space runs an item, and what the panel lies over, wholly or in part, takes no
// key and no click.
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

// An engineering screen whose voltage and fuel buttons lie half under the open panel (their circles under
// it, their captions beside it), and a voltage button wholly beside it.
struct HalfUnder {
    const char* line; // the main menu's button of the line
    int screenNo;
    const char* screen;
    std::vector<const char*> under;
    const char* beside;
};

void PrintTo(const HalfUnder& s, std::ostream* os) {
    *os << s.screen;
}

class PanelOverButtons : public ScreenKeys, public ::testing::WithParamInterface<HalfUnder> {
protected:
    PanelOverButtons() {
        click("frmMain", GetParam().line);
        t.show(GetParam().screenNo);
        view->flush();
        view->window(screen())->activateWindow();
        QCoreApplication::processEvents();
    }
    Form& screen() { return t.p().form(GetParam().screen); }
    QWidget* widget(const char* name, int index = -1) { return view->widget(screen().control(name, index)); }
    std::vector<bool> values() {
        std::vector<bool> v;
        for (const char* name : GetParam().under)
            v.push_back(screen().option(name).value());
        return v;
    }
    // The buttons under the panel that are set now and were not in `before`.
    std::vector<std::string> setSince(const std::vector<bool>& before) {
        std::vector<std::string> set;
        const std::vector<bool> now = values();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] && !before[i]) set.emplace_back(GetParam().under[i]);
        return set;
    }
    void openPanel() {
        QTest::mouseClick(widget("cmdM", 0), Qt::LeftButton);
        view->flush();
        ASSERT_TRUE(screen().control("fraMenu").visible());
    }
    // The arrow keys pressed where the focus is: where it rests after each.
    void arrows(std::vector<Control*>& rested) {
        for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            if (QWidget* at = QApplication::focusWidget()) Press(at, key);
            view->flush();
            rested.push_back(focused());
        }
    }
    void expectNoneUnder(const std::vector<Control*>& rested) {
        for (const Control* c : rested)
            for (const char* under : GetParam().under)
                EXPECT_NE(Name(c), std::string(GetParam().screen) + "." + under);
    }
};

// From a button wholly beside the panel, Tab (or Shift+Tab) round the window until the keys are in the
// panel's items, and at every stop each arrow key.
TEST_P(PanelOverButtons, TabAndTheArrowsNeverReachTheButtonsUnderThePanel) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        openPanel();
        const std::vector<bool> before = values();
        QTest::mouseClick(widget(GetParam().beside), Qt::LeftButton);
        view->flush();
        ASSERT_EQ(Name(focused()), std::string(GetParam().screen) + "." + GetParam().beside);
        std::vector<Control*> stops{focused()};
        for (std::size_t n = 0; n < screen().controls().size(); ++n) {
            Press(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            view->flush();
            Control* stop = focused();
            ASSERT_NE(stop, nullptr);
            if (stop == stops.front() || (stop->kind() == ControlKind::Label && screen().label(stop->name()).menuItem))
                break;
            stops.push_back(stop);
        }
        std::vector<Control*> rested = stops;
        for (Control* stop : stops) {
            view->widget(*stop)->setFocus(Qt::TabFocusReason);
            view->flush();
            arrows(rested);
        }
        expectNoneUnder(rested);
        EXPECT_EQ(setSince(before), std::vector<std::string>{});
        t.click(GetParam().screen, "Image4");
        view->flush();
    }
}

// A click on the caption that shows beside the panel sets nothing, nor do the arrow keys after it.
TEST_P(PanelOverButtons, AClickOnAButtonHalfUnderThePanelChangesNothing) {
    openPanel();
    const std::vector<bool> before = values();
    const QWidget* panel = widget("fraMenu");
    for (const char* name : GetParam().under) {
        QWidget* w = widget(name);
        const QPoint caption(w->width() - 2, w->height() / 2);
        ASSERT_FALSE(panel->rect().contains(panel->mapFrom(w->window(), w->mapTo(w->window(), caption)))) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, caption);
        view->flush();
        EXPECT_EQ(values(), before) << name;
        std::vector<Control*> rested;
        arrows(rested);
        expectNoneUnder(rested);
        EXPECT_EQ(values(), before) << name << ", then the arrow keys";
    }
    EXPECT_TRUE(screen().control("fraMenu").visible());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelOverButtons,
    ::testing::Values(HalfUnder{"cmdDF",
                                2,
                                "frmDFEngineering",
                                {"optVol2083", "optVol2303", "optVol4603", "optFuelNat", "optFuelPropane"},
                                "optVol2301"},
                      HalfUnder{"cmdVesk",
                                72,
                                "frmVeskEngineering",
                                {"optVol2083", "optVol2303", "optVol4603", "optFuelNat", "optFuelLP"},
                                "optVol5753"}),
    [](const auto& info) { return std::string(info.param.screen); });

} // namespace
} // namespace tolvern::test
