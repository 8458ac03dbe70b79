// Registers the direct-fired line: its option screens and its entry points for the navigator.
#pragma once
namespace tolvern {
class Program;
void RegisterDF(Program& p);
} // namespace tolvern
