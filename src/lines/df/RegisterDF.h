// Registers the direct-fired line with the program: its descriptor and its option screens, each created on
// first use.
#pragma once
namespace tolvern {
class Program;
} // namespace tolvern
namespace tolvern::df {
void RegisterDF(Program& p);
} // namespace tolvern::df
