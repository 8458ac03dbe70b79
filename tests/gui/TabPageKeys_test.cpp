// Every page of a tab strip from the keyboard: Ctrl+Tab and Ctrl+Page Down turn to the next page,
// Ctrl+Shift+Tab and Ctrl+Page Up to the one before, round the ends, and the focus goes to the new page.
#include "ScreenFixture.h"

#include <set>
#include <tuple>

namespace tolvern::test {
namespace {

class TabPageKeys : public ScreenKeys {
protected:
    TabPageKeys() { click("frmMain", "cmdDF"); }
    // The screen shown, its window active, as the user comes to it.
    Form& open(int screenNo) {
        t.show(screenNo);
        view->flush();
        Form& f = *t.p().forms.active();
        view->window(f)->activateWindow();
        QCoreApplication::processEvents();
        return f;
    }
    // The key pressed where the focus is; then the page shown and the frame that holds the focus.
    std::pair<int, std::string> press(const TabStrip& strip, int key, Qt::KeyboardModifiers modifiers) {
        Control* at = focused();
        EXPECT_NE(at, nullptr);
        if (at == nullptr) return {};
        Press(view->widget(*at), key, modifiers);
        view->flush();
        at = focused();
        const Control* page = at;
        while (page != nullptr && page->container() != nullptr)
            page = page->container();
        EXPECT_TRUE(at != nullptr && at->hasFocus() && !Unreachable(*at)) << Name(at);
        return {strip.selectedTab(), page != nullptr ? page->name() : "nothing"};
    }
};

TEST_F(TabPageKeys, TheSecondPageOfTheSupplementalItems) {
    Form& f = open(6);
    const TabStrip& strip = f.tabStrip("tsSpecials");
    EXPECT_EQ(press(strip, Qt::Key_Tab, Qt::ControlModifier), std::make_pair(2, std::string("fraSpecials2")));
    EXPECT_EQ(press(strip, Qt::Key_Tab, Qt::ControlModifier), std::make_pair(1, std::string("fraMainSpecials")))
        << "round from the last page";
    EXPECT_EQ(press(strip, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
              std::make_pair(2, std::string("fraSpecials2")));
    EXPECT_EQ(press(strip, Qt::Key_PageUp, Qt::ControlModifier), std::make_pair(1, std::string("fraMainSpecials")));
}

TEST_F(TabPageKeys, EveryPageOfCompleteOrder) {
    Form& f = open(8);
    const TabStrip& strip = f.tabStrip("tsShipping");
    std::vector<int> pages;
    std::set<std::string> frames;
    for (int n = 0; n < 4; ++n) {
        const auto [page, frame] = press(strip, Qt::Key_PageDown, Qt::ControlModifier);
        pages.push_back(page);
        frames.insert(frame);
    }
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(frames.size(), 4u) << "the focus on each page in turn";
    const auto [page, frame] = press(strip, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page, 4);
}

// The option screens with pages: DF Controls and the Vesk screens. Ctrl+Tab goes round every page.
TEST_F(TabPageKeys, EveryPageOfTheOptionScreens) {
    const std::tuple<const char*, int, const char*> screens[] = {{"cmdDF", 4, "tsControls"},
                                                                 {"cmdVesk", 73, "tsAirflow"},
                                                                 {"cmdVesk", 74, "tsControls"},
                                                                 {"cmdVesk", 75, "tsHousing"}};
    for (const auto& [line, screenNo, name] : screens) {
        t.show(0);
        click("frmMain", line);
        Form& f = open(screenNo);
        const TabStrip& strip = f.tabStrip(name);
        const int n = static_cast<int>(strip.tabs().size());
        ASSERT_GE(n, 2) << f.name();
        std::vector<int> pages, expected;
        for (int k = 1; k <= n; ++k) {
            pages.push_back(press(strip, Qt::Key_Tab, Qt::ControlModifier).first);
            expected.push_back(k % n + 1);
        }
        EXPECT_EQ(pages, expected) << f.name();
    }
}

// Plain Tab stays on the page shown, as before.
TEST_F(TabPageKeys, TabAloneStaysOnThePage) {
    Form& f = open(6);
    for (const Control* c : TabRound(*view, t.p()))
        EXPECT_NE(c->container(), &f.control("fraSpecials2")) << Name(c);
}

} // namespace
} // namespace tolvern::test
