// The one totals routine of the unit lines: each line names the items its quote counts.
#include "lines/shared/LineTotals.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/DecimalSum.h"
#include "selection/SupplementalItemReaders.h"

#include <optional>

namespace tolvern {

namespace {

// The supplemental items that a quote lists.
struct Supplemental {
    double price = 0, weight = 0;
};

double ListPrice(const ModelSlot& slot, const TotalItems& items, double supplemental) {
    const auto value = [&](int item) { return slot[static_cast<std::size_t>(item)].toDouble(); };
    // A base part the book has no price for (an empty field) is as unpriced as the marker says.
    for (int item : items.base)
        if (value(item) == ConsultFactory || slot[static_cast<std::size_t>(item)].isNull()) return ConsultFactory;
    double total = 0;
    for (int item : items.signedPrices)
        if (value(item) != ConsultFactory) total += value(item);
    return total + supplemental;
}

} // namespace

std::vector<int> PriceItems(std::initializer_list<ItemRange> ranges, std::initializer_list<int> more) {
    std::vector<int> items;
    for (const ItemRange& r : ranges)
        for (int item = r.first; item <= r.last; ++item)
            items.push_back(item);
    items.insert(items.end(), more);
    return items;
}

void TotalLineSlots(Program& p, const TotalItems& items, int lastSlot) {
    std::optional<Supplemental> supplemental; // read once, when a candidate needs it
    for (int s = 1; s <= lastSlot; ++s) {
        ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
        slot[ListPriceItem] = 0;
        slot[TotalWeightItem] = 0;
        if (!IsGood(slot[StatusItem])) continue;
        if (!supplemental) supplemental = Supplemental{SupplementalListPrice(p), SupplementalWeight(p)};
        slot[ListPriceItem] = ListPrice(slot, items, supplemental->price);
        DecimalSum weight;
        for (const ItemRange& range : items.weights)
            for (int item = range.first; item <= range.last; ++item)
                weight.add(slot[static_cast<std::size_t>(item)].toDouble());
        weight.add(supplemental->weight);
        slot[TotalWeightItem] = weight.total();
    }
}

} // namespace tolvern
