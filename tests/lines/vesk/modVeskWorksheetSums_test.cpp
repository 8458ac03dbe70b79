// The Vesk worksheet of a job taken the user's way: started from the main menu, configured on the screens
// with options on each of them, selected and priced from the shipped price book on its way to Choice of
// Units, its column checked and PRINT WKSHEET. Its item amounts add up to the list price it prints, so no
// priced item is missing from the list and none listed is left out of the price.
#include "documents/DocumentTest.h"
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
    // A richly optioned outdoor make-up air job at 8,000 CFM with the given sections, screen by screen.
    void configure(const char* sections) {
        t.show(0);
        t.click("frmMain", "cmdVesk");
        click("frmVeskConfiguration", {"optHor", "optRHControls", sections, "optDischBottom"});
        t.press("frmVeskConfiguration", 2);
        typeIn("frmVeskEngineering", "txtCFM", "8,000");
        typeIn("frmVeskEngineering", "txtTempRise", "50");
        typeIn("frmVeskEngineering", "txtInletGas", "14");
        typeIn("frmVeskEngineering", "txtESP", ".3");
        click("frmVeskEngineering", {"optLocateOut", "chkPowerMonitor"});
        t.press("frmVeskEngineering", 2);
        click("frmVeskAirflow", {"optFilterPleat", "optHoodPaintML", "chkDischargeSleeve"});
        typeIn("frmVeskAirflow", "txtExtraFilters", "2");
        tab("frmVeskAirflow", "tsAirflow", 2);
        click("frmVeskAirflow", {"optDamperLL"});
        t.press("frmVeskAirflow", 2);
        click("frmVeskControls", {"chkHardware", "chkSoftware"});
        tab("frmVeskControls", "tsControls", 4);
        typeIn("frmVeskControls", "txtControlModule", "2");
        t.press("frmVeskControls", 2);
        click("frmVeskHousing", {"optUnitCurb", "optUnitCurbFull", "chkInsulBasic"});
        tab("frmVeskHousing", "tsHousing", 2);
        click("frmVeskHousing", {"optEnamel", "optCoilSection", "chkWiring"});
        t.press("frmVeskHousing", 2);
        typeIn("frmSpecials", "txtAdd01", "Spare belts");
        typeIn("frmSpecials", "txtAddPr01", "1,500");
        typeIn("frmSpecials", "txtAdd02", "Start-up visit");
        typeIn("frmSpecials", "txtAddPr02", "650");
        t.press("frmSpecials", 2);
    }
};

TEST_F(VeskWorksheetSums, ARichlyOptionedUnitsItemPricesAddUpToItsListPrice) {
    const struct {
        const char* sections;
        const char* baseUnit;
    } cases[] = {{"optFanBurner", "Base Unit-Fan and Brnr Sections"},
                 {"optFanOnly", "Base Unit - Fan Section Only"},
                 {"optBurnerOnly", "Base Unit-Burner Section Only"}};
    for (const auto& [sections, baseUnit] : cases) {
        SCOPED_TRACE(sections);
        p.ModelData = std::vector<ModelSlot>(ModelSlots);
        configure(sections);
        ASSERT_EQ(p.ScreenNo, 77) << ::testing::PrintToString(t.takeMessages());
        ASSERT_EQ(p.ModelData[1][StatusItem], Variant("GOOD"));
        t.click("frmMain", "optSelect", 1);
        const std::vector<Word> words = print();
        const int last = std::max_element(words.begin(), words.end(), [](const Word& a, const Word& b) {
                             return a.page < b.page;
                         })->page;
        double listed = 0;
        int amounts = 0;
        for (const Word& w : words)
            if (w.page > 1 && w.page < last && w.text.starts_with("$")) {
                listed += ValNoCommas(w.text.substr(1));
                ++amounts;
            }
        EXPECT_GT(amounts, 15);
        EXPECT_TRUE(ItemRows(words, 2).at(0).starts_with(baseUnit)) << ItemRows(words, 2).at(0);
        const Strings page1 = Page(words, 1);
        const int at = LineStarting(page1, "List Price Each:");
        ASSERT_GE(at, 0);
        EXPECT_EQ(page1[static_cast<std::size_t>(at)], "List Price Each: " + Format(listed, "$###,###,###"))
            << ::testing::PrintToString(ItemRows(words, 2)) << ::testing::PrintToString(ItemRows(words, 3));
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

} // namespace
} // namespace tolvern
