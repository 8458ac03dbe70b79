// Registers the selection-file dialog, through which a job is saved and opened.
#pragma once
namespace tolvern {
class Program;
void RegisterJobFile(Program& p);
} // namespace tolvern
