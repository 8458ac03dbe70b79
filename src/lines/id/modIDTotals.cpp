// The list price and the weight of every indirect-fired candidate: the option and base-unit prices, the
// burner and a combination burner's oil manifold, and the section and option weights.
#include "modIDTotals.h"

#include "IDItems.h"
#include "lines/shared/LineTotals.h"

namespace tolvern::id {

namespace {

// Every price item counts with its sign: a credit the grid shows lowers the list price.
const TotalItems IDTotalItems = {
    {HeatExchangerItem, BlowerItem},
    PriceItems({{11, 80}}, {BurnerItem, ComboOilManifoldItem}),
    {{MotorWeightItem, 174}},
};

} // namespace

void TotalIDPrices(Program& p) {
    TotalLineSlots(p, IDTotalItems);
}

} // namespace tolvern::id
