// The rules between the Vesk screens: a choice that the cabinet configuration (Engineering) or the unit
// orientation (Arrangement) does not take is refused with its message, and its group's neutral option is set
// in its place (a check box is unchecked). Each rule holds whichever side changes: the choice's click refuses
// it, a later change of the configuration (as it is clicked) or of the orientation (as the arrangement screen
// is left) clears it with the same message, and an opened job is held to it, so no job the screens make
// carries a choice its configuration refuses.
#pragma once

#include <initializer_list>

namespace tolvern {

class Form;
class Program;

} // namespace tolvern

namespace tolvern::vesk {

struct VeskOptionRule {
    const char* window;                      // the screen of the choice
    const char* name;                        // the option or check box refused
    const char* screen;                      // the screen whose options decide
    std::initializer_list<const char*> when; // refused while one of these is set
    bool onlyWith;                           // true: refused while none of them is set instead
    const char* message;
    const char* neutral; // set in its place; nullptr: the choice is a check box, unchecked
};

// The choices of `f` that a rule refuses: each click refuses its choice ahead of the choice's own handlers,
// which run only when the choice stands.
void WireVeskOptionRules(Program& p, Form& f);

// The cabinet configuration's buttons of the engineering screen: each one set clears the choices of the other
// screens that it refuses.
void WireVeskCabinetConfiguration(Program& p, Form& engineering);

// Clears, with its message, every choice the options of `screen` refuse, on the screens already made (a
// screen not made yet shows its first choices, which every rule takes).
void ApplyVeskOptionRules(Program& p, const char* screen);

} // namespace tolvern::vesk
