#include "shell/NewSelection.h"

#include "program/Program.h"

namespace tolvern {

namespace {

// Every screen, in the order they are unloaded.
const char* const Screens[] = {"frmIDConfiguration",
                               "frmConfiguration",
                               "frmDFEngineering",
                               "frmIDEngineering",
                               "frmIDHousing",
                               "frmIDControls",
                               "frmIDAirflow",
                               "frmAirflow",
                               "frmAT",
                               "frmControls",
                               "frmHousing",
                               "frmShipping",
                               "frmSpecials",
                               "frmMain",
                               "frmElimination",
                               "frmVeskAirflow",
                               "frmVeskConfiguration",
                               "frmVeskControls",
                               "frmVeskEngineering",
                               "frmVeskHousing"};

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
        for (const char* name : Screens)
            if (p.forms.isLoaded(name)) p.forms.unload(name);
        if (!p.forms.isRegistered("frmMain")) return;
        // Loading the main window again runs its Load: colours, layout, the screens loaded with it, the version.
        p.form("frmMain").textBox("txtMultiplier").setText(p.RepMultiplier);
    }
    Form& main = p.form("frmMain");
    main.move(720, 720);
    main.show();
}

} // namespace tolvern
