#include "order/SupplementalItemsScreen.h"

#include "order/OrderFixture.h"
#include "order/SupplementalItems.h"
#include "support/LayoutCheck.h"
#include "support/OptionScreenTest.h"

namespace tolvern {
namespace {

using test::OrderScreens;
const char* const PrintMessage = "You must make a Model Selection before attempting to print!";

struct SpecialsTest : OrderScreens {
    Form& specials() { return form("frmSpecials"); }
    bool pageShown(const char* frame) {
        const Control& c = specials().control(frame);
        return c.visible() && c.enabled();
    }
};

TEST_F(SpecialsTest, LoadsEmptyOnTheFirstTabNamingNoLine) {
    Form& f = specials();
    EXPECT_EQ(f.caption(), "Form1");
    EXPECT_EQ(f.backColor(), RGB(192, 192, 192));
    for (int n = 1; n <= SupplementalItemCount; ++n)
        for (const std::string& box : {DescriptionBox(n), ListPriceBox(n), StaticPressureBox(n), WeightBox(n)})
            EXPECT_EQ(f.textBox(box).text(), "") << box;
    TabStrip& tabs = f.tabStrip("tsSpecials");
    EXPECT_EQ(tabs.tabs(), (std::vector<std::string>{"Supplemental Items #1", "Supplemental Items #2"}));
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_TRUE(pageShown("fraMainSpecials"));
    EXPECT_FALSE(f.control("fraSpecials2").visible());
    EXPECT_FALSE(f.control("fraSpecials2").enabled());
    for (const char* page : {"fraMainSpecials", "fraSpecials2"}) {
        const Control& c = f.control(page);
        EXPECT_EQ(c.left(), tabs.clientLeft());
        EXPECT_EQ(c.top(), tabs.clientTop());
        EXPECT_EQ(c.width(), tabs.clientWidth());
        EXPECT_EQ(c.height(), tabs.clientHeight());
    }
}

// The screen lays out its own toolbar: separators 150 wide, a top band 170 high, the lower marker at -45.
TEST_F(SpecialsTest, LaysOutItsToolbar) {
    Form& f = specials();
    EXPECT_EQ(f.control("cmdM", 4).left(), 2520);
    EXPECT_EQ(f.control("cmdM", 4).width(), 639);
    EXPECT_EQ(f.control("fraV", 2).left(), 1185);
    EXPECT_EQ(f.control("fraV", 2).width(), 150);
    EXPECT_EQ(f.control("fraT", 0).height(), 170);
    EXPECT_EQ(f.control("fraT", 1).top(), 650);
    EXPECT_EQ(f.control("shpWhere", 1).top(), -45);
    EXPECT_EQ(f.control("fraButtons").backColor(), RGB(192, 192, 192));
}

// Each page's captions and boxes, as the navigator shows the screen, lie inside the page and the window, clear
// of each other.
TEST_F(SpecialsTest, BothPagesAreLaidOut) {
    show(6);
    const std::pair<int, const char*> pages[] = {{1, "fraMainSpecials"}, {2, "fraSpecials2"}};
    for (const auto& [tab, page] : pages) {
        selectTab("frmSpecials", "tsSpecials", tab);
        test::expectLaidOut(specials().control(page), test::ShownWidth, test::ShownHeight);
    }
}

// The user reaches items 11 to 20 only on the second tab.
TEST_F(SpecialsTest, TabsShowTheirItems) {
    EXPECT_EQ(typed("frmSpecials", "txtAdd11", "Filters"), "");
    selectTab("frmSpecials", "tsSpecials", 2);
    EXPECT_TRUE(pageShown("fraSpecials2"));
    EXPECT_FALSE(specials().control("fraMainSpecials").visible());
    EXPECT_FALSE(specials().control("fraMainSpecials").enabled());
    EXPECT_EQ(typed("frmSpecials", "txtAdd11", "Filters"), "Filters");
    EXPECT_EQ(typed("frmSpecials", "txtAdd01", "Curb"), "");
    selectTab("frmSpecials", "tsSpecials", 1);
    EXPECT_TRUE(pageShown("fraMainSpecials"));
    EXPECT_FALSE(specials().control("fraSpecials2").visible());
}

struct CaptionCase {
    int screenNo;
    const char* unitType;
    const char* caption;
};
const CaptionCase Captions[] = {
    {6, "DF", " Direct-Fired Supplemental Items"},
    {35, "ID", " Indirect-Fired Supplemental Items"},
    {53, "AT", " Air-Turnover Supplemental Items"},
    {76, "Vesk", " Series Vesk Supplemental Items"},
};

// One screen and one set of items serve every line; the navigator captions it for the line.
TEST_F(SpecialsTest, ServesEveryLineWithTheSameItems) {
    show(6);
    typed("frmSpecials", "txtAdd01", "Roof curb");
    typed("frmSpecials", "txtAddPr01", "1,250");
    for (const CaptionCase& c : Captions) {
        SCOPED_TRACE(c.screenNo);
        p.UnitType = c.unitType;
        show(c.screenNo);
        EXPECT_TRUE(specials().visible());
        EXPECT_EQ(specials().caption(), c.caption);
        EXPECT_EQ(specials().height(), 7700);
        EXPECT_EQ(specials().textBox("txtAdd01").text(), "Roof curb");
        EXPECT_EQ(specials().textBox("txtAddPr01").text(), "1,250");
    }
}

TEST_F(SpecialsTest, TheChosenTabStaysWhenShownAgain) {
    show(6);
    selectTab("frmSpecials", "tsSpecials", 2);
    show(2);
    EXPECT_FALSE(specials().visible());
    show(6);
    EXPECT_EQ(specials().tabStrip("tsSpecials").selectedTab(), 2);
    EXPECT_TRUE(pageShown("fraSpecials2"));
    EXPECT_FALSE(specials().control("fraMainSpecials").visible());
}

struct JumpCase {
    int from;
    int button;
    int to; // == from: the button does nothing, and the open menu panel stays open
};
const JumpCase Jumps[] = {
    {6, 3, 1},   {6, 4, 2},   {6, 8, 6},   {6, 10, 8},  {35, 3, 30},  {35, 7, 34}, {35, 9, 36},
    {53, 3, 53}, {53, 5, 53}, {53, 4, 50}, {53, 6, 51}, {53, 10, 55}, {76, 3, 71}, {76, 5, 73},
};

// The jump buttons serve the line the caption names; the air-turnover line has no Arrangement or
// Airflow screen.
TEST_F(SpecialsTest, JumpButtonsGoByTheCaption) {
    for (const JumpCase& j : Jumps) {
        SCOPED_TRACE(std::to_string(j.from) + " cmdM(" + std::to_string(j.button) + ")");
        show(j.from);
        press("frmSpecials", 0);
        press("frmSpecials", j.button);
        EXPECT_EQ(p.ScreenNo, j.to);
        EXPECT_EQ(menuOpen("frmSpecials"), j.to == j.from && j.button != 8);
    }
}

// Each time the screen becomes the active window, Arrangement and Airflow are off for the air-turnover
// line and on for any other.
TEST_F(SpecialsTest, ArrangementAndAirflowAreOffWhileTheScreenServesTheAirTurnoverLine) {
    const std::pair<int, bool> shown[] = {{53, false}, {6, true}, {53, false}, {35, true}, {53, false}, {76, true}};
    for (const auto& [screenNo, on] : shown) {
        SCOPED_TRACE(screenNo);
        show(0); // another line is chosen on the main menu
        show(screenNo);
        EXPECT_EQ(p.forms.active(), &specials());
        EXPECT_EQ(specials().button("cmdM", 3).enabled(), on);
        EXPECT_EQ(specials().button("cmdM", 5).enabled(), on);
        EXPECT_TRUE(specials().button("cmdM", 4).enabled());
    }
}

// Back from the customer window, the air-turnover screen keeps the two buttons off.
TEST_F(SpecialsTest, SwitchingBackToTheScreenAppliesTheRuleAgain) {
    show(53);
    item("frmSpecials", "lblMenuData");
    EXPECT_EQ(p.forms.active(), &form("frmCustomers"));
    p.userAction([&] { specials().userActivate(); });
    EXPECT_EQ(p.forms.active(), &specials());
    EXPECT_FALSE(specials().button("cmdM", 3).enabled());
    // A caption given while the screen is behind another window counts when the user switches to it.
    p.userAction([&] {
        form("frmCustomers").show();
        specials().setCaption(" Direct-Fired Supplemental Items");
        specials().userActivate();
    });
    EXPECT_TRUE(specials().button("cmdM", 3).enabled());
    EXPECT_TRUE(specials().button("cmdM", 5).enabled());
}

TEST_F(SpecialsTest, JumpButtonsDoNothingBeforeTheNavigatorNamesALine) {
    p.ScreenNo = 6;
    press("frmSpecials", 0);
    for (int button = 3; button <= 10; ++button) {
        press("frmSpecials", button);
        EXPECT_EQ(p.ScreenNo, 6);
        EXPECT_TRUE(menuOpen("frmSpecials"));
    }
}

TEST_F(SpecialsTest, BackAndForwardCountTheScreens) {
    show(6);
    press("frmSpecials", 1);
    EXPECT_EQ(p.ScreenNo, 5);
    show(35);
    press("frmSpecials", 2);
    EXPECT_EQ(p.ScreenNo, 36);
}

// Every press first puts the menu panel and its head back in their places.
TEST_F(SpecialsTest, EveryPressPutsTheMenuPanelBack) {
    show(6);
    specials().control("fraMenu").move(900, 900);
    specials().control("fraMisc").move(300, 300);
    press("frmSpecials", 0);
    EXPECT_EQ(specials().control("fraMenu").left(), 0);
    EXPECT_EQ(specials().control("fraMenu").top(), 75);
    EXPECT_EQ(specials().control("fraMisc").left(), 15);
    EXPECT_EQ(specials().control("fraMisc").top(), 0);
    EXPECT_TRUE(menuOpen("frmSpecials"));
}

// The navigator unchecks the columns when it shows this screen, so its print items refuse.
TEST_F(SpecialsTest, PrintItemsRefuseWithoutAChosenColumn) {
    p.UnitType = "DF";
    chooseColumn(2);
    show(6);
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        item("frmSpecials", label);
        EXPECT_FALSE(menuOpen("frmSpecials"));
    }
    ASSERT_EQ(t.messages.shown.size(), 3u);
    for (const auto& shown : t.messages.shown) {
        EXPECT_EQ(shown.message.text, PrintMessage);
        EXPECT_EQ(shown.message.title, "Tolvern Message");
        EXPECT_EQ(shown.message.icon, MsgIcon::Critical);
    }
    EXPECT_TRUE(calls.empty());
}

struct PrintCase {
    const char* unitType;
    const char* label;
    const char* call; // "" none
};
const PrintCase Prints[] = {
    {"DF", "lblMenuPrwksht", "DF worksheet"},
    {"ID", "lblMenuPrwkshtnoprice", "ID submittal"},
    {"AT", "lblMenuQuote", "AT quote"},
    {"Vesk", "lblMenuPrwksht", "Vesk worksheet"},
    {"df", "lblMenuPrwksht", ""},
    {"", "lblMenuQuote", ""},
};

TEST_F(SpecialsTest, PrintItemsRunTheDocumentOfTheUnitType) {
    show(6);
    for (const PrintCase& c : Prints) {
        SCOPED_TRACE(std::string(c.unitType) + " " + c.label);
        calls.clear();
        p.UnitType = c.unitType;
        chooseColumn(4);
        item("frmSpecials", c.label);
        EXPECT_EQ(calls, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
    EXPECT_TRUE(t.takeMessages().empty());
}

// NEW SELECTION reloads the screen with empty items and goes to the main menu, on the Vesk line too.
TEST_F(SpecialsTest, NewSelectionEmptiesTheItems) {
    p.UnitType = "Vesk";
    show(76);
    typed("frmSpecials", "txtAdd03", "Roof curb");
    selectTab("frmSpecials", "tsSpecials", 2);
    item("frmSpecials", "lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_FALSE(p.ended());
    EXPECT_EQ(specials().textBox("txtAdd03").text(), "");
    EXPECT_EQ(specials().caption(), "Form1");
    EXPECT_EQ(specials().tabStrip("tsSpecials").selectedTab(), 1);
    EXPECT_TRUE(form("frmMain").visible());
}

TEST_F(SpecialsTest, ClosingTheWindowEndsTheProgram) {
    show(6);
    p.userAction([&] { specials().userClose(); });
    EXPECT_TRUE(p.ended());
}

TEST_F(SpecialsTest, ExitEndsTheProgram) {
    show(6);
    item("frmSpecials", "lblMenuExit");
    EXPECT_TRUE(p.ended());
}

} // namespace
} // namespace tolvern
