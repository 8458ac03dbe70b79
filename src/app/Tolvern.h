// Builds a whole program: every window and unit line registered with it.
#pragma once
namespace tolvern {
class Program;
void RegisterTolvern(Program& p);
} // namespace tolvern
