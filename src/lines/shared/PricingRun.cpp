/*
 * Resets and prices a line's candidate slots in two passes, so every slot is cleared before the
 * first callback runs.
 */
#include "lines/shared/PricingRun.h"

#include "program/ModelItems.h"
#include "program/Program.h"

namespace tolvern {

void PriceLineSlots(Program& p, int lastSlot, ItemRange cleared, const std::function<void(int slot)>& priceSlot) {
    // NoItems runs from 0 to -1, so the inner loop has no turn.
    for (int slot = 1; slot <= lastSlot; ++slot)
        for (int i = cleared.first; i <= cleared.last; ++i)
            p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] = 0;
    for (int slot = 1; slot <= lastSlot; ++slot)
        if (IsGood(p.ModelData[static_cast<std::size_t>(slot)][StatusItem])) priceSlot(slot);
}

} // namespace tolvern
