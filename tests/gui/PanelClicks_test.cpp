// The mouse beside the open menu panel: a click on what the panel lies on in part, where it shows beside the
// panel, changes nothing and leaves the keyboard on the panel's item, and no tab of a strip the panel lies on
// turns the page.
#include "ScreenFixture.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace tolvern::test {
namespace {

// A screen of a line, reached from the main menu's button of the line.
struct PanelScreen {
    const char* line;
    int screenNo;
    const char* screen;
    const char* covered;         // a control the panel lies on in part, its caption or text beside it
    const char* strip = nullptr; // the screen's tab strip the panel lies on, if any
    bool engineered = false;     // the direct-fired unit entered first, so that Choice of Units lists units
};

void PrintTo(const PanelScreen& s, std::ostream* os) {
    *os << s.screen;
}

class PanelClicks : public ScreenKeys, public ::testing::WithParamInterface<PanelScreen> {
protected:
    PanelClicks() {
        click("frmMain", GetParam().line);
        if (GetParam().engineered)
            for (const auto& [box, text] :
                 {std::pair{"txtCFM", "4,000"}, {"txtTempRise", "60"}, {"txtInletDFGas", "14"}})
                t.p().userAction([&] { t.p().form("frmDFEngineering").textBox(box).userType(text); });
        t.show(GetParam().screenNo);
        view->flush();
        view->window(screen())->activateWindow();
        QCoreApplication::processEvents();
        // Opened from the keyboard, as a user who then clicks beside it has it.
        QTest::keyClick(widget(screen().control("cmdM", 0)), Qt::Key_Space);
        view->flush();
    }
    Form& screen() { return t.p().form(GetParam().screen); }
    QWidget* widget(const Control& c) { return view->widget(c); }
    // The panel's place in the window's pixels.
    QRect panel() {
        QWidget* w = widget(screen().control("fraMenu"));
        return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
    }
    // What the user could change: every box's text and every button's and check box's value.
    std::vector<std::string> values() {
        std::vector<std::string> v;
        for (const auto& c : screen().controls()) {
            if (c->kind() == ControlKind::TextBox) v.push_back(c->name() + "=" + screen().textBox(c->name()).text());
            if (c->kind() == ControlKind::OptionButton)
                v.push_back(c->name() + "=" + std::to_string(static_cast<const OptionButton&>(*c).value()));
            if (c->kind() == ControlKind::CheckBox)
                v.push_back(c->name() + "=" + std::to_string(static_cast<const CheckBox&>(*c).value()));
            if (c->kind() == ControlKind::TabStrip)
                v.push_back(c->name() + "=" + std::to_string(static_cast<const TabStrip&>(*c).selectedTab()));
        }
        return v;
    }
    // A point of the control's widget that shows beside the panel and that a click there reaches (no
    // other widget lies over it); none when the panel leaves nothing of it or lies nowhere on it.
    std::optional<QPoint> besideThePanel(const Control& c) {
        QWidget* w = widget(c);
        if (w == nullptr || !w->isVisible()) return std::nullopt;
        const QRect area(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        if (!area.intersects(panel())) return std::nullopt;
        for (int y = 1; y < w->height(); y += 2)
            for (int x = w->width() - 2; x > 0; x -= 2) {
                const QPoint at = w->mapTo(w->window(), QPoint(x, y));
                if (panel().contains(at)) continue;
                const QWidget* hit = w->window()->childAt(at);
                if (hit == w || w->isAncestorOf(hit)) return QPoint(x, y);
            }
        return std::nullopt;
    }
    // Whether a click at `at` (in the window's pixels) reaches the control's own widget or an inner part of it
    // (a grid's cells), not a control inside it.
    bool reachesItself(const Control& c, QPoint at) {
        const QWidget* w = widget(c);
        for (const QWidget* hit = w->window()->childAt(at); hit != nullptr; hit = hit->parentWidget()) {
            if (hit == w) return true;
            for (const auto& other : screen().controls())
                if (widget(*other) == hit) return false;
        }
        return false;
    }
    // The point of the control beside the panel that lies nearest its middle, inside a box's inner part
    // rather than on its frame; none when the panel lies nowhere on it.
    std::optional<QPoint> middleBesideThePanel(const Control& c) {
        if (!besideThePanel(c)) return std::nullopt;
        QWidget* w = widget(c);
        std::optional<QPoint> best;
        for (int y = 1; y < w->height(); y += 5)
            for (int x = 1; x < w->width(); x += 5) {
                const QPoint at = w->mapTo(w->window(), QPoint(x, y));
                if (panel().contains(at) || !reachesItself(c, at)) continue;
                if (!best || (QPoint(x, y) - w->rect().center()).manhattanLength() <
                                 (*best - w->rect().center()).manhattanLength())
                    best = QPoint(x, y);
            }
        return best;
    }
    // The controls the panel lies on in part, each with a point of it that shows beside the panel.
    std::vector<std::pair<const Control*, QPoint>> coveredBeside() {
        std::vector<std::pair<const Control*, QPoint>> covered;
        for (const auto& c : screen().controls()) {
            if (c->name() == "fraMenu" || c->container() == &screen().control("fraMenu") || !Unreachable(*c) ||
                Unreachable(*c)->find("fraMenu") == std::string::npos)
                continue;
            if (const std::optional<QPoint> at = middleBesideThePanel(*c)) covered.emplace_back(c, *at);
        }
        return covered;
    }
    // The desktop's window of the screen, where a mouse event goes to whatever widget lies under it.
    QWindow* desktopWindow() { return view->window(screen())->windowHandle(); }
    QPoint inWindow(const Control& c, QPoint at) { return widget(c)->mapTo(widget(c)->window(), at); }
};

// Each control the panel lies on in part, clicked where it shows beside the panel, then a digit typed:
// nothing changes and the focus stays on the panel's item.
TEST_P(PanelClicks, AClickBesideThePanelOnWhatItCoversLeavesTheFocusOnThePanel) {
    const Control* item = focused();
    ASSERT_EQ(Name(item), std::string(GetParam().screen) + ".lblMenuNewSelection");
    const std::vector<std::string> before = values();
    std::vector<std::string> clicked;
    for (const auto& c : screen().controls()) {
        if (c->name() == "fraMenu" || c->container() == &screen().control("fraMenu") || !Unreachable(*c) ||
            Unreachable(*c)->find("fraMenu") == std::string::npos)
            continue;
        const std::optional<QPoint> at = besideThePanel(*c);
        if (!at) continue;
        clicked.push_back(c->name());
        QTest::mouseClick(widget(*c), Qt::LeftButton, {}, *at);
        view->flush();
        EXPECT_EQ(Name(focused()), Name(item)) << "after a click on " << Name(c);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        view->flush();
        EXPECT_EQ(Name(focused()), Name(item)) << "after a click on " << Name(c) << " and a digit";
        EXPECT_EQ(values(), before) << "after a click on " << Name(c) << " and a digit";
        EXPECT_TRUE(item->hasFocus()) << Name(c);
    }
    EXPECT_NE(std::find(clicked.begin(), clicked.end(), GetParam().covered), clicked.end());
    EXPECT_TRUE(screen().control("fraMenu").visible());
    EXPECT_EQ(t.p().ScreenNo, GetParam().screenNo);
}

// The same clicks as the desktop hands them on, to the widget under the pointer, a part inside a control (a
// grid's cells) included: no Click of the control runs, and though Qt gives the control the focus before the
// click is refused, the focus goes back where the model has it, on the panel's item.
TEST_P(PanelClicks, AClickThroughTheWindowOnWhatThePanelCoversLeavesTheFocusWhereTheModelHasIt) {
    const Control* item = focused();
    ASSERT_EQ(Name(item), std::string(GetParam().screen) + ".lblMenuNewSelection");
    const std::vector<std::string> before = values();
    const auto covered = coveredBeside();
    ASSERT_FALSE(covered.empty());
    // Each covered control's Click, heard before its own handler runs.
    std::vector<std::string> heard;
    for (const auto& [c, at] : covered) {
        Control& control = screen().control(c->name(), c->index());
        control.Click.guard([&heard, name = Name(c)] {
            heard.push_back(name);
            return true;
        });
    }
    for (const auto& [c, at] : covered) {
        // Only the event loop runs after the click, as for the user: no catching up of the view that the
        // click did not ask for.
        QTest::mouseClick(desktopWindow(), Qt::LeftButton, {}, inWindow(*c, at));
        QCoreApplication::processEvents();
        EXPECT_EQ(Name(focused()), Name(screen().activeControl())) << "after a click on " << Name(c);
        EXPECT_EQ(Name(screen().activeControl()), Name(item)) << "after a click on " << Name(c);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCoreApplication::processEvents();
        EXPECT_EQ(values(), before) << "after a click on " << Name(c) << " and a digit";
    }
    EXPECT_EQ(heard, std::vector<std::string>{}) << "no Click of what the panel covers";
    EXPECT_TRUE(screen().control("fraMenu").visible());
}

// A button the panel lies on by its edge only is the user's: a press where it shows, let go over the panel
// on the button's edge, is its click, as Qt has it without the panel (the release is the pressed button's).
// The screens where the panel lies on the edge of a button (`covered`: the toolbar's).
class PanelOverAnEdge : public PanelClicks {};

TEST_P(PanelOverAnEdge, AReleaseOverThePanelAfterAPressBesideItIsQtsOwn) {
    const Control* button = nullptr;
    std::optional<QPoint> at;
    for (const auto& c : screen().controls())
        if (c->kind() == ControlKind::CommandButton && !Unreachable(*c) && (at = besideThePanel(*c))) {
            button = c;
            break;
        }
    ASSERT_NE(button, nullptr) << "the panel lies on the edge of no button";
    EXPECT_EQ(button->name(), GetParam().covered);
    auto* pressed = qobject_cast<QAbstractButton*>(widget(*button));
    ASSERT_NE(pressed, nullptr);
    const QPoint under = (QRect(inWindow(*button, QPoint(0, 0)), pressed->size()) & panel()).center();
    ASSERT_TRUE(panel().contains(under));
    const QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    QTest::mousePress(desktopWindow(), Qt::LeftButton, {}, inWindow(*button, *at));
    QTest::mouseMove(desktopWindow(), under);
    QTest::mouseRelease(desktopWindow(), Qt::LeftButton, {}, under);
    EXPECT_EQ(clicks.count(), 1) << Name(button);
    EXPECT_FALSE(pressed->isDown()) << Name(button);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelClicks,
                         ::testing::Values(PanelScreen{"cmdDF", 2, "frmDFEngineering", "optVol2083"},
                                           PanelScreen{"cmdDF", 1, "frmConfiguration", "optUnitHHL"},
                                           PanelScreen{"cmdDF", 4, "frmControls", "optStdRemote"},
                                           PanelScreen{"cmdVesk", 72, "frmVeskEngineering", "optVol2083"},
                                           PanelScreen{"cmdVesk", 74, "frmVeskControls", "optDDCReady"},
                                           PanelScreen{"cmdAT", 50, "frmAT", "optVol2083"},
                                           PanelScreen{"cmdIF", 35, "frmSpecials", "txtAdd01"},
                                           PanelScreen{"cmdDF", 8, "frmShipping", "txtProject"},
                                           PanelScreen{"cmdDF", 0, "frmMain", "cmdIF"},
                                           PanelScreen{"cmdDF", 7, "frmMain", "grdStaticInfo", nullptr, true}),
                         [](const auto& info) {
                             return std::string(info.param.screen) + (info.param.engineered ? "ChoiceOfUnits" : "");
                         });

INSTANTIATE_TEST_SUITE_P(Screens, PanelOverAnEdge,
                         ::testing::Values(PanelScreen{"cmdDF", 2, "frmDFEngineering", "cmdM"},
                                           PanelScreen{"cmdDF", 1, "frmConfiguration", "cmdM"},
                                           PanelScreen{"cmdDF", 4, "frmControls", "cmdM"},
                                           PanelScreen{"cmdVesk", 72, "frmVeskEngineering", "cmdM"},
                                           PanelScreen{"cmdVesk", 74, "frmVeskControls", "cmdM"},
                                           PanelScreen{"cmdIF", 35, "frmSpecials", "cmdM"},
                                           PanelScreen{"cmdDF", 8, "frmShipping", "cmdM"}),
                         [](const auto& info) { return std::string(info.param.screen); });

// A tab strip the panel lies on in part: a click on each other tab where it shows beside the panel, or the
// wheel over the tabs, turns no page, as the driver refuses the strip; with the panel closed a click does.
class PanelOverTabs : public PanelClicks {};

TEST_P(PanelOverTabs, NoTabTurnsThePageWhileThePanelLiesOnTheStrip) {
    TabStrip& strip = screen().tabStrip(GetParam().strip);
    auto* tabs = widget(strip)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(Unreachable(strip));
    const int page = strip.selectedTab();
    std::vector<int> clicked;
    for (int i = 0; i < tabs->count(); ++i) {
        const QPoint at(tabs->tabRect(i).right() - 3, tabs->tabRect(i).center().y());
        if (i + 1 == page || panel().contains(tabs->mapTo(tabs->window(), at))) continue;
        clicked.push_back(i + 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, at);
        view->flush();
        EXPECT_EQ(strip.selectedTab(), page) << "a click on tab " << i + 1;
        EXPECT_EQ(tabs->currentIndex(), page - 1) << "a click on tab " << i + 1;
        QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
        view->flush();
        EXPECT_EQ(strip.selectedTab(), page) << "the wheel over tab " << i + 1;
    }
    ASSERT_FALSE(clicked.empty()) << "no tab shows beside the panel";
    EXPECT_EQ(Name(focused()), std::string(GetParam().screen) + ".lblMenuNewSelection");

    t.click(GetParam().screen, "Image4");
    view->flush();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(clicked.front() - 1).center());
    view->flush();
    EXPECT_EQ(strip.selectedTab(), clicked.front()) << "with the panel closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelOverTabs,
                         ::testing::Values(PanelScreen{"cmdDF", 4, "frmControls", "tsControls", "tsControls"},
                                           PanelScreen{"cmdVesk", 74, "frmVeskControls", "tsControls", "tsControls"},
                                           PanelScreen{"cmdIF", 35, "frmSpecials", "tsSpecials", "tsSpecials"},
                                           PanelScreen{"cmdDF", 8, "frmShipping", "tsShipping", "tsShipping"}),
                         [](const auto& info) { return std::string(info.param.screen); });

} // namespace
} // namespace tolvern::test
