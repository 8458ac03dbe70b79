// The curb rule the housing screens share: each kind of curb opens its own sub-options with their first
// choices and closes and clears the others, so with no curb none is set. It runs alike whether the user or
// the selection-file reader chooses the curb, and the line's rules run it again on the job a file opens to.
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

// Wires optCurbByOthers, optUnitCurb and optCurbNo: each click applies the rule, then sets its kind's first
// choices.
void WireCurbRule(Form& f, const CurbSubOptions& curb);

// Opens the sub-options of the kind of curb set and closes and clears the others', as the click of that kind
// does; the open sub-options keep what the user chose among them.
void ApplySetCurbRule(Form& f, const CurbSubOptions& curb);

} // namespace tolvern
