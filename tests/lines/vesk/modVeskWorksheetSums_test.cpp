// The Vesk worksheet of a job taken the user's way: started from the main menu, configured on the screens
// with options on each of them, selected and priced from the shipped price book on its way to Choice of
// Units, its column checked and PRINT WKSHEET. Its item amounts add up to the list price it prints, so no
// priced item is missing from the list and none listed is left out of the price.
#include "documents/WorksheetSums.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Word;

class VeskWorksheetSums : public test::WorksheetSumsTest {
protected:
    void click(const char* window, std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            t.click(window, control);
    }
    void tab(const char* window, const char* strip, int n) {
        p.userAction([&] { form(window).tabStrip(strip).userSelectTab(n); });
    }
    // A richly optioned outdoor make-up air job at 8,000 CFM with the given sections, fan motor and curb,
    // screen by screen.
    void configure(const char* sections, const char* fanMotor, const char* curb, const char* filter, const char* coil) {
        t.show(0);
        t.click("frmMain", "cmdVesk");
        click("frmVeskConfiguration", {"optHor", "optRHControls", sections, "optDischBottom"});
        if (*fanMotor) click("frmVeskConfiguration", {fanMotor});
        t.press("frmVeskConfiguration", 2);
        typeIn("frmVeskEngineering", "txtCFM", "8,000");
        typeIn("frmVeskEngineering", "txtTempRise", "50");
        typeIn("frmVeskEngineering", "txtInletGas", "14");
        typeIn("frmVeskEngineering", "txtESP", ".3");
        click("frmVeskEngineering", {"optLocateOut", "chkPowerMonitor"});
        t.press("frmVeskEngineering", 2);
        click("frmVeskAirflow", {filter, "optHoodPaintML", "chkDischargeSleeve"});
        typeIn("frmVeskAirflow", "txtExtraFilters", "2");
        tab("frmVeskAirflow", "tsAirflow", 2);
        click("frmVeskAirflow", {"optDamperLL"});
        t.press("frmVeskAirflow", 2);
        click("frmVeskControls", {"chkHardware", "chkSoftware"});
        tab("frmVeskControls", "tsControls", 4);
        typeIn("frmVeskControls", "txtControlModule", "2");
        t.press("frmVeskControls", 2);
        click("frmVeskHousing", {"optUnitCurb", curb, "chkInsulBasic"});
        tab("frmVeskHousing", "tsHousing", 2);
        click("frmVeskHousing", {"optEnamel", coil, "chkWiring"});
        t.press("frmVeskHousing", 2);
    }
    // The money of the chosen column's detail rows, below "Details:", as the grid shows them.
    double GridDetails() {
        const FlexGrid& g = form("frmMain").grid("grdXJSelect");
        double sum = 0;
        bool details = false;
        for (int r = 0; r < g.rows(); ++r) {
            if (g.textMatrix(r, 0) == "Details:") details = true;
            const std::string cell = g.textMatrix(r, 1);
            if (!details) continue;
            if (cell.starts_with("$")) sum += ValNoCommas(cell.substr(1));
            if (cell.starts_with("-$")) sum -= ValNoCommas(cell.substr(2));
        }
        return sum;
    }
    double GridListPrice() {
        const FlexGrid& g = form("frmMain").grid("grdXJSelect");
        for (int r = 0; r < g.rows(); ++r)
            if (g.textMatrix(r, 0) == "List Price(ea)") return ValNoCommas(g.textMatrix(r, 1).substr(1));
        return -1;
    }
};

// Every price the worksheet and the grid list counts in the list price, and every weight the worksheet
// lists in the operating weight, whatever the curb stands under: a burner/blower-only curb has no part
// under the added sections, and the curb part under an external fan motor has its grid row.
TEST_F(VeskWorksheetSums, ItemPricesAndWeightsAddUpToTheListPriceAndTheOperatingWeight) {
    const struct {
        const char* sections;
        const char* baseUnit;
        const char* fanMotor;
        const char* curb;
        const char* filter;
        const char* coil;
    } cases[] = {
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optFanOnly", "Base Unit - Fan Section Only", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optBurnerOnly", "Base Unit-Burner Section Only", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbBB", "optFilterPleat", "optCoilCabNo"},
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbBB", "optFilterPleat", "optCoilSection"},
        {"optFanOnly", "Base Unit - Fan Section Only", "chkExtFanMotor", "optUnitCurbFull", "optFilterPleat",
         "optCoilCabNo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sections) + " " + c.fanMotor + " " + c.curb + " " + c.coil);
        p.ModelData = std::vector<ModelSlot>(ModelSlots);
        configure(c.sections, c.fanMotor, c.curb, c.filter, c.coil);
        ASSERT_NO_FATAL_FAILURE(addThreeItemsAndGoOn(77));
        ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
        const test::ListedSums listed = expectWorksheetAddsUp(16);
        const std::string first = ItemRows(test::Words(pdf()), 2).at(0);
        EXPECT_TRUE(first.starts_with(c.baseUnit)) << first;
        EXPECT_EQ(GridDetails(), GridListPrice());
        EXPECT_EQ(GridListPrice(), listed.prices);
    }
}

} // namespace
} // namespace tolvern
