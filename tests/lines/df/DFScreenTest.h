// What the tests of the direct-fired airflow, controls and housing screens share: a whole program, the
// screen driven through the action boundary as a user would, and the checks of the screen's layout and
// of its copy of the screen frame.
#pragma once

#include "program/Program.h"
#include "shell/Palette.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tolvern::test {

// The part of a window 8295 x 7700 twips that its fixed single border and caption leave to the controls.
constexpr int ShownWidth = 8205;
constexpr int ShownHeight = 7320;

constexpr Color Grey = palette::Grey;
constexpr Color DarkGrey = palette::DarkGrey;

inline const std::string PrintMessage = "You must make a Model Selection before attempting to print!";

// Places in the window, for the layout checks.
namespace layout {

struct Rect {
    int left, top, right, bottom;
};

// The control's place in the window's client area.
inline Rect InWindow(const Control& c) {
    Rect r{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    for (const Control* k = c.container(); k; k = k->container()) {
        r.left += k->left();
        r.right += k->left();
        r.top += k->top();
        r.bottom += k->top();
    }
    return r;
}

inline bool Apart(const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

inline bool Inside(const Control& c, const Control& panel) {
    for (const Control* k = c.container(); k; k = k->container())
        if (k == &panel) return true;
    return false;
}

inline int StackIndex(const Form& f, const Control& c) {
    const auto& all = f.controls();
    return static_cast<int>(std::find_if(all.begin(), all.end(), [&](const auto& k) { return k.get() == &c; }) -
                            all.begin());
}

inline std::string Named(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

} // namespace layout

class DFScreenTest : public ::testing::Test {
protected:
    DFScreenTest(const char* name, int screenNo) : name_(name), screenNo_(screenNo) {}

    TestProgram t;
    Program& p = t.p();
    Form& f() { return p.form(name_); }

    // One user action, as the view runs it.
    void act(const std::function<void()>& action) { p.userAction(action); }
    void click(const std::string& control, int index = -1) { t.click(name_, control, index); }
    void press(int button) { t.press(name_, button); }
    void item(const char* label) { t.item(name_, label); }
    // The screen as the navigator shows it.
    void showHere() { t.show(screenNo_); }
    bool opt(const char* name) { return f().option(name).value(); }
    int chk(const char* name) { return f().check(name).value(); }
    std::vector<std::string> messages() { return t.takeMessages(); }

    // Every visible control inside `panel` lies within its container and within what the window shows,
    // stands clear of its siblings, and is not covered by a frame laid in front of one of its containers.
    void expectLaidOut(const Control& panel);

    // This copy of the screen frame: Back and Forward count from this screen and keep the remembered
    // column, the jumps show the direct-fired screens whatever the unit type, the print items only answer
    // with the print message, and PRINT QUOTE writes the letter of the unit type once a column is checked.
    void expectDirectFiredFrame();

private:
    const char* name_;
    int screenNo_;
};

inline void DFScreenTest::expectLaidOut(const Control& panel) {
    using namespace layout;
    const Form& form = panel.form();
    std::vector<const Control*> placed;
    for (const auto& owned : form.controls()) {
        const Control& c = *owned;
        if (!Inside(c, panel) || !c.visible() || c.isContainer() || c.kind() == ControlKind::Line) continue;
        const Rect r = InWindow(c);
        // Frames cut what they hold at their edges; a group may run past its panel, its contents may not.
        for (const Control* k = c.container(); k; k = k->container()) {
            const Rect box = InWindow(*k);
            EXPECT_TRUE(r.left >= box.left && r.top >= box.top && r.right <= box.right && r.bottom <= box.bottom)
                << Named(c) << " runs out of " << Named(*k);
        }
        EXPECT_LE(r.right, ShownWidth) << Named(c) << " runs out of the window";
        EXPECT_LE(r.bottom, ShownHeight) << Named(c) << " runs out of the window";
        placed.push_back(&c);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->container() != placed[j]->container()) continue;
            EXPECT_TRUE(Apart(InWindow(*placed[i]), InWindow(*placed[j])))
                << Named(*placed[i]) << " overlaps " << Named(*placed[j]);
        }
    }
    // A frame laid in front of one of a control's containers must not cover it.
    for (const Control* c : placed) {
        for (const Control* k = c->container(); k && k != panel.container(); k = k->container()) {
            for (const Control* sibling : form.children(k->container())) {
                if (!sibling->isContainer() || !sibling->visible()) continue;
                if (StackIndex(form, *sibling) <= StackIndex(form, *k)) continue;
                EXPECT_TRUE(Apart(InWindow(*c), InWindow(*sibling))) << Named(*c) << " lies under " << Named(*sibling);
            }
        }
    }
}

inline void DFScreenTest::expectDirectFiredFrame() {
    showHere();
    p.SavedModelSlot = 3;
    p.SavedLargerHP = "7.5";
    press(1);
    EXPECT_EQ(p.ScreenNo, screenNo_ - 1);
    showHere();
    press(2);
    EXPECT_EQ(p.ScreenNo, screenNo_ + 1);
    EXPECT_EQ(p.SavedModelSlot, 3);
    EXPECT_EQ(p.SavedLargerHP, "7.5");

    p.UnitType = "Vesk";
    for (int i = 3; i <= 8; ++i) {
        showHere();
        press(0);
        press(i);
        EXPECT_EQ(p.ScreenNo, i - 2) << i;
        EXPECT_FALSE(f().control("fraMenu").visible()) << i;
    }
    EXPECT_EQ(p.SavedModelSlot, 3);

    // A column checked behind the navigator's back: the print items still refuse, the quote goes out.
    std::vector<std::string> letters;
    UnitLine df;
    df.printWorksheet = [&] { letters.push_back("worksheet"); };
    df.printSubmittal = [&] { letters.push_back("submittal"); };
    df.writeQuote = [&] { letters.push_back("quote"); };
    p.registerLine("DF", df);
    p.UnitType = "DF";
    showHere();
    messages();
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        item(label);
        EXPECT_EQ(messages(), std::vector<std::string>{PrintMessage}) << label;
        EXPECT_FALSE(f().control("fraMenu").visible()) << label;
    }
    p.form("frmMain").option("optSelect", 3).setValue(true);
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice"}) {
        item(label);
        EXPECT_EQ(messages(), std::vector<std::string>{PrintMessage}) << label;
    }
    item("lblMenuQuote");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(letters, std::vector<std::string>{"quote"});
}

} // namespace tolvern::test
