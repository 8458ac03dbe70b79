// Registers the Vesk line with the program: its descriptor, its five option screens and its state.
#pragma once
namespace tolvern {
class Program;
} // namespace tolvern
namespace tolvern::vesk {
void RegisterVesk(Program& p);
} // namespace tolvern::vesk
