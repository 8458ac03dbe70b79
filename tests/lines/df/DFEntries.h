// What the direct-fired selection tests share: a whole program with the direct-fired line chosen, and the
// user's entries on its screens made by control name, each one user action.
#pragma once

#include "lines/shared/LineEntries.h"

#include <string>

namespace tolvern::test {

struct DFEntries : LineEntries {
    DFEntries() : LineEntries("cmdDF") {}
    void eng(const std::string& box, const std::string& text) { type("frmDFEngineering", box, text); }
    void click(const std::string& window, const std::string& control) { t.click(window, control); }
    // A unit that passes the check and that every model's gas train takes: the airflow and rise given, 14 in.
    // W.C. of gas, the rest as the screens start.
    void enter(const std::string& cfm, const std::string& rise = "50", const std::string& esp = "") {
        eng("txtCFM", cfm);
        eng("txtTempRise", rise);
        eng("txtESP", esp);
        eng("txtInletDFGas", "14");
    }
    // Forward to Choice of Units: the check, then the selection.
    void choiceOfUnits() { t.show(7); }
};

} // namespace tolvern::test
