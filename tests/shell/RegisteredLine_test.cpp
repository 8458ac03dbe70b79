// A unit line that exists only as a registered descriptor: the main menu starts it, the navigator, the
// toolbars and the order screens walk its screens, the main window prices with its rep rows and larger
// motors, a failure anywhere in its Choice of Units chain leaves the screens as they were, and a job it saves
// opens into it again.
#include "NavigationFixture.h"
#include "jobfile/SelectionRows.h"
#include "support/RegistrationRefusal.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tolvern {
namespace {

using test::nav::Navigation;
using test::nav::StandIn;
using test::nav::StandInScreen;
using Strings = std::vector<std::string>;

constexpr int MotorHPItem = 7;
constexpr int ListPriceItem = 200;
constexpr int PerOrderItem = 300;

// The numbers, the menu place and the menu's label indexes the stand-in takes: past every number a
// registered line holds or clamps, under the lowest button, past every label index; so a line the program
// gains never takes what the stand-in needs. An Arrangement, Engineering, Supplemental Items, Choice of Units
// and Complete Order screen, one number each between the two clamped ends; no Airflow, Controls or Housing
// screen.
struct Room {
    int before, arrangement, engineering, supplemental, choice, completeOrder, after;
    int menuTop, seriesIndex;
};

Room FreeRoom(const Program& p) {
    int last = 0, lowest = 0, index = 1; // index 1 is the menu's heading
    for (const UnitLine& l : p.lines()) {
        last = std::max({last, l.numbers.second, l.mainMenuScreen});
        for (const LineScreen& s : l.screens)
            last = std::max(last, s.number);
        for (const auto& [from, to] : l.clamps)
            last = std::max(last, from);
        const MenuButton& m = l.menuButton;
        if (m.button.empty()) continue;
        lowest = std::max(lowest, m.top + m.height);
        index = std::max({index, m.seriesIndex, m.programIndex});
    }
    return {last + 1, last + 2, last + 3, last + 4, last + 5, last + 6, last + 7, lowest, index + 1};
}

const StandIn Windows[] = {
    {"frmXLArrangement", FrameLine::OfWindow, {"fraXLUnit"}},
    {"frmXLEngineering", FrameLine::OfWindow, {"fraXLMotor"}, {"txtCFM"}},
};

// The whole program with the stand-in line "XL" registered beside the others.
struct XLProgram {
    Navigation n;
    Program& p = n.p;
    test::nav::TestLine entries;
    Strings hooks;
    Strings largerMotors{"1", "7.5"};
    bool largerMotorsFail = false;
    bool refusing = false;
    const Room room = FreeRoom(p);

    // The stand-in's windows, and the stand-in registered unless a test registers a descriptor of its own.
    explicit XLProgram(bool registered = true) {
        for (const StandIn& s : Windows)
            p.forms.registerForm(s.name,
                                 [this, &s] { return std::make_unique<StandInScreen>(p, s, ScreenFrameOptions{}); });
        if (!registered) return;
        p.registerLine(Descriptor());
        p.registerLine("XL", entries.make(p));
    }

    UnitLine Descriptor() {
        using R = Remember;
        UnitLine l;
        l.unitType = "XL";
        l.captionPrefix = " Stand-In";
        const Room& r = room;
        l.screens = {
            {r.arrangement, "frmXLArrangement", " Stand-In Arrangement", 3, "fraXLUnit"},
            {r.engineering, "frmXLEngineering", " Stand-In Engineering", 4, "fraXLMotor", "txtCFM"},
            {r.supplemental, "frmSpecials", " Stand-In Supplemental Items", 8, "fraMainSpecials"},
            {r.choice, "frmMain", " Stand-In Choice of Units", 9, "fraMainSelect", "txtQty", "Select"},
            {r.completeOrder, "frmShipping", " Stand-In Complete Order Information", 10},
        };
        l.jumps = {{{r.arrangement, R::Clear},
                    {r.engineering, R::Clear},
                    {0, R::Keep},
                    {0, R::Keep},
                    {0, R::Keep},
                    {r.supplemental, R::Clear},
                    {r.choice, R::Keep},
                    {r.completeOrder, R::Save}}};
        l.numbers = {r.before, r.after};
        l.clamps = {{r.before, 0}, {r.after, r.completeOrder}};
        l.choiceOfUnits = r.choice;
        l.engineering = r.engineering;
        l.repRows = {"Stand", 3, 4};
        l.perOrderItems = {PerOrderItem};
        l.fillLargerMotors = [this](Program& p, int slot) {
            hooks.push_back("larger motors " + std::to_string(slot));
            if (largerMotorsFail) throw std::runtime_error("the motor table is missing");
            ComboBox& list = p.form("frmMain").combo("cboLargerHP");
            for (const std::string& hp : largerMotors)
                list.addItem(hp);
            list.setText(largerMotors.front());
        };
        l.menuButton = {.button = "cmdXL",
                        .left = 600,
                        .top = r.menuTop,
                        .height = 570,
                        .picture = "pictures/UnitLineDF.png",
                        .seriesIndex = r.seriesIndex,
                        .seriesLeft = 1665,
                        .seriesTop = r.menuTop - 60,
                        .series = "Stand-Series",
                        .programIndex = r.seriesIndex + 1,
                        .programLeft = 1680,
                        .programTop = r.menuTop + 330};
        l.firstScreen = r.arrangement;
        l.started = [this](Program&) { hooks.push_back("started"); };
        l.frameRefusals = {{"frmXLEngineering", [this](Program& p) {
                                if (!refusing) return false;
                                p.MsgBox("Please enter a motor before continuing.");
                                return true;
                            }}};
        l.newSelection = [this](Program& p) {
            hooks.push_back("new selection: " + p.form("frmXLEngineering").textBox("txtCFM").text() + " shown " +
                            std::to_string(p.form("frmMain").visible()));
        };
        return l;
    }

    Strings visible() { return n.visibleScreens(); }
    bool enabled(const std::string& window, int button) { return n.form(window).button("cmdM", button).enabled(); }
    // The line's grid fill would show the column's button; the stand-in's does not.
    void chooseColumn(int k) {
        n.form("frmMain").option("optSelect", k).setVisible(true);
        n.click("frmMain", "optSelect", k);
    }
};

struct StandInLine : ::testing::Test, XLProgram {};

TEST_F(StandInLine, TheMenuButtonStartsTheLineAndTheToolbarsWalkItsScreens) {
    n.show(0);
    n.click("frmMain", "cmdXL");
    EXPECT_EQ(hooks, Strings{"started"});
    EXPECT_EQ(p.UnitType, "XL");
    EXPECT_EQ(p.ScreenNo, room.arrangement);
    EXPECT_EQ(visible(), Strings{"frmXLArrangement"});
    EXPECT_EQ(n.caption("frmXLArrangement"), " Stand-In Arrangement");
    // The main window's jumps to kinds of screen the line has not are off.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(enabled("frmMain", i), i < 5 || i > 7) << "cmdM(" << i << ")";

    n.press("frmXLArrangement", 2);
    EXPECT_EQ(visible(), Strings{"frmXLEngineering"});
    n.press("frmXLEngineering", 2);
    EXPECT_EQ(visible(), Strings{"frmSpecials"});
    EXPECT_EQ(n.caption("frmSpecials"), " Stand-In Supplemental Items");
    for (int i = 3; i <= 10; ++i)
        EXPECT_EQ(enabled("frmSpecials", i), i < 5 || i > 7) << "frmSpecials cmdM(" << i << ")";
    n.press("frmSpecials", 6); // no Controls screen: nothing happens
    EXPECT_EQ(p.ScreenNo, room.supplemental);

    n.press("frmSpecials", 2);
    EXPECT_EQ(entries.calls, (Strings{"check", "select", "price", "total", "fillGrid"}));
    EXPECT_EQ(visible(), Strings{"frmMain"});
    EXPECT_EQ(n.caption("frmMain"), " Stand-In Choice of Units");
    EXPECT_TRUE(n.form("frmMain").combo("cboLargerHP").visible());

    n.press("frmMain", 2);
    EXPECT_EQ(visible(), Strings{"frmShipping"});
    EXPECT_EQ(n.caption("frmShipping"), " Stand-In Complete Order Information");
    n.press("frmShipping", 2); // past the last screen: the same screen
    EXPECT_EQ(p.ScreenNo, room.completeOrder);
    EXPECT_EQ(visible(), Strings{"frmShipping"});

    n.press("frmShipping", 4);
    EXPECT_EQ(visible(), Strings{"frmXLEngineering"});
    n.press("frmXLEngineering", 3);
    EXPECT_EQ(visible(), Strings{"frmXLArrangement"});
    n.press("frmXLArrangement", 1); // before the first screen: the main menu
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_EQ(visible(), Strings{"frmMain"});
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// The Shipping jump remembers the column and its larger motor; back from Complete Order the motor goes to
// that column, and only to it.
TEST_F(StandInLine, ALargerMotorGoesBackToItsOwnColumnOnly) {
    p.UnitType = "XL";
    n.show(0);
    n.show(room.choice);
    chooseColumn(2);
    EXPECT_EQ(hooks, Strings{"larger motors 2"});
    n.p.userAction([&] { n.form("frmMain").combo("cboLargerHP").userChoose("7.5"); });
    EXPECT_EQ(p.ModelData[2][MotorHPItem].toDouble(), 7.5);
    n.press("frmMain", 10);
    EXPECT_EQ(p.SavedModelSlot, 2);
    EXPECT_EQ(p.SavedLargerHP, "7.5");

    entries.calls.clear();
    n.press("frmShipping", 9);
    Form& main = n.form("frmMain");
    EXPECT_TRUE(main.option("optSelect", 2).value());
    EXPECT_EQ(p.SelectedSlot, 2);
    EXPECT_EQ(p.ModelData[2][MotorHPItem].toDouble(), 7.5);

    chooseColumn(3);
    EXPECT_EQ(p.SelectedSlot, 3);
    EXPECT_EQ(main.combo("cboLargerHP").text(), "1");
    EXPECT_EQ(p.ModelData[3][MotorHPItem].toDouble(), 0) << "column 3 keeps its own motor";
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// The rep price rows of the series the first candidate belongs to, with the line's per-order items added
// once per order.
TEST_F(StandInLine, RepPricesGoToTheLinesRows) {
    p.UnitType = "XL";
    p.GoodModelCount = 1;
    p.ModelData[1][1] = "Stand-20";
    p.ModelData[1][ListPriceItem] = 1000;
    p.ModelData[1][PerOrderItem] = 100;
    Form& main = n.form("frmMain");
    n.p.userAction([&] { main.textBox("txtQty").userType("2"); });
    n.p.userAction([&] { main.textBox("txtMultiplier").userType("0.5"); });
    const FlexGrid& g = main.grid("grdXJSelect");
    EXPECT_EQ(g.textMatrix(3, 1), "$550");
    EXPECT_EQ(g.textMatrix(4, 1), "$1,050");
}

// A failure anywhere in the chain: one message, and the screen the user started from showing alone.
TEST_F(StandInLine, AFailingChainLeavesTheStartingScreenAlone) {
    using Step = std::function<void()> UnitLineEntries::*;
    const auto fail = [] { throw std::runtime_error("the price book is locked"); };
    const std::pair<const char*, Step> steps[] = {
        {"check", nullptr},
        {"select", &UnitLineEntries::select},
        {"price", &UnitLineEntries::price},
        {"total", &UnitLineEntries::total},
        {"fillGrid", &UnitLineEntries::fillGrid},
    };
    for (const auto& [step, member] : steps) {
        XLProgram line;
        UnitLineEntries e = line.entries.make(line.p);
        if (member)
            e.*member = fail;
        else
            e.check = [fail] { return fail(), true; };
        line.p.registerLine("XL", e);
        line.p.UnitType = "XL";
        line.n.show(0);
        line.n.show(line.room.supplemental);
        const std::string caption = line.n.caption("frmMain");
        line.n.press("frmSpecials", 2);
        const Strings messages = line.n.t.takeMessages();
        ASSERT_EQ(messages.size(), 1u) << step;
        EXPECT_NE(messages[0].find("the price book is locked"), std::string::npos) << step;
        EXPECT_EQ(line.visible(), Strings{"frmSpecials"}) << step;
        EXPECT_EQ(line.n.caption("frmMain"), caption) << step;
        EXPECT_FALSE(line.p.ended()) << step;
    }
}

TEST_F(StandInLine, AFailingLargerMotorListLeavesNoColumnChosen) {
    p.UnitType = "XL";
    n.show(0);
    n.show(room.choice);
    chooseColumn(1);
    largerMotorsFail = true;
    chooseColumn(2);
    ASSERT_EQ(n.t.takeMessages().size(), 1u);
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(n.form("frmMain").option("optSelect", k).value()) << k;
    EXPECT_EQ(p.SelectedSlot, 0);
    EXPECT_EQ(visible(), Strings{"frmMain"});
}

// The engineering window's check holds every toolbar button but Main Menu while it refuses: one message a
// press, the screen, the remembered column and the program as they were.
struct HeldButton {
    int button;
    bool letsBackAndExitGo;
    bool held;
};
class FrameRefusals : public ::testing::TestWithParam<HeldButton> {};

TEST_P(FrameRefusals, HoldTheToolbarWhileTheyRefuse) {
    const HeldButton c = GetParam();
    XLProgram line(false);
    UnitLine descriptor = line.Descriptor();
    descriptor.frameRefusals.front().letsBackAndExitGo = c.letsBackAndExitGo;
    line.p.registerLine(std::move(descriptor));
    line.p.registerLine("XL", line.entries.make(line.p));
    line.p.UnitType = "XL";
    line.n.show(0);
    line.n.show(line.room.engineering);
    line.p.SavedModelSlot = 2;
    line.refusing = true;
    line.n.press("frmXLEngineering", c.button);
    EXPECT_EQ(line.n.t.takeMessages(), c.held ? Strings{"Please enter a motor before continuing."} : Strings{});
    EXPECT_EQ(line.p.ScreenNo == line.room.engineering, c.held || c.button == 12);
    EXPECT_EQ(line.p.ended(), !c.held && c.button == 12);
    EXPECT_EQ(line.n.t.desktop.opened.empty(), c.held || c.button != 11);
    EXPECT_EQ(line.p.SavedModelSlot, 2);
    if (c.held) {
        EXPECT_EQ(line.visible(), Strings{"frmXLEngineering"});
        // Once the check passes, the same button acts.
        line.refusing = false;
        line.n.press("frmXLEngineering", c.button);
        EXPECT_TRUE(line.n.t.takeMessages().empty());
        EXPECT_TRUE(line.p.ScreenNo != line.room.engineering || line.p.ended() || !line.n.t.desktop.opened.empty())
            << c.button;
    }
}

// Buttons 5, 6 and 7 jump to kinds of screen the stand-in line has not, and 4 to the screen itself: they
// are left out.
INSTANTIATE_TEST_SUITE_P(StandInLine, FrameRefusals,
                         ::testing::Values(HeldButton{1, false, true}, HeldButton{2, false, true},
                                           HeldButton{3, false, true}, HeldButton{8, false, true},
                                           HeldButton{9, false, true}, HeldButton{10, false, true},
                                           HeldButton{11, false, true}, HeldButton{12, false, true},
                                           HeldButton{1, true, false}, HeldButton{2, true, true},
                                           HeldButton{11, true, true}, HeldButton{12, true, false}));

TEST_F(StandInLine, AFrameRefusalLeavesMainMenuTheMenuItemsAndOtherWindowsAlone) {
    p.UnitType = "XL";
    n.show(0);
    n.show(room.engineering);
    refusing = true;
    n.press("frmXLEngineering", 0);
    EXPECT_TRUE(n.form("frmXLEngineering").control("fraMenu").visible());
    n.item("frmXLEngineering", "lblMenuPrwksht");
    EXPECT_EQ(n.t.takeMessages(), Strings{"You must make a Model Selection before attempting to print!"});
    n.show(room.arrangement);
    n.press("frmXLArrangement", 2);
    EXPECT_EQ(p.ScreenNo, room.engineering);
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// NEW SELECTION unloads the line's windows, which no shell list names, and then runs the line's hook on
// the screens loaded again.
TEST_F(StandInLine, NewSelectionReloadsTheLinesWindowsAndCallsItsHook) {
    p.UnitType = "XL";
    n.show(0);
    n.show(room.engineering);
    n.form("frmXLEngineering").textBox("txtCFM").setText("9000");
    const Form* before = &n.form("frmXLEngineering");
    n.item("frmXLEngineering", "lblMenuNewSelection");
    EXPECT_EQ(hooks, Strings{"new selection:  shown 1"});
    EXPECT_NE(&n.form("frmXLEngineering"), before);
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_EQ(visible(), Strings{"frmMain"});
    EXPECT_FALSE(p.ended());
}

// The next screen takes the place of the line's window that shows, as of every registered window.
TEST_F(StandInLine, TheNextScreenTakesThePlaceOfTheLinesWindow) {
    p.UnitType = "XL";
    n.show(0);
    n.show(room.arrangement);
    n.form("frmXLArrangement").move(2000, 1800);
    n.press("frmXLArrangement", 2);
    EXPECT_EQ(n.form("frmXLEngineering").left(), 2000);
    EXPECT_EQ(n.form("frmXLEngineering").top(), 1800);
}

// The menu's foot, the separator and the version label, stands under the stand-in's button as it stands under
// the four lines' buttons, and the window grows to show it as far above its lower edge as there (the four
// lines' window is 6000 high, with the label ending 840 + 4380 + 270 down).
TEST_F(StandInLine, TheMainMenuMakesRoomForTheLinesButton) {
    Form& main = n.form("frmMain");
    const int separator = main.line("Line4", 1).y1();
    // The lowest edge of the buttons and of the labels beside them.
    int lowest = 0;
    for (const Control* c : main.children(&main.control("fraMainBegin")))
        if (c->kind() == ControlKind::CommandButton || (c->name() == "lblHeader2" && c->index() != 1))
            lowest = std::max(lowest, c->top() + c->height());
    EXPECT_GE(lowest, room.menuTop + main.control("cmdXL").height());
    EXPECT_LT(lowest, separator);
    const Control& version = main.control("lblVersionNumber");
    EXPECT_GT(version.top(), separator);
    EXPECT_EQ(main.height() - (main.control("fraMainBegin").top() + version.top() + version.height()),
              6000 - (840 + 4380 + 270));
    n.show(0);
    n.click("frmMain", "cmdXL");
    EXPECT_EQ(p.ScreenNo, room.arrangement);
}

// The main menu shows at the height the last screen left, never taller than the screens show: a button whose
// foot would need more is refused as it registers, and the lowest that fits grows the window to just that.
TEST(MainMenuRoom, AButtonTheMenuHasNoRoomForIsRefused) {
    for (const auto& [top, fits] : {std::pair{5090, true}, std::pair{5091, false}}) {
        XLProgram line(false);
        UnitLine low = line.Descriptor();
        low.menuButton.top = top;
        if (fits) {
            line.p.registerLine(std::move(low));
            EXPECT_EQ(line.n.form("frmMain").height(), ScreenHeight);
            continue;
        }
        try {
            line.p.registerLine(std::move(low));
            ADD_FAILURE() << top << " was not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(test::WithoutRegistrationPlace(e.what(), "tests/shell/RegisteredLine_test.cpp"),
                      "The unit line XL cannot be registered: its menu button cmdXL does not fit on the main menu.");
        }
        EXPECT_EQ(line.p.line("XL"), nullptr);
    }
}

// A line that would take what another registered line holds is refused as it registers, naming the other
// line and what it holds; the lines registered before stay as they were. The stand-in registers with one
// thing changed.
struct Collision {
    const char* refusal;
    void (*change)(UnitLine&);
};
const Collision Collisions[] = {
    {"the unit line AT holds its screen number 60.",
     [](UnitLine& l) {
         l.numbers = {60, 65};
     }},
    {"the unit line ID holds its screen number 36.", [](UnitLine& l) { l.screens[3].number = 36; }},
    {"the unit line Vesk holds its screen number 70.", [](UnitLine& l) { l.mainMenuScreen = 70; }},
    {"the unit line AT holds its caption prefix \" Air-Turnover\".",
     [](UnitLine& l) { l.captionPrefix = " Air-Turnover"; }},
    {"the unit line AT holds its caption prefix \" Air-Turnover\".",
     [](UnitLine& l) { l.captionPrefix = " Air-Turnover Copy"; }},
    {"the unit line DF holds its caption prefix \" Direct-Fired\".", [](UnitLine& l) { l.captionPrefix = " Direct"; }},
    {"the unit line AT holds its window frmAT.", [](UnitLine& l) { l.screens[1].window = "frmAT"; }},
    {"the unit line DF holds its window frmMain.", [](UnitLine& l) { l.screens[0].window = "frmMain"; }},
    {"the unit line AT holds its menu button cmdAT.", [](UnitLine& l) { l.menuButton.button = "cmdAT"; }},
    {"the unit line AT holds its place on the main menu.", [](UnitLine& l) { l.menuButton.top = 3600; }},
};

TEST(StandInLineRegistration, ALineTakingWhatAnotherHoldsIsRefused) {
    XLProgram line(false);
    Program& p = line.p;
    const std::size_t registered = p.lines().size();
    for (const Collision& c : Collisions) {
        UnitLine taking = line.Descriptor();
        c.change(taking);
        try {
            p.registerLine(std::move(taking));
            ADD_FAILURE() << c.refusal << " was not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(test::WithoutRegistrationPlace(e.what(), "tests/shell/RegisteredLine_test.cpp"),
                      "The unit line XL cannot be registered: " + std::string(c.refusal));
        }
        EXPECT_EQ(p.lines().size(), registered) << c.refusal;
    }
    // The order screens' windows are everyone's.
    EXPECT_NO_THROW(p.registerLine(line.Descriptor()));
    EXPECT_EQ(p.lines().size(), registered + 1);
}

// A line's selection file begins with the unit type it registered, so a job it saves opens into it again
// through the dialog, not into a line its folder was copied from.
TEST_F(StandInLine, ASavedJobBeginsWithItsUnitTypeAndOpensIntoItsLine) {
    static const SelectionRow Rows[] = {
        {RowKind::UnitType}, {RowKind::LayoutTag, nullptr, "V2.0"}, rows::Box("frmXLEngineering", "txtCFM")};
    UnitLineEntries e = entries.make(p);
    SetSelectionFileEntries(p, e, Rows, "XL");
    p.registerLine("XL", e);
    n.show(0);
    n.click("frmMain", "cmdXL");
    n.press("frmXLArrangement", 2);
    n.p.userAction([&] { n.form("frmXLEngineering").textBox("txtCFM").userType("12,000"); });
    test::SaveJob(n.t, "frmXLEngineering", "COPY");
    EXPECT_EQ(test::LinesOf(test::JobsFolder(n.t) / "COPY.TLV"), (Strings{"\"XL\"", "\"V2.0\"", "\"12,000\""}));

    n.show(0);
    n.click("frmMain", "cmdDF");
    test::StartNewSelection(n.t, "frmConfiguration");
    test::OpenJob(n.t, "frmConfiguration", "COPY.TLV");
    EXPECT_EQ(n.t.takeMessages(), Strings{});
    EXPECT_EQ(p.UnitType, "XL");
    EXPECT_EQ(p.ScreenNo, room.engineering);
    EXPECT_EQ(n.form("frmXLEngineering").textBox("txtCFM").text(), "12,000");
}

// Rows that begin with anything but the unit type would make files the dialog hands to another line, or to
// none: the line is refused as it registers.
TEST(SelectionFileOfALine, RowsThatDoNotBeginWithTheUnitTypeAreRefused) {
    test::TestProgram t;
    static const SelectionRow Named[] = {{RowKind::Fixed, nullptr, "AT"}, {RowKind::LayoutTag, nullptr, "V2.0"}};
    for (SelectionRows rows : {SelectionRows(Named), SelectionRows()}) {
        UnitLineEntries e;
        try {
            SetSelectionFileEntries(t.p(), e, rows, "XA");
            ADD_FAILURE() << rows.size() << " rows were not refused";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "The unit line XA (registered at tests/shell/RegisteredLine_test.cpp:" +
                                        std::to_string(__LINE__ - 4) +
                                        ") cannot be registered: its selection file does not begin with its unit "
                                        "type.");
        }
        EXPECT_FALSE(e.save) << rows.size();
    }
}

} // namespace
} // namespace tolvern
