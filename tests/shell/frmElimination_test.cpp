// The eliminated-models window and its list.
#include "shell/frmElimination.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

// Checks the eliminated-models window through its list text and visibility. Each test builds its
// own fixture, which registers the form under its name and starts with a fresh program, so no
// entries carry over between tests. The tests add entries, start a new selection or show the
// window through free functions taking the program, then read the result back from the text box.
struct Eliminations {
    test::TestProgram t{false};
    Program& p = t.p();
    Eliminations() {
        p.forms.registerForm("frmElimination", [] { return std::make_unique<frmElimination>(); });
    }
    Form& window() { return p.form("frmElimination"); }
    std::string list() { return window().textBox("txtElimination").text(); }
};

TEST(frmElimination, IsAFixedReadOnlyListWindow) {
    Eliminations e;
    Form& w = e.window();
    EXPECT_EQ(w.caption(), "Tolvern Engineering LLC List of Eliminations");
    EXPECT_EQ(w.borderStyle, 1);
    EXPECT_FALSE(w.controlBox);
    EXPECT_FALSE(w.minButton);
    EXPECT_FALSE(w.maxButton);
    EXPECT_FALSE(w.showInTaskbar);
    EXPECT_EQ(w.width(), 8460);
    EXPECT_EQ(w.height(), 7215);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.label("lblLABEL", 6).caption(), "Models were selected based on your CFM.  The following Models were "
                                                "eliminated from your selection for the reason indicated.");
    TextBox& list = w.textBox("txtElimination");
    // A list with no entries still holds a space and a line break; entries follow this opening, so
    // the lists expected below begin with it.
    EXPECT_EQ(list.text(), " \r\n");
    EXPECT_TRUE(list.multiLine);
    EXPECT_TRUE(list.locked);
    EXPECT_EQ(list.scrollBars, 2);
    EXPECT_EQ(list.font(), (Font{"Tahoma", 9, true}));
    EXPECT_EQ(w.button("cmdClose").caption(), "Close");
}

TEST(frmElimination, CloseHidesAndTheSameListShowsAgain) {
    Eliminations e;
    // The entry brings its own line break and blank line; the list adds none.
    AddElimination(e.p, "Model A is too small.\r\n\r\n");
    ShowEliminations(e.p);
    EXPECT_TRUE(e.window().visible());
    e.p.userAction([&] { e.window().button("cmdClose").userClick(); });
    EXPECT_FALSE(e.window().visible());
    ShowEliminations(e.p);
    EXPECT_TRUE(e.window().visible());
    // Closing only hides the window: showing it again neither clears the entry nor repeats it.
    EXPECT_EQ(e.list(), " \r\nModel A is too small.\r\n\r\n");
}

TEST(frmElimination, NoEliminationsTextNeverStandsBeforeAnEntry) {
    Eliminations e;
    ShowEliminations(e.p);
    EXPECT_EQ(e.list(), "No Models were Eliminated");
    // The first entry replaces the placeholder and brings back the blank opening line.
    AddElimination(e.p, "Model B has no burner.\r\n\r\n");
    EXPECT_EQ(e.list(), " \r\nModel B has no burner.\r\n\r\n");
}

TEST(frmElimination, EachSelectionStartsTheListAfresh) {
    Eliminations e;
    AddElimination(e.p, "Model A is too small.\r\n\r\n");
    StartEliminations(e.p);
    AddElimination(e.p, "Model C is too large.\r\n\r\n");
    EXPECT_EQ(e.list(), " \r\nModel C is too large.\r\n\r\n");
    // Starting again drops Model C, so showing the window finds no entries and puts up the
    // placeholder.
    StartEliminations(e.p);
    ShowEliminations(e.p);
    EXPECT_EQ(e.list(), "No Models were Eliminated");
}

} // namespace
} // namespace tolvern
