// The Vesk worksheet of a job taken the user's way: started from the main menu, configured on the screens
// with options on each of them, selected and priced from the shipped price book on its way to Choice of
// Units, its column checked and PRINT WKSHEET. Its item amounts add up to the list price it prints, so no
// priced item is missing from the list and none listed is left out of the price.
#include "documents/DocumentTest.h"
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

class VeskWorksheetSums : public test::DocumentTest {
protected:
    void click(const char* window, std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            t.click(window, control);
    }
    void typeIn(const char* window, const char* box, const std::string& text) {
        p.userAction([&] { form(window).textBox(box).userType(text); });
    }
    void tab(const char* window, const char* strip, int n) {
        p.userAction([&] { form(window).tabStrip(strip).userSelectTab(n); });
    }
    // A richly optioned outdoor make-up air job at 8,000 CFM with the given sections, fan motor and curb,
    // screen by screen, with three supplemental items (one a credit).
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
        typeIn("frmSpecials", "txtAdd01", "Spare belts");
        typeIn("frmSpecials", "txtAddPr01", "1,500");
        typeIn("frmSpecials", "txtAddWt01", "40");
        typeIn("frmSpecials", "txtAdd02", "Start-up visit");
        typeIn("frmSpecials", "txtAddPr02", "650");
        typeIn("frmSpecials", "txtAdd03", "Curb adapter credit");
        typeIn("frmSpecials", "txtAddPr03", "250");
        p.userAction([&] {
            form("frmSpecials").textBox("txtAddPr03").setSelStart(0);
            form("frmSpecials").textBox("txtAddPr03").userKey('-');
        });
        typeIn("frmSpecials", "txtAddWt03", "1,200");
        t.press("frmSpecials", 2);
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
        ASSERT_EQ(p.ScreenNo, 77) << ::testing::PrintToString(t.takeMessages());
        ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
        t.click("frmMain", "optSelect", 1);
        const std::vector<Word> words = print();
        const test::ListedSums listed = test::ListedItems(words);
        EXPECT_GT(listed.amounts, 15);
        EXPECT_TRUE(ItemRows(words, 2).at(0).starts_with(c.baseUnit)) << ItemRows(words, 2).at(0);
        const Strings page1 = Page(words, 1);
        const auto rows = ::testing::PrintToString(ItemRows(words, 2)) + ::testing::PrintToString(ItemRows(words, 3));
        EXPECT_EQ(test::PrintedFigure(page1, "List Price Each:"), listed.prices) << rows;
        EXPECT_EQ(test::PrintedFigure(page1, "Operating Weight:"), listed.weights) << rows;
        EXPECT_EQ(GridDetails(), GridListPrice());
        EXPECT_EQ(GridListPrice(), listed.prices);
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

} // namespace
} // namespace tolvern
