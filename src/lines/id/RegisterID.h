// Registers the indirect-fired line with the program: its descriptor, its five option screens and its state.
#pragma once
namespace tolvern {
class Program;
} // namespace tolvern
namespace tolvern::id {
void RegisterID(Program& p);
} // namespace tolvern::id
