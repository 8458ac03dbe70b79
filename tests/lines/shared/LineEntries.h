// What the selection tests of every line share: a whole program with one unit line chosen from the main
// menu, the user's typing into a box as one user action, and what the check and selection leave to read.
#pragma once

#include "program/Program.h"
#include "support/TestProgram.h"

#include <string>
#include <vector>

namespace tolvern::test {

struct LineEntries {
    TestProgram t;
    Program& p = t.p();

    // Starts the line of the main menu's `button` ("cmdDF", "cmdIF").
    explicit LineEntries(const char* button) {
        t.show(0);
        t.click("frmMain", button);
    }
    // Types `text` over the box's text; an empty text empties the box.
    void type(const std::string& window, const std::string& box, const std::string& text) {
        p.userAction([&] {
            TextBox& b = p.form(window).textBox(box);
            b.userType(text);
            if (text.empty()) b.userDelete();
        });
    }
    std::vector<std::string> messages() { return t.takeMessages(); }
    std::string eliminations() { return p.form("frmElimination").textBox("txtElimination").text(); }
    const Variant& item(int slot, int item) const { return p.ModelData[slot][item]; }
    // A global as the driver shows it by name.
    Variant global(const char* name) const {
        Variant v;
        p.global(name, v);
        return v;
    }
};

} // namespace tolvern::test
