// What a number box takes: a text that reads whole as its kind of number, typed, pasted or set, so that a
// box never shows one number while the totals count another.
#pragma once

#include <memory>
#include <string_view>

namespace tolvern {

class TextBox;

enum class NumberKind {
    Count,   // a whole number from 0 up: digits only
    Dollars, // whole dollars, plain or with a comma between every group of three digits ("1,500")
    Amount,  // dollars as above with an optional sign in front and decimals after a point ("-1,250.50")
};

// Whether `text` reads whole as a number of `kind`; the empty text holds none and passes, as a box may be
// empty. While the user types, an amount may stop on its way: a sign alone, a last comma group still short
// ("1," on the way to "1,500") or a point without decimals yet.
bool HoldsNumber(std::string_view text, NumberKind kind, bool typing = false);

// Follows a box's keys: true while its last change is the user's typing (not a paste, not code).
std::shared_ptr<bool> WatchTyping(TextBox& box);

// A count box: a change that leaves a text that is no count (typed, pasted or set) empties the box.
void AddCountCheck(TextBox& box);

} // namespace tolvern
