// Registers the air-turnover line with the program: its descriptor and its screen.
#pragma once
namespace tolvern {
class Program;
} // namespace tolvern
namespace tolvern::at {
void RegisterAT(Program& p);
} // namespace tolvern::at
