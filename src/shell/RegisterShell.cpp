/*
 * Hands the form registry a maker for each of the shell's windows; two hold the program by
 * reference, so it must outlive them.
 */
#include "shell/RegisterShell.h"

#include "program/Program.h"
#include "shell/frmElimination.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

namespace tolvern {
void RegisterShell(Program& p) {
    p.forms.registerForm("frmSplash", [&p] { return std::make_unique<frmSplash>(p); });
    p.forms.registerForm("frmMain", [&p] { return std::make_unique<frmMain>(p); });
    p.forms.registerForm("frmElimination", [] { return std::make_unique<frmElimination>(); });
}
} // namespace tolvern
