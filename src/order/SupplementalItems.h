// The boxes of the twenty supplemental items on the Supplemental Items screen and the value checks of
// their list prices and weights. The record and its readers are in selection/SupplementalItemReaders.h.
#pragma once

#include "selection/SupplementalItemReaders.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

class Form;
class Frame;
class Program;

constexpr double ListPriceBound = 1000000;
constexpr double WeightBound = 10000;

// The value check of a list price or a weight: a text stays when it reads whole as an amount (a sign,
// grouped commas, decimals and a point without any allowed) that is not 0 and lies within the bound either side of 0 (a
// credit is held to the bound a charge is, so every amount prints whole); while the user types, any amount on its way
// within the bound stays, and the check of the finished value waits until the box is left.
bool SupplementalValueKept(std::string_view text, double bound, bool typing = false);

// What a list-price box holds of a selection file's `text`, as it would hold the text once the user left it
// (AmountLeft): a whole amount as written, a fraction in its whole dollars (nothing where they are 0), an
// amount on its way with its commas read out ("1,5" is "15"); none where no such box holds it (no number, 0,
// beyond the bound).
std::optional<std::string> ListPriceOpens(const std::string& text);
// The same for a weight box: the weight as written, less a point with no decimals after it ("12." is "12",
// "12.5" stays), its commas read out where they do not group its thousands.
std::optional<std::string> WeightOpens(const std::string& text);

// Builds the column captions and the boxes of items 01 to 10 into `first` and of 11 to 20 into `second`,
// row by row, and gives every list-price and weight box its check. A list price keeps whole dollars: its
// cents go, half to even, once the amount is finished (left, pasted or set by code), so every print of the
// item is the amount the totals add.
void AddSupplementalItemBoxes(Form& f, Frame& first, Frame& second);

// Sets the four boxes in the order a selection file holds them: description, list price, static
// pressure, weight. The checks run as the boxes change.
void SetSupplementalItem(Program& p, int n, const SupplementalItem& item);

} // namespace tolvern
