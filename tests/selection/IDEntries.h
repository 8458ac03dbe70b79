// What the indirect-fired selection tests share: a whole program with the indirect-fired line chosen, and
// the user's entries on its screens made by control name, each one user action.
#pragma once

#include "program/Program.h"
#include "support/TestProgram.h"

#include <memory>
#include <string>
#include <vector>

namespace tolvern::test {

// Until the Housing screen is built: a stand-in with the groups the check reads, each set as the screen
// starts, so the check and selection can be driven whole.
inline void StandInIDHousing(Program& p) {
    if (p.forms.isRegistered("frmIDHousing")) return;
    p.forms.registerForm("frmIDHousing", [] {
        auto f = std::make_unique<Form>("frmIDHousing");
        const std::vector<std::vector<std::string>> groups = {
            {"optCoilHousingNo", "optCoilHousing"},
            {"optVerticalMountNo", "optVerticalMount"},
            {"optPlatformNo", "optPlatformBBOnly", "optPlatformAll", "optPlatformVertical"},
            {"optRoofStd", "optRoofPitched"},
            {"optCurbNo", "optUnitCurb", "optCurbByOthers"},
        };
        for (std::size_t g = 0; g < groups.size(); ++g) {
            auto& frame = f->add<Frame>("fraOptH", static_cast<int>(g));
            for (const std::string& name : groups[g])
                f->add<OptionButton>(name, -1, &frame);
            f->option(groups[g].front()).setValue(true);
        }
        return f;
    });
}

struct IDEntries {
    TestProgram t;
    Program& p = t.p();

    IDEntries() {
        StandInIDHousing(p);
        t.show(0);
        t.click("frmMain", "cmdIF");
    }
    // Types `text` over the box's text; an empty text empties the box.
    void type(const std::string& window, const std::string& box, const std::string& text) {
        p.userAction([&] {
            TextBox& b = p.form(window).textBox(box);
            b.userType(text);
            if (text.empty()) b.userDelete();
        });
    }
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
    std::vector<std::string> messages() { return t.takeMessages(); }
    std::string eliminations() { return p.form("frmElimination").textBox("txtElimination").text(); }
    const Variant& item(int slot, int item) const { return p.ModelData[slot][item]; }
};

} // namespace tolvern::test
