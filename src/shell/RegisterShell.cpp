#include "shell/RegisterShell.h"

namespace tolvern {
void RegisterShell(Program&) {}
} // namespace tolvern
