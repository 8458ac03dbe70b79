// What the Vesk selection tests share: a whole program with the Vesk line chosen, the user's choices and
// entries on its five screens made by control name, each one user action, and a unit that passes the check.
#pragma once

#include "lines/shared/LineEntries.h"

#include <string>

namespace tolvern::test {

struct VeskEntries : LineEntries {
    VeskEntries() : LineEntries("cmdVesk") {}
    void click(const std::string& window, const std::string& control) { t.click(window, control); }
    void config(const std::string& control) { click("frmVeskConfiguration", control); }
    void eng(const std::string& control) { click("frmVeskEngineering", control); }
    void airflow(const std::string& control) { click("frmVeskAirflow", control); }
    void housing(const std::string& control) { click("frmVeskHousing", control); }
    void entry(const std::string& box, const std::string& text) { type("frmVeskEngineering", box, text); }
    // Opens a tab of a screen, as the user does before choosing on it.
    void tab(const std::string& window, const std::string& strip, int n) {
        p.userAction([&] { p.form(window).tabStrip(strip).userSelectTab(n); });
    }
    // The evaporative and coil sections, on the Housing screen's second tab.
    void housing2(const std::string& control) {
        tab("frmVeskHousing", "tsHousing", 2);
        housing(control);
    }
    // A horizontal make-up air unit with fan and burner that passes the check: the airflow and rise given,
    // 14 in. W.C. of natural gas, bottom discharge, right-hand controls, the rest as the screens start.
    void enter(const std::string& cfm, const std::string& rise = "20") {
        config("optHor");
        config("optRHControls");
        config("optFanBurner");
        config("optDischBottom");
        entry("txtCFM", cfm);
        entry("txtTempRise", rise);
        entry("txtInletGas", "14");
    }
    // Forward to Choice of Units: the check, then the selection.
    void choiceOfUnits() { t.show(77); }
};

} // namespace tolvern::test
