// An indirect-fired job with everything its option screens offer and three supplemental items, taken the
// user's way to Choice of Units and PRINT WKSHEET: the item prices add up to the list price the worksheet
// prints, and the item weights to its operating weight.
#include "documents/DocumentTest.h"
#include "documents/WorksheetSums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

class IDWorksheetSums : public test::DocumentTest {
protected:
    void typeIn(const char* window, const char* box, const std::string& text) {
        p.userAction([&] { form(window).textBox(box).userType(text); });
    }
};

TEST_F(IDWorksheetSums, EveryOptionAndThreeItemsAddUpToTheListPriceAndTheOperatingWeight) {
    t.show(0);
    t.click("frmMain", "cmdIF");
    t.click("frmIDConfiguration", "optUnitHHL");
    t.press("frmIDConfiguration", 2);
    typeIn("frmIDEngineering", "txtCFM", "6000");
    typeIn("frmIDEngineering", "txtTempRise", "50");
    typeIn("frmIDEngineering", "txtInletGas", "14");
    t.click("frmIDEngineering", "optLocateOut");
    t.press("frmIDEngineering", 2);
    test::ChooseEverything(t, "frmIDAirflow");
    t.press("frmIDAirflow", 2);
    test::ChooseEverything(t, "frmIDControls");
    t.press("frmIDControls", 2);
    // A horizontal unit stands on no vertical mounting stand.
    test::ChooseEverything(t, "frmIDHousing", {"optVerticalMount"});
    t.press("frmIDHousing", 2);
    typeIn("frmSpecials", "txtAdd01", "Spare belts");
    typeIn("frmSpecials", "txtAddPr01", "1,500");
    typeIn("frmSpecials", "txtAddWt01", "40");
    typeIn("frmSpecials", "txtAdd02", "Start-up visit");
    typeIn("frmSpecials", "txtAddPr02", "650");
    typeIn("frmSpecials", "txtAdd03", "Seismic kit");
    typeIn("frmSpecials", "txtAddPr03", "2,250.50");
    typeIn("frmSpecials", "txtAddWt03", "1,200");
    t.press("frmSpecials", 2);
    ASSERT_EQ(p.ScreenNo, 36) << ::testing::PrintToString(t.takeMessages());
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
