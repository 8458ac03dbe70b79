// The navigator: shows the screen numbered ScreenNo, hides the others of its line and, on a line's
// Choice of Units screen, runs that line's check, selection, pricing and grid fill. The screens, clamps and
// hooks are those the registered unit lines describe; only the place list spans the lines.
#pragma once

namespace tolvern {
class Program;
void ShowScreen(Program& p);
} // namespace tolvern
