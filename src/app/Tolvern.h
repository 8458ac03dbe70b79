// Builds a whole program: every window and unit line registered with it, in a process that a file-size
// limit does not end.
#pragma once
namespace tolvern {
class Program;
void RegisterTolvern(Program& p);
} // namespace tolvern
