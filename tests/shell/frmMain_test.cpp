// The main window as the user meets it: its load, the unit-line buttons, the price fields with their
// key, range and format rules, the rep prices of the grid, the column choice and the larger motor.
#include "support/TestProgram.h"

#include "lines/vesk/VeskState.h"
#include "platform/Form.h"
#include "program/UnitLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvern {
namespace {

constexpr int MotorHPItem = 7;
constexpr int ListPriceItem = 200;

struct MainWindow : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();
    Form& main = p.form("frmMain");

    void act(const std::function<void()>& action) { p.userAction(action); }
    void type(const char* box, const std::string& text) {
        act([&] { main.textBox(box).userType(text); });
    }
    void key(const char* box, int k) {
        act([&] { main.textBox(box).userKey(k); });
    }
    // The user moves on to another control, so the box loses the focus.
    void leave() {
        act([&] { main.control("cmdEliminatedModels").setFocus(); });
    }
    std::string text(const char* box) { return main.textBox(box).text(); }

    // What a line's grid fill leaves: the candidates in slots 1, 2, ... with their column buttons showing.
    struct Candidate {
        std::string model;
        double listPrice = 0;
        double baseHP = 0;
    };
    void fillColumns(const std::vector<Candidate>& candidates) {
        p.GoodModelCount = static_cast<int>(candidates.size());
        for (int k = 1; k <= p.GoodModelCount; ++k) {
            const Candidate& c = candidates[static_cast<std::size_t>(k - 1)];
            p.ModelData[k][0] = c.baseHP;
            p.ModelData[k][1] = c.model;
            p.ModelData[k][2] = "GOOD";
            p.ModelData[k][MotorHPItem] = c.baseHP;
            p.ModelData[k][ListPriceItem] = c.listPrice;
            main.option("optSelect", k).setCaption(c.model);
            main.option("optSelect", k).setVisible(true);
        }
    }
    void chooseColumn(int k) {
        act([&] { main.option("optSelect", k).userClick(); });
    }
    std::vector<std::string> largerHPList() { return main.combo("cboLargerHP").list(); }
};

TEST_F(MainWindow, LoadSetsTheVersionAndPutsTheMainMenuInFront) {
    EXPECT_EQ(p.VersionName, "Version 14A");
    EXPECT_EQ(main.label("lblVersionNumber").caption(), "Version 14A - July 10, 2015");
    EXPECT_FALSE(main.visible());
    const auto frames = main.children(nullptr);
    const auto at = [&](const char* name) {
        return std::find(frames.begin(), frames.end(), &main.control(name)) - frames.begin();
    };
    EXPECT_GT(at("fraMainBegin"), at("fraMainSelect"));
    EXPECT_EQ(text("txtQty"), "1");
    for (int k = 0; k <= 10; ++k)
        EXPECT_FALSE(main.option("optSelect", k).visible()) << k;
}

// The menu's foot stands under the lowest registered button as it always has under the air-turnover one,
// whose foot is 3960: the separator 375 below it at 4335, the version label 45 below that. The window keeps
// its height of 6000 until the foot needs more (the four lines' does not).
TEST_F(MainWindow, TheMainMenusFootStandsUnderTheLowestButton) {
    int lowest = 0;
    for (const UnitLine& line : p.lines())
        lowest = std::max(lowest, line.menuButton.top + line.menuButton.height);
    const Control& separator = main.control("Line4", 1);
    EXPECT_EQ((std::vector{separator.left(), separator.top(), separator.width(), separator.height()}),
              (std::vector{-15, lowest + 375, 8280, 0}));
    const Control& version = main.control("lblVersionNumber");
    EXPECT_EQ((std::vector{version.left(), version.top(), version.width(), version.height()}),
              (std::vector{90, lowest + 420, 7965, 270}));
    EXPECT_EQ(main.height(), std::max(6000, lowest + 420 + 1620));
}

// A stand-in indirect-fired screen that notes, as it loads, how far the main window's Load has gone.
struct NotingScreen : Form {
    NotingScreen(const std::string& name, std::function<void(const std::string&)> note)
        : Form(name), note_(std::move(note)) {}
    void Load() override { note_(name()); }
    std::function<void(const std::string&)> note_;
};

TEST(MainWindowLoad, ColoursThenLaysOutThenLoadsTheIndirectFiredScreensThenSetsTheVersion) {
    test::TestProgram t;
    Program& p = t.p();
    std::vector<std::string> notes;
    const auto note = [&](const std::string& screen) {
        Form& main = p.form("frmMain");
        notes.push_back(screen + (main.control("fraMenu").backColor() == RGB(192, 192, 192) ? " coloured" : "") +
                        (main.control("fraMainSelect").top() == 840 ? " laid out" : "") +
                        (p.VersionName.empty() ? "" : " versioned"));
    };
    for (const char* name : {"frmIDEngineering", "frmIDAirflow", "frmIDHousing", "frmIDControls"})
        p.forms.registerForm(name, [name, note] { return std::make_unique<NotingScreen>(name, note); });
    Form& main = p.form("frmMain");
    EXPECT_EQ(notes, (std::vector<std::string>{"frmIDEngineering coloured laid out", "frmIDAirflow coloured laid out",
                                               "frmIDHousing coloured laid out", "frmIDControls coloured laid out"}));
    for (const char* name : {"frmIDEngineering", "frmIDAirflow", "frmIDHousing", "frmIDControls"})
        EXPECT_FALSE(p.form(name).visible()) << name;
    EXPECT_EQ(main.label("lblVersionNumber").caption(), "Version 14A - July 10, 2015");
}

TEST_F(MainWindow, UnitLineButtonsShowTheirOwnPictures) {
    for (const char* name : {"cmdDF", "cmdIF", "cmdAT", "cmdVesk"}) {
        const std::string picture = main.button(name).picture();
        ASSERT_FALSE(picture.empty()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(p.dataFolder() / picture)) << picture;
    }
}

TEST_F(MainWindow, UnitLineButtonsStartTheirLineAndKeepTheRest) {
    struct Case {
        const char* button;
        const char* unitType;
        int screenNo;
    };
    for (const Case& c :
         {Case{"cmdDF", "DF", 1}, Case{"cmdIF", "ID", 30}, Case{"cmdAT", "AT", 50}, Case{"cmdVesk", "Vesk", 71}}) {
        p.ScreenNo = 0;
        p.SelectedSlot = 3;
        p.ModelData[1][1] = "Lumo-30";
        act([&] { p.form("frmMain").button(c.button).userClick(); });
        EXPECT_EQ(p.UnitType, c.unitType) << c.button;
        EXPECT_EQ(p.ScreenNo, c.screenNo) << c.button;
        EXPECT_EQ(p.SelectedSlot, 3) << c.button;
        EXPECT_EQ(p.ModelData[1][1], Variant("Lumo-30")) << c.button;
    }
    EXPECT_EQ(p.lineState<vesk::VeskState>().VeskSections, "BOTH");
}

// Each box's key, range and format rules, as typed by the user; "leave" moves the focus on afterwards.
TEST_F(MainWindow, PriceFieldsCorrectWhatIsTyped) {
    struct Case {
        const char* box;
        const char* typed;
        bool leave;
        const char* shows;
    };
    const Case cases[] = {
        {"txtQty", "25", false, "25"},
        {"txtQty", "1000", false, "1000"},
        // Above its bound a quantity goes back to 1 at once, and an amount empties: more digits could only
        // make it larger. The 1 stands selected, so the next digit starts the quantity afresh.
        {"txtQty", "1001", false, "1"},
        {"txtQty", "10015", false, "5"},
        {"txtQty", "0", false, "1"},
        {"txtQty", "2a", false, "2"},
        {"txtQty", "7", true, "7"},
        {"txtFreight", "1500", false, "1500"},
        {"txtFreight", "1500", true, "1,500"},
        {"txtFreight", "100000", true, "100,000"},
        {"txtFreight", "100001", false, "10000"},
        {"txtFreight", "0", true, ""},
        // A zero on its way to an amount ("0.5" while typed) stays until the box is left.
        {"txtFreight", "0", false, "0"},
        {"txtStartup", "0", false, "0"},
        {"txtFreight", "12x", false, "12"},
        {"txtGrossComm", "2,500", true, "2,500"},
        {"txtGrossComm", "25000", true, "25,000"},
        {"txtGrossComm", "100,000", true, "100,000"},
        {"txtGrossComm", "250000", false, "25000"},
        {"txtGrossComm", "1234.6", false, "1234.6"},
        {"txtGrossComm", "1234.6", true, "1,235"},
        // Whole dollars, half to even as every rounding of the program.
        {"txtStartup", "1250.50", true, "1,250"},
        {"txtStartup", "1251.50", true, "1,252"},
        {"txtStartup", "0.4", true, ""},
        {"txtStartup", "750", true, "750"},
        {"txtStartup", "99999", true, "99,999"},
        {"txtStartup", "100,001", false, "100,00"},
        {"txtMultiplier", "1.5", false, "1.5"},
        {"txtMultiplier", "1.5", true, "0.5"},
        {"txtMultiplier", "1", true, "0.5"},
        {"txtMultiplier", "0", true, "0.5"},
        {"txtMultiplier", "0.55", true, "0.55"},
        {"txtMultiplier", "0.4x", false, "0.4"},
        {"txtMultiplier", "0.4.5", false, "0.45"},
    };
    for (const Case& c : cases) {
        type(c.box, c.typed);
        if (c.leave) leave();
        EXPECT_EQ(text(c.box), c.shows) << c.box << " typed " << c.typed << (c.leave ? " and left" : "");
        act([&] { main.textBox(c.box).setText(c.box == std::string("txtQty") ? "1" : ""); });
    }
    EXPECT_TRUE(t.takeMessages().empty());
}

// Backspace takes back the last character, as in any box; Enter types nothing into a box of one line.
TEST_F(MainWindow, BackspaceTakesBackOneCharacterAndEnterNone) {
    type("txtQty", "25");
    key("txtQty", KeyBackspace);
    EXPECT_EQ(text("txtQty"), "2");
    // No quantity is none: the last digit stays.
    key("txtQty", KeyBackspace);
    EXPECT_EQ(text("txtQty"), "2");
    for (const char* box : {"txtFreight", "txtGrossComm", "txtStartup", "txtMultiplier"}) {
        type(box, "55");
        key(box, KeyBackspace);
        EXPECT_EQ(text(box), "5") << box;
        key(box, KeyEnter);
        EXPECT_EQ(text(box), "5") << box;
    }
}

TEST_F(MainWindow, MultiplierTakesAtMostSixCharacters) {
    type("txtMultiplier", "0.12345");
    EXPECT_EQ(text("txtMultiplier"), "0.1234");
}

// The rep price and final rep price rows of each line's grid, computed from the boxes as typed.
TEST_F(MainWindow, RepPricesFollowTheBoxesInTheRowsOfTheLineOnShow) {
    struct Case {
        const char* unitType;
        const char* model;
        double list;
        double hardware, software, remote;
        const char *qty, *mult, *freight, *startup, *gross;
        int repRow, finalRow;
        const char *rep, *final;
    };
    const Case cases[] = {
        {"DF", "Lumo-30", 20000, 0, 0, 0, "2", "0.5", "1000", "500", "250", 5, 6, "$10,000", "$21,750"},
        {"AT", "Tarvo-2", 15000, 0, 0, 0, "1", "0.6", "", "", "", 6, 7, "$9,000", "$9,000"},
        {"Vesk", "Vesk-24", 10000, 1000, 500, 0, "2", "0.5", "", "", "", 6, 7, "$5,750", "$10,750"},
        {"ID", "Oskel-100", 30000, 0, 0, 0, "3", "0.45", "", "", "", 8, 9, "$13,500", "$40,500"},
        // Network items of a Vesk unit to be quoted by the factory are left out of the sums.
        {"Vesk", "Vesk-36", 10000, -9, 500, 200, "1", "0.5", "", "", "", 6, 7, "$5,350", "$5,350"},
        {"DF", "Lumo-05", 0, 0, 0, 0, "1", "0.5", "", "", "", 5, 6, "$", "$"},
        {"DF", "Lumo-05", -9, 0, 0, 0, "2", "0.5", "300", "", "", 5, 6, "C/F", "C/F"},
        // Amounts round to whole dollars, halves away from zero, on the value to 15 digits: 0.47 x 2150 is
        // 1010.5, held as 1010.4999..., and 0.5 x 12345 is 6172.5.
        {"DF", "Lumo-30", 2150, 0, 0, 0, "1", "0.47", "", "", "", 5, 6, "$1,011", "$1,011"},
        {"ID", "Oskel-100", 12345, 0, 0, 0, "3", "0.5", "1,500", "750", "2,500", 8, 9, "$6,173", "$23,268"},
        // The network and remote-station items count once per order: 0.35 x 11252 = 3938.2, and
        // 3 x 3500.35 + 100 + 350.35 + 87.5 = 11038.9.
        {"Vesk", "Vesk-24", 10001, 1001, 0, 250, "3", "0.35", "100", "", "", 6, 7, "$3,938", "$11,039"},
        // Past the range of the original's 32-bit amounts.
        {"DF", "Lumo-50", 5000000, 0, 0, 0, "1000", "0.99", "", "", "", 5, 6, "$4,950,000", "$4,950,000,000"},
    };
    for (const Case& c : cases) {
        test::TestProgram fresh;
        Program& q = fresh.p();
        Form& m = q.form("frmMain");
        q.UnitType = c.unitType;
        q.GoodModelCount = 2;
        for (int k = 1; k <= 2; ++k) {
            q.ModelData[k][1] = c.model;
            q.ModelData[k][ListPriceItem] = c.list;
            q.ModelData[k][327] = c.hardware;
            q.ModelData[k][329] = c.software;
            q.ModelData[k][388] = c.remote;
        }
        const std::pair<const char*, const char*> boxes[] = {{"txtQty", c.qty},
                                                             {"txtMultiplier", c.mult},
                                                             {"txtFreight", c.freight},
                                                             {"txtStartup", c.startup},
                                                             {"txtGrossComm", c.gross}};
        for (auto [box, typed] : boxes)
            q.userAction([&] { m.textBox(box).userType(typed); });
        const FlexGrid& g = m.grid("grdXJSelect");
        EXPECT_EQ(g.textMatrix(c.repRow, 1), c.rep) << c.model;
        EXPECT_EQ(g.textMatrix(c.finalRow, 1), c.final) << c.model;
        // Only the candidates' columns are written.
        EXPECT_EQ(g.textMatrix(c.repRow, 3), "") << c.model;
    }
}

TEST_F(MainWindow, MultiplierIsUsedAsTypedUntilTheBoxIsLeft) {
    p.UnitType = "DF";
    fillColumns({{"Lumo-30", 10000}});
    type("txtMultiplier", "2");
    EXPECT_EQ(main.grid("grdXJSelect").textMatrix(5, 1), "$20,000");
    leave();
    EXPECT_EQ(main.grid("grdXJSelect").textMatrix(5, 1), "$5,000");
    // A multiplier is never grouped: a comma in it is refused, and the amounts read their commas.
    act([&] { main.textBox("txtMultiplier").setText("0.6,5"); });
    EXPECT_EQ(text("txtMultiplier"), "");
    act([&] { main.textBox("txtMultiplier").setText("0.6"); });
    act([&] { main.textBox("txtFreight").setText("1,000"); });
    EXPECT_EQ(main.grid("grdXJSelect").textMatrix(5, 1), "$6,000");
    EXPECT_EQ(main.grid("grdXJSelect").textMatrix(6, 1), "$7,000");
}

// Whatever is typed or pasted, a price box holds a text that reads whole as its number, or it refuses it as
// it refuses a bad key: the text it held before stays, an amount that would pass its bound included (the
// quantity above its bound falls back to "1"). The grid counts what the box shows.
TEST_F(MainWindow, PriceBoxesHoldOnlyTheNumberTheyCount) {
    struct Case {
        const char* box;
        bool paste;
        const char* input;
        bool leave;
        const char* shows;
        const char* finalRepPrice;    // list 10,000 at 0.5
        const char* before = nullptr; // typed into the box first
    };
    const Case cases[] = {
        {"txtQty", true, "1,51", false, "1", "$5,000"},
        {"txtQty", true, "1.51", false, "1", "$5,000"},
        {"txtQty", true, "&H11", false, "1", "$5,000"},
        {"txtQty", true, "1e2", false, "1", "$5,000"},
        {"txtQty", true, " 5", false, "1", "$5,000"},
        {"txtQty", true, "-250", false, "15", "$75,000", "15"},
        {"txtQty", true, "07", false, "15", "$75,000", "15"},
        {"txtQty", true, "1000", false, "1000", "$5,000,000", "15"},
        {"txtQty", true, "1001", false, "1", "$5,000", "15"},
        // A paste longer than the box is refused whole, not cut to its first four digits.
        {"txtQty", true, "100001", false, "15", "$75,000", "15"},
        {"txtMultiplier", true, "0.55555", false, "0.5", "$5,000"},
        // A key the box does not take goes nowhere: the digits around it stay as typed.
        {"txtQty", false, "1,51", false, "151", "$755,000"},
        {"txtQty", false, "2.5", false, "25", "$125,000"},
        {"txtQty", false, "0.5", false, "5", "$25,000"},
        {"txtQty", false, "07", false, "7", "$35,000"},
        {"txtQty", false, "12", false, "12", "$60,000"},
        {"txtQty", false, "1001", false, "1", "$5,000"},
        {"txtGrossComm", true, "1,5,0,0", false, "", "$5,000"},
        {"txtGrossComm", false, "1,5,0,0", false, "1,500", "$6,500"},
        // Dollars and cents while typed, whole dollars once the box is left.
        {"txtFreight", false, "1250.50", false, "1250.50", "$6,251"},
        {"txtFreight", false, "1250.50", true, "1,250", "$6,250"},
        {"txtFreight", false, "1251.5", true, "1,252", "$6,252"},
        {"txtGrossComm", false, "-250", true, "250", "$5,250"},
        {"txtGrossComm", false, "1,500", true, "1,500", "$6,500"},
        {"txtGrossComm", true, "1,500", false, "1,500", "$6,500"},
        {"txtGrossComm", false, "25,000", true, "25,000", "$30,000"},
        {"txtGrossComm", true, "100,000", false, "100,000", "$105,000"},
        {"txtGrossComm", true, "250,000", false, "2,500", "$7,500", "2,500"},
        {"txtGrossComm", false, "250,000", false, "250,00", "$30,000"},
        {"txtFreight", true, "&H10", false, "", "$5,000"},
        {"txtFreight", true, "12,00", false, "", "$5,000"},
        {"txtFreight", true, "1500.75", false, "1500.75", "$6,501"},
        {"txtFreight", true, "-300", false, "", "$5,000"},
        {"txtFreight", true, "-250", false, "1,251", "$6,251", "1,251"},
        {"txtFreight", true, "12,00", false, "1,251", "$6,251", "1,251"},
        {"txtFreight", false, "1500", true, "1,500", "$6,500"},
        {"txtFreight", true, "12,345", false, "12,345", "$17,345"},
        {"txtFreight", false, "50000", true, "50,000", "$55,000"},
        // An amount on its way counts the number its commas read out, and keeps it once the box is left.
        {"txtStartup", false, "1,5", false, "1,5", "$5,015"},
        {"txtStartup", false, "1,5", true, "15", "$5,015"},
        {"txtStartup", false, "1,500.", false, "1,500.", "$6,500"},
        {"txtStartup", false, "1,500.", true, "1,500", "$6,500"},
        {"txtGrossComm", true, "1500.", false, "1500.", "$6,500"},
        {"txtStartup", false, "1,5000", false, "1,500", "$6,500"},
        {"txtStartup", true, "1,000,000", false, "", "$5,000"},
        {"txtStartup", true, "1,5", false, "750", "$5,750", "750"},
        {"txtStartup", false, "99,999", true, "99,999", "$104,999"},
        {"txtMultiplier", true, "0.5.5", false, "0.5", "$5,000"},
        {"txtMultiplier", true, "0,5", false, "0.5", "$5,000"},
        {"txtMultiplier", true, "&H1", false, "0.5", "$5,000"},
        {"txtMultiplier", true, "-250", false, "0.5", "$5,000"},
        {"txtMultiplier", true, ".6", false, ".6", "$6,000"},
    };
    for (const Case& c : cases) {
        test::TestProgram fresh;
        Program& q = fresh.p();
        Form& m = q.form("frmMain");
        q.UnitType = "DF";
        q.GoodModelCount = 1;
        q.ModelData[1][1] = "Lumo-30";
        q.ModelData[1][ListPriceItem] = 10000;
        q.userAction([&] { m.textBox("txtMultiplier").setText("0.5"); });
        TextBox& box = m.textBox(c.box);
        if (c.before != nullptr) test::PutIntoBox(q, box, c.before, false);
        test::PutIntoBox(q, box, c.input, c.paste);
        if (c.leave) q.userAction([&] { m.control("cmdEliminatedModels").setFocus(); });
        const std::string how = std::string(c.paste ? " pasted " : " typed ") + c.input;
        EXPECT_EQ(box.text(), c.shows) << c.box << how;
        EXPECT_EQ(m.grid("grdXJSelect").textMatrix(6, 1), c.finalRepPrice) << c.box << how;
    }
}

// A paste the box refuses leaves its text and its caret as a bad key does.
TEST_F(MainWindow, ARefusedPasteLeavesTheCaretWhereItWas) {
    type("txtFreight", "1,251");
    act([&] {
        main.textBox("txtFreight").setSelStart(2);
        main.textBox("txtFreight").userPaste("-250");
    });
    EXPECT_EQ(text("txtFreight"), "1,251");
    EXPECT_EQ(main.textBox("txtFreight").selStart(), 2);
}

TEST_F(MainWindow, ChoosingAColumnHighlightsItOnTheDirectFiredScreen) {
    p.ScreenNo = 7;
    p.UnitType = "DF";
    fillColumns({{"Lumo-05", 1}, {"Lumo-30", 2}, {"Lumo-40", 3}});
    chooseColumn(2);
    EXPECT_EQ(p.SelectedSlot, 2);
    const FlexGrid& g = main.grid("grdXJSelect");
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.rowSel(), g.rows() - 1);
    EXPECT_EQ(g.colSel(), 2);
    EXPECT_TRUE(largerHPList().empty());
    chooseColumn(3);
    EXPECT_EQ(p.SelectedSlot, 3);
    EXPECT_FALSE(main.option("optSelect", 2).value());
}

// Every one of the ten columns can be chosen, the last one included.
TEST_F(MainWindow, TheTenthColumnCanBeChosen) {
    p.ScreenNo = 7;
    p.UnitType = "DF";
    std::vector<Candidate> candidates;
    for (int k = 1; k <= 10; ++k)
        candidates.push_back({"Lumo-" + std::to_string(k * 5), 1000.0 * k});
    fillColumns(candidates);
    chooseColumn(10);
    EXPECT_EQ(p.SelectedSlot, 10);
    EXPECT_EQ(main.grid("grdXJSelect").col(), 10);
}

// A stand-in for the indirect-fired line's pricing, totals and grid fill: it records the calls.
struct RecordedLine {
    std::vector<std::string> calls;
    UnitLine line() {
        UnitLine l;
        l.price = [this] { calls.push_back("price"); };
        l.total = [this] { calls.push_back("total"); };
        l.fillGrid = [this] { calls.push_back("fill"); };
        return l;
    }
};

TEST_F(MainWindow, ChoosingALargerMotorRepricesTheIndirectFiredLine) {
    RecordedLine id;
    p.registerLine("ID", id.line());
    p.ScreenNo = 36;
    p.UnitType = "ID";
    fillColumns({{"Oskel-100", 30000, 1}, {"Oskel-150", 40000, 2}});
    chooseColumn(1);
    EXPECT_EQ(largerHPList(), (std::vector<std::string>{"1", "3", "5", "7.5", "10", "15"}));
    EXPECT_EQ(main.combo("cboLargerHP").text(), "1");
    EXPECT_TRUE(id.calls.empty()) << "filling the list is not a choice";

    act([&] { main.combo("cboLargerHP").userChoose("7.5"); });
    EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 7.5);
    EXPECT_EQ(p.ModelData[2][MotorHPItem].toDouble(), 2);
    EXPECT_EQ(id.calls, (std::vector<std::string>{"price", "total", "fill"}));
}

TEST_F(MainWindow, ALargerMotorNeedsAChosenColumn) {
    RecordedLine id;
    p.registerLine("ID", id.line());
    p.ScreenNo = 36;
    fillColumns({{"Oskel-100", 30000, 1}});
    act([&] { main.combo("cboLargerHP").addItem("3"); });
    act([&] { main.combo("cboLargerHP").userChoose("3"); });
    EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 1);
    EXPECT_TRUE(id.calls.empty());
}

// The remembered motor goes back to the remembered column only, and once: another column keeps its own
// motor. A remembered text that names no motor (a direct-fired file keeps none), a motor the column's list
// does not offer, or one remembered for another model (the one the column held before the options changed)
// leaves the column its standard motor.
TEST(MainWindowSavedColumn, TheSavedMotorGoesBackToItsOwnColumnOnce) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* saved;
        const char* savedModel; // the model it was chosen for; "" for a file's column
        const char* listText;   // column 2's list after it is chosen
        double motorHP;         // column 2's motor
        Calls calls;
    };
    const Case cases[] = {
        {"5", "Oskel-100", "5", 5, {"price", "total", "fill"}},
        {"5", "", "5", 5, {"price", "total", "fill"}},
        {"5", "Oskel-45", "2", 2, {}},
        {"", "", "2", 2, {}},
        {"1", "", "2", 2, {}},
        {"20", "", "2", 2, {}},
    };
    for (const Case& c : cases) {
        test::TestProgram t;
        Program& p = t.p();
        Form& main = p.form("frmMain");
        RecordedLine id;
        p.registerLine("ID", id.line());
        p.ScreenNo = 36;
        p.SavedModelSlot = 2;
        p.SavedLargerHP = c.saved;
        p.SavedLargerHPModel = c.savedModel;
        p.GoodModelCount = 3;
        for (int k = 1; k <= 3; ++k) {
            p.ModelData[k][0] = k;
            p.ModelData[k][1] = "Oskel-100";
            p.ModelData[k][MotorHPItem] = k;
            main.option("optSelect", k).setVisible(true);
        }
        const auto choose = [&](int k) { p.userAction([&] { main.option("optSelect", k).userClick(); }); };
        choose(1);
        EXPECT_EQ(p.SelectedSlot, 1) << "saved " << c.saved;
        EXPECT_EQ(main.combo("cboLargerHP").text(), "1") << "saved " << c.saved;
        EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 1) << "saved " << c.saved;
        EXPECT_TRUE(id.calls.empty()) << "saved " << c.saved;

        choose(2);
        EXPECT_EQ(p.SelectedSlot, 2) << "saved " << c.saved;
        EXPECT_EQ(main.combo("cboLargerHP").text(), c.listText) << "saved " << c.saved;
        EXPECT_EQ(p.ModelData[2][MotorHPItem].toDouble(), c.motorHP) << "saved " << c.saved;
        EXPECT_EQ(id.calls, c.calls) << "saved " << c.saved;

        // Once back, the column is the user's again: choosing it anew re-prices nothing.
        choose(3);
        choose(2);
        EXPECT_EQ(p.ModelData[3][MotorHPItem].toDouble(), 3) << "saved " << c.saved;
        EXPECT_EQ(id.calls, c.calls) << "saved " << c.saved;
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

TEST_F(MainWindow, ASavedColumnChangesNoMotorOnTheDirectFiredScreen) {
    p.ScreenNo = 7;
    p.SavedModelSlot = 1;
    p.SavedLargerHP = "5";
    fillColumns({{"Lumo-30", 30000, 2}});
    chooseColumn(1);
    EXPECT_EQ(p.SelectedSlot, 1);
    EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 2);
}

TEST_F(MainWindow, ViewEliminatedModelsShowsTheWindow) {
    act([&] { main.button("cmdEliminatedModels").userClick(); });
    ASSERT_TRUE(p.forms.isLoaded("frmElimination"));
    EXPECT_TRUE(p.form("frmElimination").visible());
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgramButNotDuringANewSelection) {
    p.ClearingForms = true;
    act([&] { main.userClose(); });
    EXPECT_FALSE(p.ended());
    EXPECT_FALSE(p.forms.isLoaded("frmMain"));
    p.ClearingForms = false;
    act([&] { p.form("frmMain").userClose(); });
    EXPECT_TRUE(p.ended());
}

} // namespace
} // namespace tolvern
