#include "shell/NewSelection.h"

#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

std::vector<std::string> JobScreens(const Program& p) {
    std::vector<std::string> screens;
    for (const std::string& window : LineWindows(p))
        if (window != "frmMain") screens.push_back(window);
    screens.insert(screens.end(), {"frmMain", "frmElimination"});
    return screens;
}

namespace {

// Keeps ClearingForms set while the screens go, and clears it even when an unload fails, so that
// closing a window afterwards still ends the program.
class ClearingScreens {
public:
    explicit ClearingScreens(Program& p) : p_(p) { p_.ClearingForms = true; }
    ~ClearingScreens() { p_.ClearingForms = false; }
    ClearingScreens(const ClearingScreens&) = delete;
    ClearingScreens& operator=(const ClearingScreens&) = delete;

private:
    Program& p_;
};

} // namespace

void NewSelection(Program& p) {
    {
        ClearingScreens clearing(p);
        for (const std::string& name : JobScreens(p))
            if (p.forms.isLoaded(name)) p.forms.unload(name);
        if (!p.forms.isRegistered("frmMain")) return;
        // Loading the main window again runs its Load: colours, layout, the screens loaded with it, the version.
        p.form("frmMain").textBox("txtMultiplier").setText(p.RepMultiplier);
    }
    // A new job has no column of its own yet: the column and larger motor an opened file or the last visit to
    // Complete Order left would check that column of the new job's candidates and price it with that motor.
    p.SavedModelSlot = 0;
    p.SavedLargerHP.clear();
    p.SavedLargerHPModel.clear();
    p.SavedLargerHPApplied = false;
    Form& main = p.form("frmMain");
    main.move(720, 720);
    main.show();
    for (const UnitLine& line : p.lines())
        if (line.newSelection) line.newSelection(p);
}

} // namespace tolvern
