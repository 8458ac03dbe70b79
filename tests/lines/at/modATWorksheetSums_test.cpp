// An air-turnover job with everything its option screen offers and three supplemental items, taken the
// user's way to Choice of Units and PRINT WKSHEET: the item prices add up to the list price the worksheet
// prints, and the item weights to its operating weight.
#include "documents/DocumentTest.h"
#include "documents/WorksheetSums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

class ATWorksheetSums : public test::DocumentTest {
protected:
    void typeIn(const char* window, const char* box, const std::string& text) {
        p.userAction([&] { form(window).textBox(box).userType(text); });
    }
};

TEST_F(ATWorksheetSums, EveryOptionAndThreeItemsAddUpToTheListPriceAndTheOperatingWeight) {
    t.show(0);
    t.click("frmMain", "cmdAT");
    typeIn("frmAT", "txtCFM", "20,000");
    typeIn("frmAT", "txtTempRise", "30");
    typeIn("frmAT", "txtInletGas", "14");
    // The screen's three panels, each gone over in turn.
    for (int panel = 1; panel <= 3; ++panel) {
        test::ChooseEverything(t, "frmAT");
        if (panel == 3) typeIn("frmAT", "txtFieldQty", "2");
        t.press("frmAT", 2);
    }
    typeIn("frmSpecials", "txtAdd01", "Spare belts");
    typeIn("frmSpecials", "txtAddPr01", "1,500");
    typeIn("frmSpecials", "txtAddWt01", "40");
    typeIn("frmSpecials", "txtAdd02", "Start-up visit");
    typeIn("frmSpecials", "txtAddPr02", "650");
    typeIn("frmSpecials", "txtAdd03", "Seismic kit");
    typeIn("frmSpecials", "txtAddPr03", "2,250.50");
    typeIn("frmSpecials", "txtAddWt03", "1,200");
    t.press("frmSpecials", 2);
    ASSERT_EQ(p.ScreenNo, 54) << ::testing::PrintToString(t.takeMessages());
    t.click("frmMain", "optSelect", 1);
    const std::vector<test::Word> words = print();
    const test::ListedSums listed = test::ListedItems(words);
    const auto rows = ::testing::PrintToString(ItemRows(words, 2)) + ::testing::PrintToString(ItemRows(words, 3));
    const std::vector<std::string> page1 = Page(words, 1);
    EXPECT_GT(listed.amounts, 15) << rows;
    EXPECT_EQ(test::PrintedFigure(page1, "List Price Each:"), listed.prices) << rows;
    EXPECT_EQ(test::PrintedFigure(page1, "Operating Weight:"), listed.weights) << rows;
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern
