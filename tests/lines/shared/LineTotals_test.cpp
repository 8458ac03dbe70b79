// The one totals routine over a line's candidate slots: twenty slots for the Vesk line, every "GOOD" one
// totalled, the others zeroed, and nothing past the last candidate slot touched.
#include "lines/shared/LineTotals.h"

#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tolvern {
namespace {

struct LineTotals : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();
    const TotalItems items{{BasePriceItem}, PriceItems({{10, 12}}), {{150, 151}}};

    void candidate(int slot, double base, double option, double weight) {
        auto& s = p.ModelData[static_cast<std::size_t>(slot)];
        s[StatusItem] = GoodStatus;
        s[BasePriceItem] = base;
        s[11] = option;
        s[150] = weight;
    }
    double listPrice(int slot) const { return p.ModelData[static_cast<std::size_t>(slot)][ListPriceItem].toDouble(); }
    double weight(int slot) const { return p.ModelData[static_cast<std::size_t>(slot)][TotalWeightItem].toDouble(); }
};

TEST_F(LineTotals, TotalsEveryGoodSlotUpToTheLinesLast) {
    struct Slot {
        int slot;
        bool good;
        double price, weight;
    };
    const Slot slots[] = {{1, true, 1100, 500}, {10, true, 2100, 600},           {11, true, 3100, 700},
                          {12, false, 0, 0},    {19, true, ConsultFactory, 900}, {20, true, 4100, 1000}};
    for (const Slot& s : slots) {
        candidate(s.slot, s.price == ConsultFactory ? ConsultFactory : s.price - 100, 100, s.weight);
        if (!s.good) p.ModelData[static_cast<std::size_t>(s.slot)][StatusItem] = "E3";
    }
    TotalLineSlots(p, items, 20);
    for (const Slot& s : slots) {
        EXPECT_EQ(listPrice(s.slot), s.price) << "slot " << s.slot;
        EXPECT_EQ(weight(s.slot), s.weight) << "slot " << s.slot;
    }
}

TEST_F(LineTotals, LeavesTheSlotsPastTheLastAsTheyAre) {
    candidate(10, 1000, 0, 500);
    candidate(11, 1000, 0, 500);
    p.ModelData[11][ListPriceItem] = 77;
    TotalLineSlots(p, items, 10);
    EXPECT_EQ(listPrice(10), 1000);
    EXPECT_EQ(listPrice(11), 77);
    EXPECT_EQ(weight(11), 0);
}

// The weight printed is the decimal sum of the weights listed, the price book's and the typed ones alike:
// no binary remainder shows as a long tail of digits.
TEST_F(LineTotals, TheWeightIsTheDecimalSumOfTheWeightsListed) {
    struct Case {
        double base, second;
        std::vector<const char*> typed;
        const char* weight;
    };
    const Case cases[] = {
        {620, 0, {"0.1", "9,999.99", "-9,999.98"}, "620.11"},
        {1100.5, 0, {"12.25", "-0.05"}, "1112.7"},
        {745, 11, {"1,200"}, "1956"},
        // A weight so small that it prints with a power of ten ("5E-05") still counts its places.
        {620, 0.00005, {}, "620.00005"},
        {620, 0, {"0.00005"}, "620.00005"},
        {620, 0.000015, {"0.000015"}, "620.00003"},
    };
    for (const Case& c : cases) {
        candidate(1, 1000, 0, c.base);
        p.ModelData[1][151] = c.second;
        for (int n = 1; n <= SupplementalItemCount; ++n)
            SetSupplementalItem(p, n, {});
        int n = 0;
        for (const char* typed : c.typed)
            SetSupplementalItem(p, ++n, {"Item", "", "", typed});
        TotalLineSlots(p, items, 10);
        EXPECT_EQ(p.ModelData[1][TotalWeightItem].toText(), c.weight) << c.weight;
    }
}

} // namespace
} // namespace tolvern
