// The list price and the weight of a Vesk candidate: the items that count and those sold once per order,
// the consult-factory marker in any item, empty fields, the supplemental items, and the twenty slots.
#include "lines/vesk/modVeskTotals.h"

#include "lines/vesk/modVeskPricingItems.h"
#include "lines/vesk/modVeskWeights.h"
#include "order/SupplementalItems.h"

#include "VeskSlotFixture.h"

namespace tolvern {
namespace {

using namespace vesk;

struct Totals : test::VeskSlots {
    void total() {
        p.userAction([&] { TotalVeskPrices(p); });
    }
    double value(int slot, int i) const { return item(slot, i).toDouble(); }
};

// A priced candidate: the base unit, motor, burner, gas train, a control, a housing option, legs and the
// curb under the external fan motor section (which the worksheet lists with its price).
void PricedCandidate(Totals& t, int slot) {
    t.candidate(slot, "Vesk-54-NP1",
                {{BasePriceItem, 20000},
                 {12, 1200},
                 {345, 3450},
                 {346, 346},
                 {42, 420},
                 {371, 3710},
                 {44, 440},
                 {348, 348},
                 {390, 390},
                 {391, 391},
                 {360, 3600.5},
                 {287, 287},
                 {308, 308},
                 {BurnerSectionWeightItem, 1000},
                 {MotorWeightItem, 150},
                 {FanSectionWeightItem, 2000},
                 {CurbWeightItem, 400},
                 {LegsWeightItem, 128},
                 {397, 97},
                 {395, 95}});
}
constexpr double PricedList = 20000 + 1200 + 3450 + 346 + 420 + 3710 + 440 + 348 + 390 + 391 + 3600.5 + 287 + 308;
constexpr double PricedWeight = 1000 + 150 + 2000 + 400 + 128 + 97 + 95;

TEST(TotalVeskPrices, SumsEveryPriceAndWeightTheQuoteShows) {
    Totals t;
    PricedCandidate(t, 1);
    // Sold once per order, counts of legs, the module size and items the line does not price stay out.
    t.candidate(1, "Vesk-54-NP1",
                {{327, 1000}, {329, 500}, {388, 250}, {349, 8}, {VeskECMSizeItem, "Vesk-54"}, {364, 99}, {153, 77}});
    t.total();
    EXPECT_EQ(t.value(1, ListPriceItem), PricedList);
    EXPECT_EQ(t.value(1, TotalWeightItem), PricedWeight);
}

// No total adds the marker, in any item; an empty or Null price item counts nothing, a Null weight 0.
TEST(TotalVeskPrices, TheMarkerAndEmptyFieldsCountNothing) {
    const Variant marker = ConsultFactory;
    const Variant cases[] = {marker, Variant("-9"), Variant(0), Variant(), Variant::Null()};
    for (int i : {12, 344, 368, 44, 371, 391, 17})
        for (const Variant& v : cases) {
            Totals t;
            PricedCandidate(t, 1);
            t.candidate(1, "Vesk-54-NP1", {{i, v}, {HoodWeightItem, Variant::Null()}});
            t.total();
            const double without = PricedList - (i == 12 ? 1200 : i == 44 ? 440 : i == 371 ? 3710 : i == 391 ? 391 : 0);
            EXPECT_EQ(t.value(1, ListPriceItem), without) << "item " << i << " holding " << v.toText();
            EXPECT_EQ(t.value(1, TotalWeightItem), PricedWeight) << "item " << i;
        }
}

// A unit whose base has no price has no list price: the quote would leave the unit itself out.
TEST(TotalVeskPrices, ABaseUnitWithoutAPriceLeavesTheListPriceConsultFactory) {
    for (const Variant& base : {Variant(ConsultFactory), Variant::Null()}) {
        Totals t;
        PricedCandidate(t, 1);
        t.candidate(1, "Vesk-54-NP1", {{BasePriceItem, base}});
        t.total();
        EXPECT_EQ(t.value(1, ListPriceItem), ConsultFactory);
        EXPECT_EQ(t.value(1, TotalWeightItem), PricedWeight);
    }
}

// The described supplemental items count in every candidate by their leading numbers, commas left out.
TEST(TotalVeskPrices, SupplementalItemsCountInEveryCandidate) {
    Totals t;
    PricedCandidate(t, 1);
    PricedCandidate(t, 2);
    SetSupplementalItem(t.p, 1, {"Roof adapter", "1,500", "", "1,250"});
    SetSupplementalItem(t.p, 2, {"Freight crate", "", "", ""});
    SetSupplementalItem(t.p, 3, {"Spare belts", "abc", "", "abc"});
    SetSupplementalItem(t.p, 4, {"Touch-up paint", "2.5", "", "2.5"});
    SetSupplementalItem(t.p, 5, {"", "900", "", "900"});
    t.total();
    for (int slot : {1, 2}) {
        EXPECT_EQ(t.value(slot, ListPriceItem), PricedList + 1500 + 2) << slot; // a price keeps whole dollars
        EXPECT_EQ(t.value(slot, TotalWeightItem), PricedWeight + 1250 + 2.5) << slot;
    }
}

TEST(TotalVeskPrices, TwentySlotsAreTotalledAndOthersWeighNothing) {
    Totals t;
    PricedCandidate(t, 15);
    t.candidate(16, "Vesk-54-NP1", {{StatusItem, "Bad"}, {TotalWeightItem, 99}, {FanSectionWeightItem, 2000}});
    t.total();
    EXPECT_EQ(t.value(15, ListPriceItem), PricedList);
    EXPECT_EQ(t.value(15, TotalWeightItem), PricedWeight);
    EXPECT_EQ(t.value(16, TotalWeightItem), 0);
    EXPECT_EQ(t.value(16, ListPriceItem), 0);
}

} // namespace
} // namespace tolvern
