// An air-turnover job with everything its option screen offers and three supplemental items, taken the
// user's way to Choice of Units and PRINT WKSHEET: the item prices add up to the list price the worksheet
// prints, and the item weights to its operating weight.
#include "documents/WorksheetSums.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using ATWorksheetSums = test::WorksheetSumsTest;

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
    ASSERT_NO_FATAL_FAILURE(addThreeItemsAndGoOn(54));
    expectWorksheetAddsUp(16);
}

} // namespace
} // namespace tolvern
