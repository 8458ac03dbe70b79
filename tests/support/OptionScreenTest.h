// What the tests of the option screens of every line share: a whole program, the screen driven through
// the action boundary as a user would, and the checks of the screen's layout and of its copy of the
// screen frame.
#pragma once

#include "program/Program.h"
#include "support/LayoutCheck.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tolvern::test {

// The part of a window 8295 x 7700 twips that its fixed single border and caption leave to the controls.
constexpr int ShownWidth = 8205;
constexpr int ShownHeight = 7320;

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color DarkGrey = RGB(64, 64, 64);

inline const std::string PrintMessage = "You must make a Model Selection before attempting to print!";

class OptionScreenTest : public ::testing::Test {
protected:
    OptionScreenTest(const char* name, int screenNo) : name_(name), screenNo_(screenNo) {}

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

    // The layout check over `panel`, in what this screen's window shows.
    void expectLaidOut(const Control& panel) { test::expectLaidOut(panel, ShownWidth, ShownHeight); }

    // This copy of the screen frame: Back and Forward count from this screen and keep the remembered
    // column, the jumps show the screens of the line whose Arrangement screen is `arrangement` whatever
    // the unit type, the print items only answer with the print message, and PRINT QUOTE writes the
    // letter of the unit type (`unitType`) once a column is checked.
    void expectLineFrame(const char* unitType, int arrangement);

private:
    const char* name_;
    int screenNo_;
};

inline void OptionScreenTest::expectLineFrame(const char* unitType, int arrangement) {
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
        EXPECT_EQ(p.ScreenNo, arrangement + i - 3) << i;
        EXPECT_FALSE(f().control("fraMenu").visible()) << i;
    }
    EXPECT_EQ(p.SavedModelSlot, 3);

    // A column checked behind the navigator's back: the print items still refuse, the quote goes out.
    std::vector<std::string> letters;
    UnitLine line;
    line.printWorksheet = [&](int) { letters.push_back("worksheet"); };
    line.printSubmittal = [&](int) { letters.push_back("submittal"); };
    line.writeQuote = [&](int) { letters.push_back("quote"); };
    p.registerLine(unitType, line);
    p.UnitType = unitType;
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
