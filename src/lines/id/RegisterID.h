// The indirect-fired line's windows, registered with the program.
#pragma once

namespace tolvern {
class Program;
void RegisterID(Program& p);
} // namespace tolvern
