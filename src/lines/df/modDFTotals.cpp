// The list price and the weight of every direct-fired candidate. A consult-factory item counts in no
// total (it shows "C/F" on its own), and a unit whose base has no price has no list price either: a sum
// without the unit itself would understate the quote.
#include "lines/df/modDFTotals.h"

#include "lines/df/DFItems.h"
#include "program/Program.h"
#include "selection/SupplementalItemReaders.h"

#include <optional>

namespace tolvern {

namespace {

using namespace df;

// The price items, each counted with its sign (a credit, shown as one, lowers the list price).
struct ItemRange {
    int first, last;
};
constexpr ItemRange PriceRanges[] = {{10, 71}, {175, 183}};
constexpr int SignedItems[] = {VAVDriveItem,       EnclosureHeaterItem,    CO2DetectorItem,
                               CODetectorItem,     COInterlockItem,        GFIItem,
                               LightingBoxItem,    SignalConditionerItem,  SmokeDetectorItem,
                               CanadianItem,       BurnerLockoutLightItem, CloggedFilterLightItem,
                               RemoteResetKitItem, ExhaustVFDItem,         ExhaustVFDByUnitItem,
                               UnitVFDItem,        SingleStarterItem,      DualStarterItem,
                               CO2InterlockItem,   PotentiometerItem};
constexpr int WeightItems[] = {
    BaseWeightItem, FilterWeightItem,     HoodWeightItem, InletDamperWeightItem, DischargeDamperWeightItem,
    HeadWeightItem, SuspensionWeightItem, StandWeightItem};

constexpr int FirstSlot = 1;
constexpr int LastSlot = 10;

// The supplemental items that a quote lists.
struct Supplemental {
    double price = 0, weight = 0;
};

double ListPrice(const ModelSlot& slot, double supplemental) {
    const auto value = [&](int item) { return slot[static_cast<std::size_t>(item)].toDouble(); };
    if (value(BasePriceItem) == ConsultFactory) return ConsultFactory;
    double total = 0;
    for (const ItemRange& range : PriceRanges)
        for (int item = range.first; item <= range.last; ++item)
            if (value(item) != ConsultFactory) total += value(item);
    for (int item : SignedItems)
        if (value(item) != ConsultFactory) total += value(item);
    return total + supplemental;
}

} // namespace

void TotalDFPrices(Program& p) {
    std::optional<Supplemental> supplemental; // read once, when a candidate needs it
    for (int s = FirstSlot; s <= LastSlot; ++s) {
        ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
        slot[ListPriceItem] = 0;
        slot[TotalWeightItem] = 0;
        if (!IsGood(slot[StatusItem])) continue;
        if (!supplemental) supplemental = Supplemental{SupplementalListPrice(p), SupplementalWeight(p)};
        slot[ListPriceItem] = ListPrice(slot, supplemental->price);
        double weight = 0;
        for (int item : WeightItems)
            weight += slot[static_cast<std::size_t>(item)].toDouble();
        slot[TotalWeightItem] = weight + supplemental->weight;
    }
}

} // namespace tolvern
