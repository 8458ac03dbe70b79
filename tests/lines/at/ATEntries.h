// What the air-turnover selection tests share: a whole program with the air-turnover line chosen, and the
// user's entries on its one screen made by control name, each one user action.
#pragma once

#include "lines/shared/LineEntries.h"

#include <string>

namespace tolvern::test {

struct ATEntries : LineEntries {
    ATEntries() : LineEntries("cmdAT") {}
    void at(const std::string& box, const std::string& text) { type("frmAT", box, text); }
    void click(const std::string& control) { t.click("frmAT", control); }
    // A unit that passes the check: the airflow and rise given, 14 in. W.C. of natural gas on an on/off
    // burner, the rest as the screen starts.
    void enter(const std::string& cfm, const std::string& rise = "20") {
        at("txtCFM", cfm);
        at("txtTempRise", rise);
        at("txtInletGas", "14");
    }
    // Forward to Choice of Units: the check, then the selection.
    void choiceOfUnits() { t.show(54); }
};

} // namespace tolvern::test
