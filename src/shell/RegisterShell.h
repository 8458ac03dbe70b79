// Registers the shell's windows (start-up, main window, eliminated models) with a program.
#pragma once
namespace tolvern {
class Program;
void RegisterShell(Program& p);
} // namespace tolvern
