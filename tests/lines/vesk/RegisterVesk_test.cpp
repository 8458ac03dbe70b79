// The Vesk line in the program: the navigator's numbers of the line (70 the main menu with the toolbar
// on, 69 nothing, 79 the Complete Order screen), each screen with its caption and markers, the screens
// NEW SELECTION comes back from, the main window's jumps, and a candidate found in any of twenty slots.
#include "lines/vesk/RegisterVesk.h"

#include "lines/vesk/VeskState.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace vesk;
using Strings = std::vector<std::string>;

struct Row {
    int number;
    const char* window;
    const char* caption;
    int button;
};
const Row Rows[] = {
    {71, "frmVeskConfiguration", " Series Vesk Arrangement", 3},
    {72, "frmVeskEngineering", " Series Vesk Engineering", 4},
    {73, "frmVeskAirflow", " Series Vesk Airflow", 5},
    {74, "frmVeskControls", " Series Vesk Controls", 6},
    {75, "frmVeskHousing", " Series Vesk Housing", 7},
};

TEST(VeskLine, TheNavigatorShowsEachScreenWithItsCaptionAndMarkers) {
    test::TestProgram t;
    Program& p = t.p();
    for (const Row& r : Rows) {
        t.show(r.number);
        Form& f = p.form(r.window);
        EXPECT_TRUE(f.visible()) << r.window;
        EXPECT_EQ(f.caption(), r.caption);
        EXPECT_EQ(f.height(), 7700) << r.window;
        EXPECT_EQ(f.control("shpWhere", 0).left(), 630 * r.button + 120) << r.window;
        for (const Row& other : Rows)
            EXPECT_EQ(p.form(other.window).visible(), other.window == r.window) << other.window;
    }
}

TEST(VeskLine, SeventyIsTheMainMenuAndTheEndsHoldTheirPlace) {
    test::TestProgram t;
    Program& p = t.p();
    t.show(71);
    t.press("frmVeskConfiguration", 1);
    EXPECT_EQ(p.ScreenNo, 70);
    Form& main = p.form("frmMain");
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_TRUE(main.control("cmdM", 1).enabled());
    // The jumps of the Vesk main menu only close the panel; Back finds no screen at 69.
    t.press("frmMain", 5);
    EXPECT_EQ(p.ScreenNo, 70);
    t.press("frmMain", 1);
    EXPECT_EQ(p.ScreenNo, 69);
    EXPECT_TRUE(main.visible());
    t.show(78);
    t.press("frmShipping", 2);
    EXPECT_EQ(p.ScreenNo, 78);
    EXPECT_TRUE(p.form("frmShipping").visible());
}

// NEW SELECTION from each Vesk screen: the line's own main menu from the Arrangement, Engineering and
// Housing screens, the program's from the Airflow and Controls screens; both sections again each time.
TEST(VeskLine, NewSelectionComesBackToTheMenuOfEachScreen) {
    const std::pair<const char*, int> cases[] = {
        {"frmVeskConfiguration", 70}, {"frmVeskEngineering", 70}, {"frmVeskAirflow", 0},
        {"frmVeskControls", 0},       {"frmVeskHousing", 70},
    };
    for (const auto& [window, menu] : cases) {
        test::TestProgram t;
        Program& p = t.p();
        t.show(0);
        t.click("frmMain", "cmdVesk");
        t.click("frmVeskConfiguration", "optFanOnly");
        t.press("frmVeskConfiguration", 2);
        EXPECT_EQ(p.lineState<VeskState>().VeskSections, "FAN");
        const Row* row = nullptr;
        for (const Row& r : Rows)
            if (std::string_view(r.window) == window) row = &r;
        t.show(row->number);
        t.item(window, "lblMenuNewSelection");
        EXPECT_EQ(p.ScreenNo, menu) << window;
        EXPECT_EQ(p.lineState<VeskState>().VeskSections, "BOTH") << window;
        EXPECT_EQ(p.form("frmMain").control("cmdM", 2).enabled(), menu == 70) << window;
        EXPECT_TRUE(p.form("frmVeskEngineering").control("txtTempRise").enabled()) << window;
    }
}

// The main window forgets the remembered column on every jump to a Vesk option screen.
TEST(VeskLine, TheMainWindowsJumpsToTheOptionScreensForgetTheColumn) {
    for (int button = 3; button <= 8; ++button) {
        test::TestProgram t;
        Program& p = t.p();
        t.show(0);
        t.click("frmMain", "cmdVesk");
        // The main window as the Choice of Units screen leaves it, with a column to come back to.
        t.show(70);
        p.ScreenNo = 77;
        p.SavedModelSlot = 2;
        t.press("frmMain", button);
        EXPECT_EQ(p.ScreenNo, 68 + button) << button;
        EXPECT_EQ(p.SavedModelSlot, 0) << button;
    }
}

// Only slot 15 holds a candidate: it counts, and the Choice of Units shows it in the first column.
TEST(VeskLine, ACandidateInAnyOfTwentySlotsCounts) {
    test::TestProgram t;
    Program& p = t.p();
    UnitLineEntries e;
    e.check = [] { return true; };
    e.select = [&p] {
        for (auto& slot : p.ModelData)
            slot = ModelSlot{};
        p.ModelData[15][1] = "Vesk-20";
        p.ModelData[15][2] = "GOOD";
    };
    e.price = [] {};
    e.total = [] {};
    e.fillGrid = [] {};
    p.registerLine("Vesk", e);
    t.show(0);
    t.click("frmMain", "cmdVesk");
    t.show(77);
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_EQ(p.ScreenNo, 77);
    EXPECT_EQ(p.ModelData[1][1], Variant("Vesk-20"));
    EXPECT_EQ(p.form("frmMain").caption(), " Series Vesk Choice of Units");
}

TEST(VeskLine, ShowsItsOwnValuesByName) {
    test::TestProgram t;
    Program& p = t.p();
    VeskState& vesk = p.lineState<VeskState>();
    vesk.VeskSections = "BOTH";
    vesk.VeskMixBox = true;
    const std::pair<const char*, Variant> cases[] = {
        {"VeskSections", "BOTH"},
        {"VeskFilterSection", false},
        {"VeskMixBox", true},
        {"VeskHVDamperAdded", false},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        Variant v;
        ASSERT_TRUE(p.global(name, v));
        EXPECT_EQ(v, expected);
    }
}

} // namespace
} // namespace tolvern
