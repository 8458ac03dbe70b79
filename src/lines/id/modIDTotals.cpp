// The list price and the weight of every indirect-fired candidate: the prices above 0 among the option and
// base-unit items, the burner and a combination burner's oil manifold, and the section and option weights.
#include "lines/id/modIDTotals.h"

#include "lines/id/IDItems.h"
#include "lines/shared/LineTotals.h"

namespace tolvern {

namespace {

using namespace id;

const TotalItems IDTotalItems = {
    {HeatExchangerItem, BlowerItem},
    {{11, 80}, {BurnerItem, BurnerItem}, {ComboOilManifoldItem, ComboOilManifoldItem}},
    {},
    {{MotorWeightItem, 174}},
};

} // namespace

void TotalIDPrices(Program& p) {
    TotalLineSlots(p, IDTotalItems);
}

} // namespace tolvern
