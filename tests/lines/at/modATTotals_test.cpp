// The list price and the weight of an air-turnover candidate: the items that count, the markers, the
// supplemental items that the quote lists, and the slots that end at 0.
#include "order/SupplementalItems.h"

#include "modATPricingFixture.h"

namespace tolvern {
namespace {

using namespace at;

class ATTotals : public test::ATPricingTest {
protected:
    void items(int slot, std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [i, v] : values)
            p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] = v;
    }
};

// A credit counts with its sign, as the grid shows it; the consult-factory items stand apart as "C/F" and
// no-charge items add nothing. Items past 80 count only as the burner and a combination burner's oil
// manifold.
TEST_F(ATTotals, ListPriceAddsThePricedItemsWithTheBurnerAndComboOilManifold) {
    candidate(1, "Tarvo-136");
    items(1, {{BasePriceItem, 10000},
              {BlowerMotorItem, 620},
              {DisconnectItem, ConsultFactory},
              {RemotePanelItem, 0},
              {NightSetbackItem, -50},
              {FieldExtensionsItem, 501},
              {81, 999},
              {GasTrainSizeItem, 3},
              {BurnerItem, 3002},
              {ComboOilManifoldItem, 1102},
              {BaseWeightItem, 1150.5},
              {SecondWeightItem, -20},
              {152, 400}});
    total();
    EXPECT_EQ(value(1, ListPriceItem), 10000 + 620 - 50 + 501 + 3002 + 1102);
    EXPECT_EQ(value(1, TotalWeightItem), 1150.5 - 20);
}

TEST_F(ATTotals, AUnitWithoutABasePriceHasNoListPrice) {
    candidate(1, "Tarvo-136");
    items(1, {{BasePriceItem, ConsultFactory}, {BlowerMotorItem, 620}, {BurnerItem, 3002}});
    total();
    EXPECT_EQ(value(1, ListPriceItem), ConsultFactory);
}

// Only described supplemental items count, by their numbers without the thousands commas and blanks, in
// every candidate; other slots of the ten end at 0, slots 11 to 20 are not touched, and a second run gives
// the same totals.
TEST_F(ATTotals, SupplementalItemsCountInEveryCandidate) {
    candidate(1, "Tarvo-136");
    candidate(2, "Tarvo-248", "100-5.0");
    items(1, {{BasePriceItem, 1000}, {BaseWeightItem, 1150}});
    items(2, {{BasePriceItem, 2000}, {BaseWeightItem, 2720}});
    candidate(3, "Tarvo-154");
    p.ModelData[3][StatusItem] = "BAD HP";
    items(3, {{ListPriceItem, 99}, {TotalWeightItem, 99}});
    candidate(11, "Tarvo-154");
    items(11, {{ListPriceItem, 99}, {TotalWeightItem, 99}});
    SetSupplementalItem(p, 1, {"Roof curb adapter", "1,250", "", "40"});
    SetSupplementalItem(p, 2, {"Spacer", "12 50", "", ""});
    SetSupplementalItem(p, 3, {"Note", "abc", "", ""});
    SetSupplementalItem(p, 4, {"Credit", "-100", "", "-5"});
    SetSupplementalItem(p, 5, {"", "900", "", "900"});
    SetSupplementalItem(p, 6, {"Empty", "", "", ""});
    for (int run = 0; run < 2; ++run) {
        total();
        // "12 50" and "abc" are no amounts: their boxes refuse them.
        EXPECT_EQ(value(1, ListPriceItem), 1000 + 1250 - 100);
        EXPECT_EQ(value(2, ListPriceItem), 2000 + 1250 - 100);
        EXPECT_EQ(value(1, TotalWeightItem), 1150 + 40 - 5);
        EXPECT_EQ(value(3, ListPriceItem), 0);
        EXPECT_EQ(value(3, TotalWeightItem), 0);
        EXPECT_EQ(value(11, ListPriceItem), 99);
    }
}

} // namespace
} // namespace tolvern
