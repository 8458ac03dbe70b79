// The list price and the weight of every direct-fired candidate. A consult-factory item counts in no
// total (it shows "C/F" on its own), and a unit whose base has no price has no list price either: a sum
// without the unit itself would understate the quote.
#include "lines/df/modDFTotals.h"

#include "lines/df/DFItems.h"
#include "lines/shared/LineTotals.h"

#include <initializer_list>
#include <vector>

namespace tolvern {

namespace {

using namespace df;

std::vector<int> Items(std::initializer_list<ItemRange> ranges, std::initializer_list<int> more) {
    std::vector<int> items;
    for (const ItemRange& r : ranges)
        for (int item = r.first; item <= r.last; ++item)
            items.push_back(item);
    items.insert(items.end(), more);
    return items;
}

// Every price item counts with its sign: a credit the grid shows lowers the list price.
const TotalItems DFTotalItems = {
    {BasePriceItem},
    {},
    Items({{10, 71}, {175, 183}}, {VAVDriveItem,       EnclosureHeaterItem,    CO2DetectorItem,
                                   CODetectorItem,     COInterlockItem,        GFIItem,
                                   LightingBoxItem,    SignalConditionerItem,  SmokeDetectorItem,
                                   CanadianItem,       BurnerLockoutLightItem, CloggedFilterLightItem,
                                   RemoteResetKitItem, ExhaustVFDItem,         ExhaustVFDByUnitItem,
                                   UnitVFDItem,        SingleStarterItem,      DualStarterItem,
                                   CO2InterlockItem,   PotentiometerItem}),
    {{BaseWeightItem, BaseWeightItem},
     {FilterWeightItem, FilterWeightItem},
     {HoodWeightItem, HoodWeightItem},
     {InletDamperWeightItem, InletDamperWeightItem},
     {DischargeDamperWeightItem, DischargeDamperWeightItem},
     {HeadWeightItem, HeadWeightItem},
     {SuspensionWeightItem, SuspensionWeightItem},
     {StandWeightItem, StandWeightItem}},
};

} // namespace

void TotalDFPrices(Program& p) {
    TotalLineSlots(p, DFTotalItems);
}

} // namespace tolvern
