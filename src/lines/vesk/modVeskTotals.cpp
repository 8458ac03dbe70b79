// The list price and the weight of every Vesk candidate: the base unit, motor, burner, airflow, control,
// housing, leg and evaporative prices, and every section, option and leg weight the grid and the
// worksheet show, the curbs under the added sections and the external fan motor included.
#include "modVeskTotals.h"

#include "lines/shared/LineTotals.h"
#include "modVeskSelection.h"
#include "modVeskWeights.h"
#include "program/ModelItems.h"

namespace tolvern::vesk {

namespace {

// clang-format off
const TotalItems VeskTotalItems = {
    {BasePriceItem},
    PriceItems({{284, 295}, {299, 308}, {319, 326}, {330, 333}, {335, 337}, {344, 348}, {360, 363}, {367, 372},
                {390, 394}},
               {BasePriceItem, 12, 17, 30, 32, 40, 42, 43, 44, 46, 47, 48, 51, 52, 54, 56, 57, 68, 175, 184, 310, 312,
                313, 315, 316, 317, 328, 341, 350, 352, 354, 356, 358, 387}),
    {{BurnerSectionWeightItem, FanSectionWeightItem}, {FilterWeightItem, HoodWeightItem},
     {InletDamperWeightItem, InletDamperWeightItem}, {CurbWeightItem, PlatformWeightItem},
     {BurnerWeightItem, BurnerWeightItem}, {StandWeightItem, HeadWeightItem}, {DischargeSleeveWeightItem, 386},
     {EvapCurbWeightItem, PlenumCurbWeightItem}},
};
// clang-format on

} // namespace

void TotalVeskPrices(Program& p) {
    TotalLineSlots(p, VeskTotalItems, VeskLastSlot);
}

} // namespace tolvern::vesk
