// The Vesk leg weights: each leg group the leg pricing counted, the count times one leg of its height from
// the rows LEGS36 to LEGS96 of SVeskWeights.
#include "VeskWindows.h"
#include "modVeskWeightColumns.h"
#include "modVeskWeights.h"
#include "platform/Database.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"

#include <optional>
#include <string>

namespace tolvern::vesk {

namespace {

constexpr int LegGroups = 6;
// The groups are weighed in the order their weight items stand, cabinet legs first.
static_assert(PlenumLegsWeightItem == LegsWeightItem + LegGroups - 1);
// The added legs of an upright unit stand this much taller than its others, and only up to the tallest.
constexpr int AddedLegsRise = 36;
constexpr int TallestLeg = 96;

// The leg height chosen on the housing screen; nothing for a stand, a base or no legs.
std::optional<int> ChosenHeight(const Form& housing) {
    for (int height = 36; height <= TallestLeg; height += 12)
        if (housing.option("opt" + std::to_string(height) + "Leg").value()) return height;
    return std::nullopt;
}

void WeighLegs(Program& p, ModelSlot& slot, int height) {
    const std::optional<std::string> column = WeightColumns(p, slot).of(Designation::BaseModel);
    for (int g = 0; g < LegGroups; ++g) {
        const int countItem = LegsQtyItem + 2 * g;
        const int weightItem = LegsWeightItem + g;
        const double count = slot[static_cast<std::size_t>(countItem)].toDouble();
        // The cabinet's own legs are weighed whatever their count; a group the pricing did not count is not.
        if (g > 0 && count == 0) continue;
        const bool added = g == 1;
        const int weighedHeight = added ? height + AddedLegsRise : height;
        if (weighedHeight > TallestLeg || !column) continue;
        const std::string row = "LEGS" + std::to_string(weighedHeight);
        slot[static_cast<std::size_t>(weightItem)] =
            count * LookupWeight(p, WeightTable, "OPTION = " + CriteriaText(row), *column);
    }
}

} // namespace

void ComputeVeskLegWeights(Program& p) {
    const std::optional<int> height = ChosenHeight(p.form(Housing));
    if (!height) return;
    for (int s = 1; s < ModelSlots; ++s) {
        ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
        if (IsGood(slot[StatusItem])) WeighLegs(p, slot, *height);
    }
}

} // namespace tolvern::vesk
