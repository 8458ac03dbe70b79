// NEW SELECTION: throws away every screen and brings the main window back as after start-up.
#pragma once

namespace tolvern {

class Program;

// Unloads every screen (ClearingForms set meanwhile, so no close ends the program), loads the main window
// again with the rep office's multiplier and shows it at 720, 720, then runs each line's NEW SELECTION hook.
// Shared values keep what they held.
// The caller then sets ScreenNo and calls ShowScreen.
void NewSelection(Program& p);

} // namespace tolvern
