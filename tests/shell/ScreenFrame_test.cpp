// The common screen frame: its controls, the toolbar of an option screen and of the main window, the menu
// panel's items and highlight, and the close rule.
#include "shell/ScreenFrame.h"

#include "NavigationFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::nav::Navigation;
using Strings = std::vector<std::string>;

// Resting and highlighted background of a menu item. The checks compare exact values, so a colour
// changed in the frame must be changed here too.
constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Light = RGB(224, 224, 224);

// Panel order from top to bottom. The index pairs a name with its caption and top in the panel
// test, so a reordered entry would be checked against another item's text and place.
const char* const Items[] = {"lblMenuNewSelection", "lblMenuOpen",           "lblMenuSave",  "lblMenuData",
                             "lblMenuPrwksht",      "lblMenuPrwkshtnoprice", "lblMenuQuote", "lblMenuExit"};

// A window carrying nothing but the frame, for the frame's own controls.
struct FramedWindow : Form {
    FramedWindow(Program& p, const ScreenFrameOptions& o = {}) : Form("frmTest") { AddScreenFrame(p, *this, o); }
};

TEST(ScreenFrame, ToolbarButtonsHaveTheirTooltipsAndPictures) {
    test::TestProgram t(false);
    FramedWindow w(t.p());
    // Indexed by button number. Entry 11 is not compared, because that tooltip comes from the
    // settings; it only keeps the exit button's text at index 12.
    const char* const tips[] = {" Main Menu ",
                                " Back One Screen ",
                                " Forward One Screen ",
                                " Unit Arrangement Options ",
                                " Engineering Configuration Options ",
                                " Airflow Options ",
                                " Unit Control Options ",
                                " Unit Housing Options ",
                                " Supplemental-Item Entry ",
                                " Display Available Units ",
                                " Shipping ",
                                "",
                                " Exit Program "};
    for (int i = 0; i <= 12; ++i) {
        CommandButton& b = w.button("cmdM", i);
        EXPECT_EQ(b.toolTipText(), i == 11 ? t.p().settings.webAddress : tips[i]) << i;
        EXPECT_TRUE(b.graphical);
        EXPECT_TRUE(fs::is_regular_file(t.p().dataFolder() / b.picture())) << b.picture();
        // Buttons 1 to 10 are the ones the main menu disables, so they need a second picture; 0,
        // 11 and 12 stay usable there and are not asked for one.
        if (i >= 1 && i <= 10) {
            EXPECT_TRUE(fs::is_regular_file(t.p().dataFolder() / b.disabledPicture())) << i;
        }
        EXPECT_EQ(b.container(), &w.control("fraButtons"));
    }
    EXPECT_TRUE(fs::is_regular_file(t.p().dataFolder() / w.image("Image4").picture()));
    EXPECT_EQ(w.control("shpWhere", 0).container(), &w.control("fraT", 0));
    EXPECT_EQ(w.control("shpWhere", 1).container(), &w.control("fraT", 1));
    EXPECT_NE(w.find("fraV", 13), nullptr);
}

TEST(ScreenFrame, MenuPanelIsHiddenWithItsEightItemsGrey) {
    test::TestProgram t(false);
    FramedWindow w(t.p());
    Control& menu = w.control("fraMenu");
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.width(), 1995);
    EXPECT_EQ(menu.height(), 3615);
    EXPECT_EQ(w.label("lblOPTIONS").caption(), "Program Options");
    EXPECT_EQ(w.control("Image4").container(), &w.control("fraMisc"));
    const char* const captions[] = {" NEW SELECTION", " OPEN",          " SAVE",
                                    " CUSTOMER LIST", " PRINT WKSHEET", " PRINT SUBMITTAL",
                                    " PRINT QUOTE",   " EXIT PROGRAM"};
    // The rows are not evenly spaced: the first steps are 300, then come 390, 345, 330 and 405.
    // The tops therefore have to be listed and cannot be worked out from the index.
    const int tops[] = {855, 1155, 1455, 1755, 2145, 2490, 2820, 3225};
    for (int k = 0; k < 8; ++k) {
        Label& item = w.label(Items[k]);
        EXPECT_EQ(item.caption(), captions[k]);
        EXPECT_EQ(item.top(), tops[k]);
        EXPECT_EQ(item.width(), 1905);
        EXPECT_EQ(item.backColor(), Grey);
        EXPECT_EQ(item.foreColor(), RGB(64, 64, 64));
        EXPECT_EQ(item.font().name, k == 2 ? "Tahoma" : "Arial");
        EXPECT_TRUE(item.font().bold);
        EXPECT_EQ(item.container(), &menu);
    }
}

TEST(ScreenFrame, PointerHighlightsOneItem) {
    Navigation n;
    // Screen 0 goes first in these tests because the first call of the navigator creates the
    // windows; screen 3 then makes the airflow window the visible one.
    n.show(0);
    n.show(3);
    Form& f = n.form("frmAirflow");
    n.press("frmAirflow", 0);
    f.control("lblMenuOpen").userMouseMove(10, 10);
    for (const char* item : Items)
        EXPECT_EQ(f.control(item).backColor(), std::string(item) == "lblMenuOpen" ? Light : Grey);
    f.control("cmdM", 4).userMouseMove(10, 10); // the option screens' toolbar keeps the highlight
    EXPECT_EQ(f.control("lblMenuOpen").backColor(), Light);
    f.control("Image4").userMouseMove(10, 10);
    for (const char* item : Items)
        EXPECT_EQ(f.control(item).backColor(), Grey) << item;

    Form& main = n.form("frmMain");
    n.press("frmMain", 0);
    main.control("lblMenuSave").userMouseMove(10, 10);
    EXPECT_EQ(main.control("lblMenuSave").backColor(), Light);
    main.control("cmdM", 4).userMouseMove(10, 10); // the main window's toolbar resets it
    EXPECT_EQ(main.control("lblMenuSave").backColor(), Grey);
}

TEST(ScreenFrame, MenuButtonOpensThePanelInFrontAndThePictureClosesIt) {
    Navigation n;
    n.show(0);
    n.show(3);
    Form& f = n.form("frmAirflow");
    n.press("frmAirflow", 0);
    EXPECT_TRUE(f.control("fraMenu").visible());
    // The last of the children that have no container is the one in front, so this checks that
    // opening the panel also raises it above the form's other frames.
    EXPECT_EQ(f.children(nullptr).back(), &f.control("fraMenu"));
    n.click("frmAirflow", "Image4");
    EXPECT_FALSE(f.control("fraMenu").visible());
}

TEST(ScreenFrame, JumpButtonsGoToTheScreensOfTheWindowsLine) {
    Navigation n;
    n.show(0);
    n.show(3);
    n.press("frmAirflow", 0);
    // In the direct-fired line a jump button leads to its own number less two: button 4 gives
    // screen 2, as button 10 gives 8 in the table below.
    n.press("frmAirflow", 4);
    EXPECT_EQ(n.p.ScreenNo, 2);
    EXPECT_FALSE(n.form("frmAirflow").control("fraMenu").visible());
    EXPECT_EQ(n.visibleScreens(), Strings{"frmDFEngineering"});
    // The shared order screens read the line from their caption.
    n.show(35);
    // The same window serves several lines, so the button alone does not settle the screen. Opened
    // as 35, button 3 gives 30, the indirect-fired arrangement; opened as 76, button 10 gives 78,
    // the last of the Vesk line.
    n.press("frmSpecials", 3);
    EXPECT_EQ(n.p.ScreenNo, 30);
    n.show(76);
    n.press("frmSpecials", 10);
    EXPECT_EQ(n.p.ScreenNo, 78);
    // Back and Forward on an option screen leave the remembered column alone.
    n.p.SavedModelSlot = 2;
    n.show(73);
    n.press("frmVeskAirflow", 2);
    EXPECT_EQ(n.p.ScreenNo, 74);
    EXPECT_EQ(n.p.SavedModelSlot, 2);
}

// The main window's jumps: from which screen, which button, the screen shown and the remembered column
// and larger motor after it (they start as column 2 and "5").
struct MainJump {
    int from;
    int button;
    int to;
    int savedSlot;
    const char* savedHP;
};
// On the direct-fired line an option-screen jump (7 to 5) clears both remembered values, while
// buttons 9 and 10 keep them. Back and Forward from 36 clear them too. Shipping from 54 reads the
// grid afresh, and with no column checked that leaves 0 and no motor. From 77 the jumps clear the
// column but keep the motor. On 70 buttons 3 and 10 change neither the screen nor the values,
// while Forward goes to 71 and clears both.
const MainJump MainJumps[] = {
    {7, 7, 5, 0, ""},    {7, 9, 7, 2, "5"},   {7, 10, 8, 2, "5"},  {36, 7, 34, 0, ""},   {36, 1, 35, 0, ""},
    {36, 2, 37, 0, ""},  {54, 4, 50, 0, ""},  {54, 10, 55, 0, ""}, {77, 4, 72, 0, "5"},  {77, 3, 71, 0, "5"},
    {77, 5, 73, 0, "5"}, {77, 8, 76, 0, "5"}, {70, 3, 70, 2, "5"}, {70, 10, 70, 2, "5"}, {70, 2, 71, 0, ""},
};

TEST(ScreenFrame, MainWindowJumpsByTheLineOfTheScreenNumber) {
    for (const MainJump& j : MainJumps) {
        Navigation n;
        n.show(0);
        n.show(j.from);
        // Set after the screen is shown, because showing Choice of Units checks a saved column
        // again, and a checked column would change what the Shipping rows remember.
        n.p.SavedModelSlot = 2;
        n.p.SavedLargerHP = "5";
        Form& main = n.form("frmMain");
        // Moved away from 0, 75 first; without this the last two checks could pass even if the
        // press did not touch the panel.
        main.control("fraMenu").move(300, 400);
        n.press("frmMain", j.button);
        EXPECT_EQ(n.p.ScreenNo, j.to) << j.from << " cmdM(" << j.button << ")";
        EXPECT_EQ(n.p.SavedModelSlot, j.savedSlot) << j.from << " cmdM(" << j.button << ")";
        EXPECT_EQ(n.p.SavedLargerHP, j.savedHP) << j.from << " cmdM(" << j.button << ")";
        EXPECT_EQ(main.control("fraMenu").left(), 0); // every press puts the panel back in its place
        EXPECT_EQ(main.control("fraMenu").top(), 75);
    }
}

TEST(ScreenFrame, MainWindowShippingRemembersTheColumnOnIndirectFiredAndAirTurnover) {
    for (int from : {36, 54}) {
        Navigation n;
        n.show(0);
        n.show(from);
        Form& main = n.form("frmMain");
        // The column is checked without the line's larger-motor handling, which is not the frame's.
        n.p.ScreenNo = 0;
        main.option("optSelect", 3).setValue(true);
        // The number must be back before the press, since the main window's jumps take the line
        // from ScreenNo: 36 leads to 37 and 54 to 55.
        n.p.ScreenNo = from;
        main.combo("cboLargerHP").setText("7.5");
        n.press("frmMain", 10);
        EXPECT_EQ(n.p.ScreenNo, from + 1);
        EXPECT_EQ(n.p.SavedModelSlot, 3);
        EXPECT_EQ(n.p.SavedLargerHP, "7.5");
    }
    Navigation n;
    n.show(0);
    n.show(36);
    // With no column checked, Shipping does not leave the old value alone: the 4 is overwritten
    // with 0.
    n.p.SavedModelSlot = 4;
    n.press("frmMain", 10);
    EXPECT_EQ(n.p.SavedModelSlot, 0);
}

TEST(ScreenFrame, WebAddressButtonOpensTheSetting) {
    Navigation n;
    n.show(0);
    n.show(3);
    n.press("frmAirflow", 0);
    n.press("frmAirflow", 11);
    EXPECT_FALSE(n.form("frmAirflow").control("fraMenu").visible());
    n.press("frmMain", 0);
    n.press("frmMain", 11);
    EXPECT_TRUE(n.form("frmMain").control("fraMenu").visible()); // the main window's panel stays open
    // One entry for each press, so an address opened twice by one click would fail too. The extra
    // parentheses keep the comma of the braced list from splitting the macro's arguments.
    EXPECT_EQ(n.t.desktop.opened, (Strings{n.p.settings.webAddress, n.p.settings.webAddress}));
}

// Only a web page goes to the desktop: an address that would open a file or start a program does nothing.
TEST(ScreenFrame, OnlyAWebAddressIsOpened) {
    // The scheme decides, without regard to case: the upper-case one passes, while a host name
    // with no scheme is refused like a plain path.
    const std::pair<const char*, bool> cases[] = {
        {"https://www.tolvern.com", true}, {"HTTP://www.tolvern.com", true}, {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},         {"www.tolvern.com", false},       {"", false},
    };
    for (const auto& [address, opened] : cases) {
        Navigation n;
        n.p.settings.webAddress = address;
        n.show(0);
        n.press("frmMain", 0);
        n.press("frmMain", 11);
        EXPECT_EQ(n.t.desktop.opened, opened ? Strings{address} : Strings{}) << address;
    }
}

TEST(ScreenFrame, ExitButtonAndExitItemEndTheProgram) {
    for (const char* control : {"cmdM", "lblMenuExit"}) {
        Navigation n;
        n.show(0);
        n.show(3);
        if (std::string(control) == "cmdM")
            n.press("frmAirflow", 12);
        else
            n.item("frmAirflow", control);
        EXPECT_TRUE(n.p.ended()) << control;
    }
}

// PRINT WKSHEET, PRINT SUBMITTAL and PRINT QUOTE: the window, the item, whether a column is checked, the
// UnitType; the message shown ("" none) and the document written ("" none).
struct PrintCase {
    const char* window;
    const char* item;
    bool column;
    const char* unitType;
    const char* message;
    const char* document;
};
const char* const PrintMsg = "You must make a Model Selection before attempting to print!";
const char* const QuoteMsg = "You must make a Model Selection before attempting to create a Quotation Letter!";
const char* const UnitMsg = "You must make a Unit Type selection before creating a Quotation Letter Document!";
// A unit type that no line answers to, such as XX, prints nothing and says nothing. A missing type
// gets its message on the main window, but on frmAirflow the quote item stays silent, and without
// a column it shows the printing message there, not the quotation one.
const PrintCase PrintCases[] = {
    {"frmMain", "lblMenuPrwksht", false, "DF", PrintMsg, ""},
    {"frmMain", "lblMenuPrwksht", true, "DF", "", "printWorksheet"},
    {"frmMain", "lblMenuPrwkshtnoprice", true, "DF", "", "printSubmittal"},
    {"frmMain", "lblMenuPrwksht", true, "XX", "", ""},
    {"frmMain", "lblMenuQuote", false, "DF", QuoteMsg, ""},
    {"frmMain", "lblMenuQuote", true, "", UnitMsg, ""},
    {"frmMain", "lblMenuQuote", true, "DF", "", "writeQuote"},
    {"frmShipping", "lblMenuPrwksht", true, "DF", "", "printWorksheet"},
    {"frmAirflow", "lblMenuQuote", false, "DF", PrintMsg, ""},
    {"frmAirflow", "lblMenuQuote", true, "", "", ""},
};

TEST(ScreenFrame, PrintItemsNeedACheckedColumnAndPrintTheLinesDocument) {
    for (const PrintCase& c : PrintCases) {
        Navigation n;
        n.show(0);
        n.p.UnitType = c.unitType;
        // The choice lives in the main window's grid, so it is set there even when the item is
        // chosen on another window.
        n.form("frmMain").option("optSelect", 2).setValue(c.column);
        Form& w = n.form(c.window);
        n.item(c.window, c.item);
        const Strings messages = n.t.takeMessages();
        const std::string at = std::string(c.window) + " " + c.item + " " + c.unitType;
        // Dereferencing the text reads its first character, so an empty string counts as none and
        // the expected list is empty.
        EXPECT_EQ(messages, *c.message ? Strings{c.message} : Strings{}) << at;
        EXPECT_EQ(n.df.calls, *c.document ? Strings{c.document} : Strings{}) << at;
        EXPECT_FALSE(w.control("fraMenu").visible()) << at;
    }
}

// The print and quote items give the line's documents the column checked at the moment they are chosen.
TEST(ScreenFrame, TheLinesDocumentsAreGivenTheCheckedColumn) {
    Navigation n;
    n.show(0);
    n.p.UnitType = "DF";
    // One program serves the three columns, so an item that kept the column of its first use would
    // repeat 1 instead of moving on to 7 and 10.
    for (int column : {1, 7, 10}) {
        n.form("frmMain").option("optSelect", column).setValue(true);
        for (const char* item : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"})
            n.item("frmMain", item);
    }
    EXPECT_EQ(n.df.columns, (std::vector<int>{1, 1, 1, 7, 7, 7, 10, 10, 10}));
    EXPECT_TRUE(n.t.takeMessages().empty());
}

// Column 10, the last, counts as a chosen column for the print items and the Shipping jump.
TEST(ScreenFrame, TheLastColumnCountsAsChosen) {
    Navigation n;
    n.show(0);
    n.p.UnitType = "DF";
    n.form("frmMain").option("optSelect", 10).setValue(true);
    n.item("frmMain", "lblMenuPrwksht");
    n.item("frmMain", "lblMenuPrwkshtnoprice");
    EXPECT_EQ(n.df.calls, (Strings{"printWorksheet", "printSubmittal"}));
    EXPECT_TRUE(n.t.takeMessages().empty());

    n.show(36);
    n.p.ScreenNo = 0; // checked without the line's larger-motor handling, which is not the frame's
    n.form("frmMain").option("optSelect", 10).setValue(true);
    n.p.ScreenNo = 36;
    n.press("frmMain", 10);
    EXPECT_EQ(n.p.ScreenNo, 37);
    EXPECT_EQ(n.p.SavedModelSlot, 10);
}

TEST(ScreenFrame, PrintItemsOfSomeScreensOnlyRefuse) {
    Navigation n;
    n.show(0);
    // A known unit type and a checked column are both present, so the refusal comes from
    // printItemsPrint being false and not from a missing choice.
    n.p.UnitType = "DF";
    n.form("frmMain").option("optSelect", 1).setValue(true);
    ScreenFrameOptions o;
    o.printItemsPrint = false;
    o.line = FrameLine::OfWindow;
    FramedWindow w(n.p, o);
    w.control("fraMenu").setVisible(true);
    n.p.userAction([&] { w.control("lblMenuPrwkshtnoprice").userClick(); });
    EXPECT_EQ(n.t.takeMessages(), Strings{PrintMsg});
    EXPECT_TRUE(n.df.calls.empty());
}

TEST(ScreenFrame, OpenAndSaveShowTheSelectionFileDialogInTheStartFolder) {
    Navigation n;
    const fs::path start = n.t.folder.path() / "selections";
    fs::create_directory(start);
    // Binary mode writes the line ends exactly as given, so the reader has to drop the carriage
    // return and ignore the second line. The unnamed stream closes at the end of the statement,
    // which writes the text out before the dialog needs it.
    std::ofstream(n.p.folder() / "Tolvern.txt", std::ios::binary) << start.string() << "\r\nsecond line\r\n";
    n.show(0);
    n.show(3);
    n.press("frmAirflow", 0);
    n.item("frmAirflow", "lblMenuOpen");
    Form& dialog = n.form("DialogSave");
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.caption(), "Open Selection");
    EXPECT_EQ(dialog.button("OKButton").caption(), "Open");
    EXPECT_EQ(fs::path(dialog.dirList("Dir1").path()), start);
    EXPECT_FALSE(n.form("frmAirflow").control("fraMenu").visible());

    // The dialog reference from the Open part is used again: the same window is expected to be
    // relabelled for saving, not replaced by a new one.
    n.item("frmMain", "lblMenuSave");
    EXPECT_EQ(dialog.caption(), "Save Selection");
    EXPECT_EQ(dialog.button("OKButton").caption(), "Save");
    EXPECT_TRUE(n.t.takeMessages().empty());
}

TEST(ScreenFrame, ARelativeStartFolderIsTheProgramFolders) {
    Navigation n;
    fs::create_directory(n.p.folder() / "jobs");
    // The folder is written without a root, and the result must be the one made under the program
    // folder, whatever the current directory of the test run is.
    std::ofstream(n.p.folder() / "Tolvern.txt", std::ios::binary) << "jobs\r\n";
    n.show(0);
    n.item("frmMain", "lblMenuOpen");
    EXPECT_EQ(fs::path(n.form("DialogSave").dirList("Dir1").path()), n.p.folder() / "jobs");
}

TEST(ScreenFrame, AStartFolderFileNamingNoFolderStillOpensTheDialog) {
    // An empty file, a folder that does not exist and, for the null entry, no file at all. The
    // list type is spelled out because a string and nullptr give the compiler no common type to
    // deduce.
    for (const char* content : std::initializer_list<const char*>{"", "/no/such/folder\r\n", nullptr}) {
        Navigation n;
        if (content) std::ofstream(n.p.folder() / "Tolvern.txt", std::ios::binary) << content;
        n.show(0);
        n.item("frmMain", "lblMenuOpen");
        EXPECT_TRUE(n.form("DialogSave").visible());
        EXPECT_TRUE(n.t.takeMessages().empty());
    }
}

TEST(ScreenFrame, CustomerListShowsTheCustomerWindowAndRefillsTheLists) {
    Navigation n;
    // A bare form is registered under the name only when none is there yet; the test needs a
    // window that can be shown, not its contents.
    if (!n.p.forms.isRegistered("frmCustomers"))
        n.p.forms.registerForm("frmCustomers", [] { return std::make_unique<Form>("frmCustomers"); });
    int customerListLoads = 0;
    n.p.LoadCustomerLists = [&] { ++customerListLoads; };
    n.show(0);
    n.item("frmMain", "lblMenuData");
    EXPECT_TRUE(n.form("frmCustomers").visible());
    EXPECT_EQ(customerListLoads, 1);
}

TEST(ScreenFrame, ClosingAScreenEndsTheProgram) {
    Navigation n;
    n.show(0);
    n.show(3);
    n.p.userAction([&] { n.form("frmAirflow").userClose(); });
    EXPECT_TRUE(n.p.ended());
}

TEST(ScreenFrame, MainWindowMayCloseAloneWhileTheAirTurnoverScreenIsVisible) {
    Navigation n;
    n.show(0);
    n.show(50);
    // With screen 50 visible the program outlives its main window, which is unloaded rather than
    // hidden. Closing the air-turnover window afterwards ends the program as usual.
    n.p.userAction([&] { n.form("frmMain").userClose(); });
    EXPECT_FALSE(n.p.ended());
    EXPECT_FALSE(n.p.forms.isLoaded("frmMain"));
    n.p.userAction([&] { n.form("frmAT").userClose(); });
    EXPECT_TRUE(n.p.ended());
}

} // namespace
} // namespace tolvern
