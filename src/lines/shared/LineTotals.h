// The list price and the unit weight of every candidate of a line, from the items its pricing run left and
// the supplemental items; the weight is the exact decimal sum of the weights listed. A consult-factory item
// counts in no total (it shows "C/F" on its own), and a unit whose base has no price has no list price
// either: a sum without the unit itself would understate the quote.
#pragma once

#include "lines/shared/PricingRun.h"
#include "program/ModelItems.h"

#include <initializer_list>
#include <vector>

namespace tolvern {

class Program;

// Which items of a slot a line's totals read.
struct TotalItems {
    std::vector<int> base;          // a consult-factory marker here makes the list price consult factory
    std::vector<int> signedPrices;  // counted with their sign, a credit lowering the list price
    std::vector<ItemRange> weights; // counted whatever they hold
};

// The items of the ranges, in order, then the further items.
std::vector<int> PriceItems(std::initializer_list<ItemRange> ranges, std::initializer_list<int> more = {});

// Writes ListPriceItem and TotalWeightItem of slots 1 to `lastSlot` (the line's candidate slots); a slot
// that is not "GOOD" ends with 0 in both.
void TotalLineSlots(Program& p, const TotalItems& items, int lastSlot = GridColumns);

} // namespace tolvern
