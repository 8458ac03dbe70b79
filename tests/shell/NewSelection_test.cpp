// NEW SELECTION: every screen comes back as at start-up, the main menu shows, and the shared values keep
// what the last selection left, all but the saved column and its larger motor (tested with the ID and AT
// files that leave them).
#include "shell/NewSelection.h"

#include "NavigationFixture.h"
#include "lines/vesk/VeskState.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using test::nav::Navigation;
using Strings = std::vector<std::string>;

// The DF controls screen, noting whether closing it would have ended the program.
struct Probe : Form {
    Probe(Program& p, bool& clearing) : Form("frmControls"), p_(p), clearing_(clearing) {
        ScreenFrameOptions o;
        o.line = FrameLine::OfWindow;
        AddScreenFrame(p, *this, o);
    }
    void Unload(bool&) override {
        clearing_ = p_.ClearingForms;
        ScreenClosed(p_, *this);
    }
    Program& p_;
    bool& clearing_;
};

TEST(NewSelection, ReloadsEveryScreenAndShowsTheMainMenu) {
    Navigation n;
    bool clearingWhileUnloaded = false;
    n.p.forms.registerForm("frmControls", [&] { return std::make_unique<Probe>(n.p, clearingWhileUnloaded); });
    n.p.RepMultiplier = "0.55";
    n.p.UnitType = "DF";
    n.show(0);
    n.show(7); // a DF job: candidates in the table, the eliminated models listed
    n.form("frmMain").textBox("txtMultiplier").setText("0.7");
    n.form("frmDFEngineering").textBox("txtCFM").setText("12000");
    n.show(4);
    const Form* oldControls = &n.form("frmControls");

    n.item("frmControls", "lblMenuNewSelection");

    EXPECT_FALSE(n.p.ended());
    EXPECT_TRUE(clearingWhileUnloaded);
    EXPECT_FALSE(n.p.ClearingForms);
    EXPECT_EQ(n.p.ScreenNo, 0);
    EXPECT_EQ(n.visibleScreens(), Strings{"frmMain"});
    Form& main = n.form("frmMain");
    EXPECT_EQ(main.caption(), " Tolvern Engineering LLC Pricing Program");
    EXPECT_EQ(main.left(), 720);
    EXPECT_EQ(main.top(), 720);
    EXPECT_EQ(main.textBox("txtMultiplier").text(), "0.55");
    EXPECT_NE(&n.form("frmControls"), oldControls);
    EXPECT_EQ(n.form("frmDFEngineering").textBox("txtCFM").text(), "");
    EXPECT_EQ(n.form("frmElimination").textBox("txtElimination").text(), " \r\n");
    EXPECT_EQ(n.p.UnitType, "DF");
    EXPECT_EQ(n.p.ModelData[1][1], Variant("M3"));
    EXPECT_TRUE(n.t.takeMessages().empty());
}

TEST(NewSelection, ClosingAScreenAfterwardsEndsTheProgramAgain) {
    Navigation n;
    n.show(0);
    n.p.userAction([&] { NewSelection(n.p); });
    n.show(3);
    n.p.userAction([&] { n.form("frmAirflow").userClose(); });
    EXPECT_TRUE(n.p.ended());
}

// The Vesk screens come back with both sections, whatever sections the last selection had.
TEST(NewSelection, VeskSectionsStartOverWithBoth) {
    Navigation n;
    n.show(0);
    n.p.lineState<vesk::VeskState>().VeskSections = "FAN";
    n.show(3);
    n.item("frmAirflow", "lblMenuNewSelection");
    EXPECT_EQ(n.p.lineState<vesk::VeskState>().VeskSections, "BOTH");
}

} // namespace
} // namespace tolvern
