// The column a worksheet prints: its ModelData items and the controls of the line's option screens, read
// by name as the worksheet's rows name them.
#pragma once

#include "platform/Variant.h"

#include <string>

namespace tolvern {

class Program;

struct WorksheetSlot {
    Program& p;
    int slot;

    const Variant& item(int i) const;
    std::string model() const;
    bool option(const char* form, const char* name) const;
    bool checked(const char* form, const char* name) const;
    std::string text(const char* form, const char* name) const; // a text box's or combo box's text
};

} // namespace tolvern
