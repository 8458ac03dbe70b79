// NEW SELECTION: throws away every screen and brings the main window back as after start-up.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

class Program;

// Every screen a job stands on, in the order NEW SELECTION unloads them: the lines' own and the order
// screens, then the main window and the eliminations.
std::vector<std::string> JobScreens(const Program& p);

// Unloads every screen (ClearingForms set meanwhile, so no close ends the program), loads the main window
// again with the rep office's multiplier and shows it at 720, 720, then runs each line's NEW SELECTION hook.
// Shared values keep what they held.
// The caller then sets ScreenNo and calls ShowScreen.
void NewSelection(Program& p);

} // namespace tolvern
