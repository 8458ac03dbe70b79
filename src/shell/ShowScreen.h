// The navigator: shows the screen numbered ScreenNo, hides the others of its line and, on a line's
// Choice of Units screen, runs that line's check, selection, pricing and grid fill. The screens, clamps and
// hooks are those the registered unit lines describe; only the place list spans the lines.
#pragma once

#include <utility>

namespace tolvern {
class Program;
// False when the requested screen does not show: a Choice of Units chain stopped by a failed check or by no
// candidate left, which leaves the screen shown before.
bool ShowScreen(Program& p);
// Where the screen shown stands (left, top): where the next screen takes its place. Looking creates every
// screen of the place list, hidden, as the original's navigator did.
std::pair<int, int> PlaceOfShownScreen(Program& p);
// The same place, read from the screens that exist and creating none (a screen not made shows nowhere): for
// opening a file, which sets every screen aside at once.
std::pair<int, int> PlaceOfVisibleScreen(Program& p);
} // namespace tolvern
