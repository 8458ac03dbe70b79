// The list price and the weight of every direct-fired candidate. A consult-factory item counts in no
// total (it shows "C/F" on its own), and a unit whose base has no price has no list price either: a sum
// without the unit itself would understate the quote.
#include "modDFTotals.h"

#include "DFItems.h"
#include "lines/shared/LineTotals.h"

namespace tolvern::df {

namespace {

// Every price item counts with its sign: a credit the grid shows lowers the list price.
const TotalItems DFTotalItems = {
    {BasePriceItem},
    PriceItems({{10, 71}, {175, 183}}, {VAVDriveItem,       EnclosureHeaterItem,    CO2DetectorItem,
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

} // namespace tolvern::df
