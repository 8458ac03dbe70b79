// The pricing run of every unit line: the price items of the candidate slots cleared, then each "GOOD"
// candidate priced by the line's own steps.
#pragma once

#include <functional>

namespace tolvern {

class Program;

struct ItemRange {
    int first, last;
};
// No item: for a line whose selection empties ModelData before every run.
inline constexpr ItemRange NoItems{0, -1};

// Clears items `cleared` of slots 1 to `lastSlot`, whatever their status (an empty range clears none), then
// runs `priceSlot` for each of those slots whose candidate is "GOOD", in slot order.
void PriceLineSlots(Program& p, int lastSlot, ItemRange cleared, const std::function<void(int slot)>& priceSlot);

} // namespace tolvern
