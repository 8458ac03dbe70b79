// What the indirect-fired selection tests share: a whole program with the indirect-fired line chosen, and
// the user's entries on its screens made by control name, each one user action.
#pragma once

#include "lines/shared/LineEntries.h"

#include <string>

namespace tolvern::test {

struct IDEntries : LineEntries {
    IDEntries() : LineEntries("cmdIF") {}
    void eng(const std::string& box, const std::string& text) { type("frmIDEngineering", box, text); }
    // The user's click on an option; on the Controls screen the tab that shows it is opened first.
    void click(const std::string& window, const std::string& control) {
        t.click(window, control);
        if (window != "frmIDControls") return;
        for (int tab = 1; tab <= 3 && !p.form(window).option(control).value(); ++tab) {
            p.userAction([&] { p.form(window).tabStrip("tsControls").userSelectTab(tab); });
            t.click(window, control);
        }
    }
    // A unit that passes the check: a horizontal arrangement, the airflow and rise given, 14 in. W.C. of
    // natural gas on an on/off burner, the rest as the screens start.
    void enter(const std::string& cfm, const std::string& rise = "50", const std::string& esp = "") {
        click("frmIDConfiguration", "optUnitHHL");
        eng("txtCFM", cfm);
        eng("txtTempRise", rise);
        eng("txtESP", esp);
        eng("txtInletGas", "14");
    }
    // Forward to Choice of Units: the check, then the selection.
    void choiceOfUnits() { t.show(36); }
};

} // namespace tolvern::test
