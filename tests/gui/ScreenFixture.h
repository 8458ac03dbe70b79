// What the tests of the keyboard on the program's own screens share: the real program from its start
// window, shown through a View, and the focus and the Tab round as the user sees them.
#pragma once

#include "ViewFixture.h"

#include "platform/Reach.h"
#include "shell/frmSplash.h"

namespace tolvern::test {

// The control whose widget holds the focus of the program's active window, nullptr when none does.
inline Control* Focused(const View& view, const Program& p) {
    const Form* active = p.forms.active();
    const FormWindow* w = active != nullptr ? view.window(*active) : nullptr;
    if (w == nullptr || w->focusWidget() == nullptr) return nullptr;
    for (const auto& c : active->controls())
        if (view.widget(*c) == w->focusWidget()) return c;
    return nullptr;
}

inline void Press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &event);
}

inline std::string Name(const Control* c) {
    if (c == nullptr) return "nothing";
    return c->form().name() + "." + c->name() + (c->index() < 0 ? "" : "(" + std::to_string(c->index()) + ")");
}

// Tab pressed round the active window once over: the controls it stops at, in order.
inline std::vector<Control*> TabRound(const View& view, const Program& p) {
    // The window has the desktop's focus, so that Qt tells the focused widget of the key's moves.
    view.window(*p.forms.active())->activateWindow();
    QCoreApplication::processEvents();
    std::vector<Control*> stops;
    for (std::size_t n = 0; n < p.forms.active()->controls().size(); ++n) {
        Control* at = Focused(view, p);
        if (at == nullptr) break;
        Press(view.widget(*at), Qt::Key_Tab);
        Control* next = Focused(view, p);
        EXPECT_TRUE(next != nullptr && next->hasFocus()) << Name(next) << ": the model's focus follows";
        if (!stops.empty() && next == stops.front()) break;
        stops.push_back(next);
    }
    return stops;
}

inline void ExpectOnlyWhatShows(const std::vector<Control*>& stops) {
    ASSERT_FALSE(stops.empty());
    for (const Control* c : stops) {
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(Unreachable(*c)) << Name(c) << " " << Unreachable(*c).value_or("");
    }
}

// The toolbar's buttons the user can press, in the order Tab visits them.
inline std::vector<int> ToolbarStops(const std::vector<Control*>& stops) {
    std::vector<int> buttons;
    for (const Control* c : stops)
        if (c->name() == "cmdM") buttons.push_back(c->index());
    return buttons;
}

class ScreenKeys : public ::testing::Test {
protected:
    ScreenKeys() {
        view = std::make_unique<View>(t.p());
        view->act([this] { StartProgram(t.p()); });
        click("frmSplash", "cmdStart");
    }
    ~ScreenKeys() override { view.reset(); }

    void click(const std::string& window, const std::string& control, int index = -1) {
        t.click(window, control, index);
        view->flush();
    }
    Control* focused() { return Focused(*view, t.p()); }
    // The screen opens with the focus on a control of its own, and Enter there leaves the program running.
    void expectStartAndEnter(const char* screen) {
        Control* start = focused();
        ASSERT_NE(start, nullptr) << screen;
        EXPECT_NE(start->name(), "cmdM") << screen << " opens on the toolbar: " << Name(start);
        EXPECT_FALSE(Unreachable(*start)) << screen << ": " << Name(start);
        EXPECT_TRUE(start->hasFocus()) << screen;
        Press(view->widget(*start), Qt::Key_Return);
        view->flush();
        EXPECT_FALSE(t.p().ended()) << "Enter on " << Name(start) << " of " << screen;
    }

    TestProgram t;
    std::unique_ptr<View> view;
};

} // namespace tolvern::test
