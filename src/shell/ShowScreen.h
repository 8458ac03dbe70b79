// The navigator: shows the screen numbered ScreenNo, hides the others of its line and, on a line's
// Choice of Units screen, runs that line's check, selection, pricing and grid fill; on the Vesk engineering
// screen it applies the sections chosen on the Vesk arrangement screen.
#pragma once

namespace tolvern {
class Program;
void ShowScreen(Program& p);
} // namespace tolvern
