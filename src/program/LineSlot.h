// One candidate slot of ModelData with the option screens it is read against: what a line's pricing steps
// and its documents read and write of one candidate, by item number and by control name.
#pragma once

#include "platform/Variant.h"

#include <string>

namespace tolvern {

class Program;

struct LineSlot {
    Program& p;
    int slot;

    Variant& item(int i) const;
    void set(int i, const Variant& value) const { item(i) = value; }
    std::string model() const; // the model designation, "Oskel-125"
    // An option button set, a check box checked, a text box's or combo box's text, on a line's screen.
    bool option(const char* form, const char* name) const;
    bool checked(const char* form, const char* name) const;
    std::string text(const char* form, const char* name) const;
};

} // namespace tolvern
