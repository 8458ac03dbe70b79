// Registers the Vesk line with the program: its descriptor (its screens are still to come).
#pragma once
namespace tolvern {
class Program;
void RegisterVesk(Program& p);
} // namespace tolvern
