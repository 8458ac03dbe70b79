#include "selection/SupplementalItemReaders.h"

#include "order/SupplementalItems.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

// The sums take the prices and weights without commas and the static pressure by its leading number,
// and only of the items with a description: an item the quote does not list counts nowhere. A
// description of blanks is a description, as the grids and documents show it.
TEST(SupplementalItemReaders, SumsCountOnlyDescribedItems) {
    test::TestProgram t;
    Program& p = t.p();
    SetSupplementalItem(p, 1, {"Curb", "1,500", "0.5", "1,200"});
    SetSupplementalItem(p, 9, {"", "-250", "1,5", "30"});
    SetSupplementalItem(p, 11, {"   ", "75", ".25", "4"});
    SetSupplementalItem(p, 19, {"", "900", "3", "300"});
    SetSupplementalItem(p, 20, {"Damper", "500,000", "abc", "12"});
    EXPECT_DOUBLE_EQ(SupplementalListPrice(p), 1500 + 75 + 500000);
    EXPECT_DOUBLE_EQ(SupplementalWeight(p), 1200 + 4 + 12);
    EXPECT_DOUBLE_EQ(SupplementalStaticPressure(p), 0.5 + 0.25);
}

TEST(SupplementalItemReaders, BoxNames) {
    EXPECT_EQ(DescriptionBox(1), "txtAdd01");
    EXPECT_EQ(ListPriceBox(20), "txtAddPr20");
    EXPECT_EQ(StaticPressureBox(9), "txtAddSP09");
    EXPECT_EQ(WeightBox(11), "txtAddWt11");
}

} // namespace
} // namespace tolvern
