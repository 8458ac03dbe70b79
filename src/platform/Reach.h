// What of a window the user can reach, as the desktop decides it for the driver and the view alike:
// whether a control takes clicks and keys, and where the keyboard's focus goes (Tab, a window's start).
#pragma once

#include <optional>
#include <string>

namespace tolvern {

class Control;
class Form;
class TabStrip;

// Why the user cannot reach the control, or nothing when he can: it, a container around it or its window
// is hidden or disabled, it lies outside the part of its window that shows, a frame in front of it (or of
// a container around it) covers all of it that shows but a sliver at its edge, or an open menu in front of
// it lies over more than its edge.
std::optional<std::string> Unreachable(const Control& c);

// Whether the control can hold its window's focus: it is of a kind that takes the focus and, its window's
// own state aside, the user can reach it.
bool HoldsFocus(const Control& c);

// The control Tab (forward) or Shift+Tab moves the focus to from `from` (nullptr: from before the first
// control, or after the last going back), in the form's tab order, round the end; nullptr when the user can
// reach none. A stop is a reachable control that holds the focus, one per option group: its set button, or
// its first when none is set. From a menu item the walk goes round the items of its menu only.
Control* NextTabStop(const Form& f, const Control* from, bool forward);

// The tab strip of the window the user can reach, nullptr when none shows: the one Ctrl+Tab turns.
TabStrip* ShownTabStrip(const Form& f);

// The first tab stop on the page the strip shows (a stop that lies over the strip's panel), nullptr when
// the page has none.
Control* FirstStopOnPage(const TabStrip& strip);

} // namespace tolvern
