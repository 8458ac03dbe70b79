// Registers the indirect-fired line with the program: its descriptor (its screens are still to come).
#pragma once
namespace tolvern {
class Program;
void RegisterID(Program& p);
} // namespace tolvern
