// The list price and the weight of a direct-fired candidate: the items that count, the consult-factory
// marker, and the supplemental items that the quote lists.
#include "order/SupplementalItems.h"

#include "modDFPriceFixture.h"

namespace tolvern {
namespace {

using namespace df;

class DFTotals : public test::DFPricingTest {
protected:
    void items(int slot, std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [i, v] : values)
            p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] = v;
    }
};

TEST_F(DFTotals, ListPriceAddsThePricedItemsAndLeavesConsultFactoryOut) {
    candidate(1, "Lumo-10");
    items(1, {{BasePriceItem, 10000},
              {MotorAddItem, 250},
              {FinishItem, -100},
              {InletHoodItem, ConsultFactory},
              {RemoteItem, 100},
              {DischargeHeadItem, ConsultFactory},
              {VAVDriveItem, 4600},
              {CanadianItem, -150},
              {ExhaustVFDItem, ConsultFactory},
              {PotentiometerItem, 290},
              {TotalWeightItem, 7},
              {GasTrainSizeItem, 2},
              {BaseWeightItem, 980},
              {FilterWeightItem, 118},
              {StandWeightItem, 130}});
    total();
    // A credit counts with its sign, as the grid shows it; the consult-factory items stand apart as "C/F".
    EXPECT_EQ(value(1, ListPriceItem), 10000 + 250 - 100 + 100 + 4600 - 150 + 290);
    EXPECT_EQ(value(1, TotalWeightItem), 980 + 118 + 130);
}

TEST_F(DFTotals, AUnitWithoutABasePriceHasNoListPrice) {
    candidate(1, "Lumo-10");
    items(1, {{BasePriceItem, ConsultFactory}, {MotorAddItem, 250}, {BaseWeightItem, 980}});
    SetSupplementalItem(p, 1, {"Curb adapter", "500", "", "40"});
    total();
    EXPECT_EQ(value(1, ListPriceItem), ConsultFactory);
    EXPECT_EQ(value(1, TotalWeightItem), 1020);
}

// Only described supplemental items count, as typed, in every candidate; other slots end at 0.
TEST_F(DFTotals, SupplementalItemsThatTheQuoteListsCountInEveryCandidate) {
    candidate(1, "Lumo-10");
    candidate(2, "Lumo-10B");
    items(1, {{BasePriceItem, 10000}, {BaseWeightItem, 980}});
    items(2, {{BasePriceItem, 12000}, {BaseWeightItem, 1150}});
    candidate(3, "Lumo-20");
    p.ModelData[3][StatusItem] = "BAD BTUH";
    items(3, {{ListPriceItem, 99}, {TotalWeightItem, 99}});
    p.ModelData[11][ListPriceItem] = 5;
    SetSupplementalItem(p, 1, {"Roof curb", "1,250", "", "75.5"});
    SetSupplementalItem(p, 2, {"Filters", "", "", ""});
    SetSupplementalItem(p, 3, {"Labour", "abc", "", ""});
    SetSupplementalItem(p, 4, {"Credit", "-100", "", ""});
    SetSupplementalItem(p, 5, {"", "900", "", "300"}); // no description: no item
    total();
    EXPECT_EQ(value(1, ListPriceItem), 10000 + 1250 - 100);
    EXPECT_EQ(value(2, ListPriceItem), 12000 + 1250 - 100);
    EXPECT_EQ(value(1, TotalWeightItem), 980 + 75.5);
    EXPECT_EQ(value(2, TotalWeightItem), 1150 + 75.5);
    EXPECT_EQ(item(3, ListPriceItem), Variant(0));
    EXPECT_EQ(item(3, TotalWeightItem), Variant(0));
    EXPECT_EQ(item(11, ListPriceItem), Variant(5));
}

// The line's entry points: the Choice of Units chain prices and totals through them.
TEST_F(DFTotals, PriceAndTotalAreTheLinesEntryPoints) {
    const UnitLine* df = p.line("DF");
    ASSERT_TRUE(df && df->price && df->total);
    type("frmDFEngineering", "txtCFM", "6000");
    candidate(1, "Lumo-10");
    p.userAction([&] {
        df->price();
        df->total();
    });
    EXPECT_EQ(value(1, ListPriceItem), 10000 + 100); // the base and the basic remote
    EXPECT_EQ(value(1, TotalWeightItem), 980);
}

} // namespace
} // namespace tolvern
