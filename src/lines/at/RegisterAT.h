// Registers the air-turnover line with the program: its descriptor (its screens are still to come).
#pragma once
namespace tolvern {
class Program;
void RegisterAT(Program& p);
} // namespace tolvern
