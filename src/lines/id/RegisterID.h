// Registers the indirect-fired line with the program: its descriptor and its five option screens.
#pragma once
namespace tolvern {
class Program;
void RegisterID(Program& p);
} // namespace tolvern
