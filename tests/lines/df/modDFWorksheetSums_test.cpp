// A direct-fired job with everything its option screens offer and three supplemental items, taken the
// user's way to Choice of Units and PRINT WKSHEET: the item prices add up to the list price the worksheet
// prints, and the item weights to its operating weight.
#include "documents/WorksheetSums.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using DFWorksheetSums = test::WorksheetSumsTest;

TEST_F(DFWorksheetSums, EveryOptionAndThreeItemsAddUpToTheListPriceAndTheOperatingWeight) {
    t.show(0);
    t.click("frmMain", "cmdDF");
    t.press("frmConfiguration", 2);
    typeIn("frmDFEngineering", "txtCFM", "6000");
    typeIn("frmDFEngineering", "txtTempRise", "60");
    typeIn("frmDFEngineering", "txtESP", ".5");
    typeIn("frmDFEngineering", "txtInletDFGas", "7");
    t.click("frmDFEngineering", "optLocateOut");
    t.press("frmDFEngineering", 2);
    // A horizontal outdoor unit: no suspension frame, upright stand or service platform, and one VFD.
    test::ChooseEverything(t, "frmAirflow", {"chkVFDExUnit"});
    t.press("frmAirflow", 2);
    test::ChooseEverything(t, "frmControls");
    t.press("frmControls", 2);
    test::ChooseEverything(t, "frmHousing", {"optSFrame", "optVertMountingStand", "opt53Stand", "optServPlat"});
    t.press("frmHousing", 2);
    ASSERT_NO_FATAL_FAILURE(addThreeItemsAndGoOn(7));
    expectWorksheetAddsUp(16);
}

} // namespace
} // namespace tolvern
