// An indirect-fired job with everything its option screens offer and three supplemental items, taken the
// user's way to Choice of Units and PRINT WKSHEET: the item prices add up to the list price the worksheet
// prints, and the item weights to its operating weight.
#include "documents/WorksheetSums.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using IDWorksheetSums = test::WorksheetSumsTest;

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
    ASSERT_NO_FATAL_FAILURE(addThreeItemsAndGoOn(36));
    expectWorksheetAddsUp(16);
}

} // namespace
} // namespace tolvern
