// The list price counts the base unit, the options, the burner and a combination burner's oil manifold, and
// the weight the base weight; the supplemental items add to both.
#include "modATTotals.h"

#include "ATItems.h"
#include "lines/shared/LineTotals.h"

namespace tolvern::at {

namespace {

// Every price item counts with its sign: a credit the grid shows lowers the list price.
const TotalItems ATTotalItems = {
    {BasePriceItem},
    PriceItems({{BasePriceItem, 80}}, {BurnerItem, ComboOilManifoldItem}),
    {{BaseWeightItem, SecondWeightItem}},
};

} // namespace

void TotalATPrices(Program& p) {
    TotalLineSlots(p, ATTotalItems);
}

} // namespace tolvern::at
