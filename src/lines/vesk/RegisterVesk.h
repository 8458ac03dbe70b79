// Registers the Vesk line with the program: its descriptor and its five option screens.
#pragma once
namespace tolvern {
class Program;
void RegisterVesk(Program& p);
} // namespace tolvern
