// The list price and the weight of an indirect-fired candidate: the items that count, the markers, and the
// supplemental items that the quote lists.
#include "order/SupplementalItems.h"

#include "modIDPricingFixture.h"

namespace tolvern {
namespace {

using namespace id;

class IDTotals : public test::IDPricingTest {
protected:
    void items(int slot, std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [i, v] : values)
            p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] = v;
    }
};

TEST_F(IDTotals, ListPriceAddsThePricesAboveZeroWithTheBurnerAndComboOilManifold) {
    candidate(1, "Oskel-100");
    items(1, {{HeatExchangerItem, 12000},
              {BlowerItem, 1234},
              {BlowerMotorItem, 930},
              {FilterSectionItem, ConsultFactory},
              {InletHoodItem, 0},
              {CurbItem, 1600},
              {BurnerItem, 3002},
              {ComboOilManifoldItem, 1102},
              {HighPressureRegulatorItem, ConsultFactory},
              {GasTrainSizeItem, 3},
              {81, 500},
              {TotalWeightItem, 7},
              {MotorWeightItem, 115.5},
              {BlowerWeightItem, 1260},
              {BurnerWeightItem, 146},
              {174, -6},
              {175, 1000}});
    total();
    EXPECT_EQ(value(1, ListPriceItem), 12000 + 1234 + 930 + 1600 + 3002 + 1102);
    // Every weight item counts with its sign; nothing past them does.
    EXPECT_EQ(value(1, TotalWeightItem), 115.5 + 1260 + 146 - 6);
}

TEST_F(IDTotals, AUnitWithoutABasePriceHasNoListPrice) {
    for (int part : {HeatExchangerItem, BlowerItem}) {
        candidate(1, "Oskel-100");
        items(1, {{HeatExchangerItem, 12000}, {BlowerItem, 1234}, {BlowerMotorItem, 930}, {part, ConsultFactory}});
        total();
        EXPECT_EQ(value(1, ListPriceItem), ConsultFactory) << "item " << part;
    }
}

// Only described supplemental items count, as typed, in every candidate; other slots end at 0, and a
// second run gives the same totals.
TEST_F(IDTotals, SupplementalItemsCountInEveryCandidateAndOtherSlotsEndAtZero) {
    candidate(1, "Oskel-100");
    candidate(2, "Oskel-125");
    items(1, {{HeatExchangerItem, 12000}, {BlowerItem, 1000}, {BlowerWeightItem, 1260}});
    items(2, {{HeatExchangerItem, 14000}, {BlowerItem, 1000}, {BlowerWeightItem, 1420}});
    candidate(3, "Oskel-150");
    p.ModelData[3][StatusItem] = "Bad (HE Filt)";
    items(3, {{ListPriceItem, 99}, {TotalWeightItem, 99}});
    SetSupplementalItem(p, 1, {"Roof curb adapter", "1,250", "", "40"});
    SetSupplementalItem(p, 2, {"Credit", "-100", "", ""});
    SetSupplementalItem(p, 3, {"", "900", "", "900"});
    SetSupplementalItem(p, 4, {"Spare belts", "$75", "", "5"});
    for (int run = 0; run < 2; ++run) {
        total();
        EXPECT_EQ(value(1, ListPriceItem), 13000 + 1250 - 100);
        EXPECT_EQ(value(2, ListPriceItem), 15000 + 1250 - 100);
        EXPECT_EQ(value(1, TotalWeightItem), 1260 + 40 + 5);
        EXPECT_EQ(value(3, ListPriceItem), 0);
        EXPECT_EQ(value(3, TotalWeightItem), 0);
    }
}

} // namespace
} // namespace tolvern
