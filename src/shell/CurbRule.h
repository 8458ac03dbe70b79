// The curb rule the housing screens share: each kind of curb opens its own sub-options with their first
// choices and closes and clears the others, so with no curb none is set. It runs alike whether the user or
// the selection-file reader chooses the curb.
#pragma once

#include <span>

namespace tolvern {

class Form;

// The sub-options of the curb by others and of the factory curb, and those each kind starts with.
struct CurbSubOptions {
    std::span<const char* const> byOthers;
    std::span<const char* const> factory;
    std::span<const char* const> byOthersStart;
    std::span<const char* const> factoryStart;
};

// Wires optCurbByOthers, optUnitCurb and optCurbNo.
void WireCurbRule(Form& f, const CurbSubOptions& curb);

// Closes and clears the sub-options of the kinds of curb not chosen, as the click of the curb chosen does;
// the chosen kind's sub-options keep what the user chose among them.
void ApplySetCurbRule(Form& f, const CurbSubOptions& curb);

} // namespace tolvern
