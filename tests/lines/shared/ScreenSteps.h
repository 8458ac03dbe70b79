// Steps on a line's screens as a user takes them, for the tests that set up a whole job.
#pragma once

#include "platform/Form.h"
#include "program/Program.h"

namespace tolvern::test {

// A click, or a text typed into a box or a list; `tab` is the tab of the window's tab strip "tsControls" that
// shows the control.
struct Step {
    const char* form;
    const char* control;
    const char* text = nullptr;
    int tab = 0;
};

// Takes one step as one user action: the tab first, then the click or the keys.
inline void TakeStep(Program& p, const Step& s) {
    p.userAction([&] {
        Form& f = p.form(s.form);
        if (s.tab) f.tabStrip("tsControls").userSelectTab(s.tab);
        Control& c = f.control(s.control);
        if (!s.text)
            c.userClick();
        else if (c.kind() == ControlKind::ComboBox)
            f.combo(s.control).userType(s.text);
        else
            f.textBox(s.control).userType(s.text);
    });
}

} // namespace tolvern::test
