// The rule the controls screens share for two options of which at most one may be taken: taking one lets
// the other go. It runs inside the change of a value, whether the user or the selection-file reader
// takes the option, and each line's rules run it again on the job a file opens to.
#pragma once

#include <span>

namespace tolvern {

class Form;

// A check box is taken when checked and lets its partner go by clearing it; a yes button is taken when
// set and lets the other option go by setting the partner, that option's no button.
struct ExclusivePair {
    const char* taken;
    const char* partner;
};

// The two exhaust-fan interlocks, which more than one controls screen offers: Yes on one sets the other's No.
inline constexpr ExclusivePair ExhaustFanInterlocks[] = {
    {"optYesExhaustFan1A", "optNoExhaustFan1B"},
    {"optYesExhaustFan1B", "optNoExhaustFan1A"},
};

void WireExclusivePairs(Form& f, std::span<const ExclusivePair> pairs);

// Each pair's rule on the options as they stand, as taking them would run it.
void ApplyExclusivePairs(Form& f, std::span<const ExclusivePair> pairs);

} // namespace tolvern
