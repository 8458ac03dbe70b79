// The indirect-fired line in the program: the main window creates four of its screens hidden as it
// loads, in their order, and the Arrangement screen when the navigator first refers to it; each screen
// loads again with its design values after a new selection.
#include "lines/id/RegisterID.h"

#include "lines/id/IDState.h"
#include "shell/NewSelection.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace id;
using Strings = std::vector<std::string>;

Strings IDScreensLoaded(Program& p) {
    Strings names;
    for (const Form* f : p.forms.loaded())
        if (f->name().starts_with("frmID")) names.push_back(f->name());
    return names;
}

TEST(IDLine, TheMainWindowCreatesFourScreensHiddenInTheirOrder) {
    test::TestProgram t;
    Program& p = t.p();
    p.form("frmMain");
    EXPECT_EQ(IDScreensLoaded(p), (Strings{"frmIDEngineering", "frmIDAirflow", "frmIDHousing", "frmIDControls"}));
    for (const std::string& name : IDScreensLoaded(p))
        EXPECT_FALSE(p.form(name).visible()) << name;
    t.show(30);
    EXPECT_TRUE(p.forms.isLoaded("frmIDConfiguration"));
    EXPECT_TRUE(p.form("frmIDConfiguration").visible());
}

TEST(IDLine, ANewSelectionCreatesTheScreensAgainInTheirOrder) {
    test::TestProgram t;
    Program& p = t.p();
    t.show(34);
    p.userAction([&] { NewSelection(p); });
    EXPECT_EQ(IDScreensLoaded(p), (Strings{"frmIDEngineering", "frmIDAirflow", "frmIDHousing", "frmIDControls"}));
}

// Each screen number of the line shows its window with its caption, its markers at its toolbar button.
TEST(IDLine, TheNavigatorShowsEachScreenWithItsCaptionAndMarkers) {
    struct Row {
        int number;
        const char* window;
        const char* caption;
        int button;
    };
    const Row rows[] = {
        {30, "frmIDConfiguration", " Indirect-Fired Arrangement", 3},
        {31, "frmIDEngineering", " Indirect-Fired Engineering", 4},
        {32, "frmIDAirflow", " Indirect-Fired Airflow", 5},
        {33, "frmIDControls", " Indirect-Fired Controls", 6},
        {34, "frmIDHousing", " Indirect-Fired Housing", 7},
    };
    test::TestProgram t;
    Program& p = t.p();
    for (const Row& r : rows) {
        t.show(r.number);
        Form& f = p.form(r.window);
        EXPECT_TRUE(f.visible()) << r.window;
        EXPECT_EQ(f.caption(), r.caption);
        EXPECT_EQ(f.height(), 7700) << r.window;
        EXPECT_EQ(f.control("shpWhere", 0).left(), 630 * r.button + 120) << r.window;
        for (const Row& other : rows)
            EXPECT_EQ(p.form(other.window).visible(), other.window == r.window) << other.window;
    }
}

TEST(IDLine, ShowsItsAddedSectionsByName) {
    test::TestProgram t;
    Program& p = t.p();
    p.lineState<IDState>().AddedSections = 2;
    Variant v;
    ASSERT_TRUE(p.global("AddedSections", v));
    EXPECT_EQ(v, Variant(2));
}

} // namespace
} // namespace tolvern
