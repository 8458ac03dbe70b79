// The Vesk worksheet of a job taken the user's way: started from the main menu, configured on the screens
// with options on each of them, selected and priced from the shipped price book on its way to Choice of
// Units, its column checked and PRINT WKSHEET. Its item amounts add up to the list price it prints, so no
// priced item is missing from the list and none listed is left out of the price.
#include "documents/WorksheetSums.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Word;

// A job's sections and options, as the cases below choose them.
struct Job {
    const char* sections;
    const char* baseUnit;
    const char* fanMotor;
    const char* curb;
    const char* filter;
    const char* coil;
    const char* cabinet = "";
    const char* returnAir = "";
};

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
    void configure(const char* sections, const char* fanMotor, const char* curb, const char* filter, const char* coil,
                   const char* cabinet, const char* returnAir) {
        t.show(0);
        t.click("frmMain", "cmdVesk");
        click("frmVeskConfiguration", {"optHor", "optRHControls", sections, "optDischBottom"});
        if (*fanMotor) click("frmVeskConfiguration", {fanMotor});
        if (*returnAir) click("frmVeskConfiguration", {returnAir});
        t.press("frmVeskConfiguration", 2);
        typeIn("frmVeskEngineering", "txtCFM", "8,000");
        typeIn("frmVeskEngineering", "txtTempRise", "50");
        typeIn("frmVeskEngineering", "txtInletGas", "14");
        typeIn("frmVeskEngineering", "txtESP", ".3");
        click("frmVeskEngineering", {"optLocateOut", "chkPowerMonitor"});
        if (*cabinet) click("frmVeskEngineering", {cabinet});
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
        click("frmVeskHousing", {"optUnitCurb", curb, "chkInsulBasic", "chkInsulOAFilter"});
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
    // Each job's worksheet adds up: its prices to the list price and the grid's, its weights to the operating
    // weight; no listed item goes without its price, the insulation of the OA filter or mix-box section
    // included.
    void expectEachJobAddsUp(std::initializer_list<Job> jobs) {
        for (const Job& c : jobs) {
            SCOPED_TRACE(std::string(c.sections) + " " + c.fanMotor + " " + c.curb + " " + c.filter + " " + c.coil);
            p.ModelData = std::vector<ModelSlot>(ModelSlots);
            configure(c.sections, c.fanMotor, c.curb, c.filter, c.coil, c.cabinet, c.returnAir);
            ASSERT_NO_FATAL_FAILURE(addThreeItemsAndGoOn(77));
            ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
            const test::ListedSums listed = expectWorksheetAddsUp(16);
            const Strings rows = ItemRows(test::Words(pdf()), 2);
            EXPECT_TRUE(rows.at(0).starts_with(c.baseUnit)) << rows.at(0);
            for (const std::string& row : rows)
                EXPECT_FALSE(row.ends_with(" $")) << row;
            const auto insulated = [](const std::string& row) {
                return row.find("Insulation") != std::string::npos && row.find("Section") != std::string::npos;
            };
            EXPECT_EQ(std::ranges::count_if(rows, insulated), 1);
            EXPECT_EQ(GridDetails(), GridListPrice());
            EXPECT_EQ(GridListPrice(), listed.prices);
        }
    }
};

// Every price the worksheet and the grid list counts in the list price, and every weight the worksheet
// lists in the operating weight, whatever the curb stands under: a burner/blower-only curb has no part
// under the added sections, and the curb part under an external fan motor has its grid row.
TEST_F(VeskWorksheetSums, ItemPricesAndWeightsAddUpToTheListPriceAndTheOperatingWeight) {
    expectEachJobAddsUp({
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optFanOnly", "Base Unit - Fan Section Only", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optBurnerOnly", "Base Unit-Burner Section Only", "", "optUnitCurbFull", "optFilterPleat", "optCoilSection"},
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbBB", "optFilterPleat", "optCoilCabNo"},
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbBB", "optFilterPleat", "optCoilSection"},
        {"optFanOnly", "Base Unit - Fan Section Only", "chkExtFanMotor", "optUnitCurbFull", "optFilterPleat",
         "optCoilCabNo"},
    });
}

// The insulation of a section without filters is priced like that of any other section.
TEST_F(VeskWorksheetSums, AnInsulatedSectionWithoutFiltersIsPriced) {
    expectEachJobAddsUp({
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbFull", "optFilter", "optCoilCabNo"},
        {"optFanBurner", "Base Unit-Fan and Brnr Sections", "", "optUnitCurbBB", "optMixBox", "optCoilCabNo", "optAM",
         "optReturnBottom"},
    });
}

} // namespace
} // namespace tolvern
