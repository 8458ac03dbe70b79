#include "shell/RegisterShell.h"

#include "program/Program.h"
#include "shell/frmSplash.h"

namespace tolvern {
void RegisterShell(Program& p) {
    p.forms.registerForm("frmSplash", [&p] { return std::make_unique<frmSplash>(p); });
}
} // namespace tolvern
