// The rule the Vesk airflow and housing screens share: a choice that the cabinet configuration or the unit
// orientation chosen on another Vesk screen does not take is refused with its message, and the group's
// neutral option is set in its place. The other screen is read when the choice is made.
#pragma once

#include <initializer_list>
#include <span>

namespace tolvern {

class Form;
class Program;

} // namespace tolvern

namespace tolvern::vesk {

struct VeskOptionRule {
    const char* name;                        // the option refused
    const char* screen;                      // the screen whose options decide
    std::initializer_list<const char*> when; // refused while one of these is set
    bool onlyWith;                           // true: refused while none of them is set instead
    const char* message;
    const char* neutral; // set in its place
};

void WireVeskOptionRules(Program& p, Form& f, std::span<const VeskOptionRule> rules);

} // namespace tolvern::vesk
