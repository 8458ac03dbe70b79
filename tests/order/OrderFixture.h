// A whole program for the order screens' tests: screens shown by number as the navigator shows them,
// toolbar buttons and menu items pressed as a user presses them, and a unit line per unit type that
// records which document it was asked for.
#pragma once

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern::test {

struct OrderScreens : ::testing::Test {
    TestProgram t;
    Program& p = t.p();
    std::vector<std::string> calls; // "DF worksheet", "Vesk quote", ...

    OrderScreens() {
        for (const char* type : {"DF", "ID", "AT", "Vesk"}) {
            UnitLine line;
            line.printWorksheet = [this, type](int) { calls.push_back(std::string(type) + " worksheet"); };
            line.printSubmittal = [this, type](int) { calls.push_back(std::string(type) + " submittal"); };
            line.writeQuote = [this, type](int) { calls.push_back(std::string(type) + " quote"); };
            p.registerLine(type, line);
        }
    }

    Form& form(const std::string& name) { return p.form(name); }
    void show(int screenNo) { t.show(screenNo); }
    void click(const std::string& window, const std::string& control, int index = -1) {
        t.click(window, control, index);
    }
    void press(const std::string& window, int button) { t.press(window, button); }
    void item(const std::string& window, const std::string& label) { t.item(window, label); }
    bool menuOpen(const std::string& window) { return form(window).control("fraMenu").visible(); }
    // Checks a column of the Choice of Units screen, as the user would have before leaving it.
    void chooseColumn(int column) {
        p.userAction([&] { form("frmMain").option("optSelect", column).setValue(true); });
    }
    void selectTab(const std::string& window, const std::string& strip, int tab) {
        p.userAction([&] { form(window).tabStrip(strip).userSelectTab(tab); });
    }
    std::string typed(const std::string& window, const std::string& box, const std::string& text) {
        p.userAction([&] { form(window).textBox(box).userType(text); });
        return form(window).textBox(box).text();
    }
};

} // namespace tolvern::test
