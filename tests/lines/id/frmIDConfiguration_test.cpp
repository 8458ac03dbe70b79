// The indirect-fired Arrangement screen: nine arrangements with none chosen at first, the opposite-hand
// box, and its copy of the screen frame, which finds the line from the screen number and prints the
// documents of the current unit type.
#include "lines/id/frmIDConfiguration.h"

#include "shell/NewSelection.h"
#include "support/OptionScreenTest.h"

namespace tolvern {
namespace {

// Two names begin with a capital O. They go to the form's lookup exactly as written here, so a
// rename on the form must be repeated in this list.
const char* const Arrangements[] = {"optUnitHHL", "OptUnitHBL", "OptUnitHTL", "optUnitVT", "optUnitVTR",
                                    "optUnitVTL", "optUnitVB",  "optUnitVBL", "optUnitVBR"};

class IDConfiguration : public test::OptionScreenTest {
protected:
    IDConfiguration() : OptionScreenTest("frmIDConfiguration", 30) {}
    // The documents of a line, recorded.
    std::vector<std::string> documents;
    // The three callbacks ignore their number and append "<unit type> worksheet", "submittal" or
    // "quote" to documents, so a test can read both what was printed and in which order. They keep
    // the pointer unitType, not a copy of the text, so pass a string literal.
    void registerDocuments(const char* unitType) {
        UnitLine line;
        line.printWorksheet = [this, unitType](int) { documents.push_back(std::string(unitType) + " worksheet"); };
        line.printSubmittal = [this, unitType](int) { documents.push_back(std::string(unitType) + " submittal"); };
        line.writeQuote = [this, unitType](int) { documents.push_back(std::string(unitType) + " quote"); };
        p.registerLine(unitType, line);
    }
};

TEST_F(IDConfiguration, StartsWithNoArrangementAndControlsOnTheStandardHand) {
    for (const char* name : Arrangements) {
        EXPECT_FALSE(opt(name)) << name;
        EXPECT_TRUE(f().option(name).graphical) << name;
    }
    EXPECT_EQ(chk("chkOppHand"), 0);
    // Nothing has shown the screen yet, so the caption is still a single blank; the title appears
    // only after showHere.
    EXPECT_EQ(f().caption(), " ");
    EXPECT_EQ(f().label("lblHeader2", 0).caption(), "Please Choose a Unit Arrangement");
}

TEST_F(IDConfiguration, TheNineArrangementsAreOneChoiceAndTheBoxStandsApart) {
    showHere();
    for (const char* chosen : Arrangements) {
        click(chosen);
        // Comparing the two pointers is enough, because both loops walk the same array. With nine
        // names this checks 81 states.
        for (const char* name : Arrangements)
            EXPECT_EQ(opt(name), name == chosen) << chosen << " " << name;
    }
    click("chkOppHand");
    EXPECT_EQ(chk("chkOppHand"), 1);
    // optUnitVBR was the last one clicked in the loop, so it must still be set after the box is
    // ticked.
    EXPECT_TRUE(opt("optUnitVBR"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(IDConfiguration, ANewSelectionStartsAgainWithoutAnArrangement) {
    showHere();
    click("OptUnitHBL");
    click("chkOppHand");
    act([&] { NewSelection(p); });
    for (const char* name : Arrangements)
        EXPECT_FALSE(opt(name)) << name;
    EXPECT_EQ(chk("chkOppHand"), 0);
}

TEST_F(IDConfiguration, ForwardShowsEngineeringAndBackTheMainMenu) {
    showHere();
    press(2);
    EXPECT_EQ(p.ScreenNo, 31);
    EXPECT_TRUE(p.form("frmIDEngineering").visible());
    // The forward press left this screen, so it has to be shown again before Back can be tried
    // from it.
    showHere();
    press(1);
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_TRUE(p.form("frmMain").visible());
    EXPECT_FALSE(f().visible());
}

// The jumps take the line from the screen number and leave the remembered column alone.
TEST_F(IDConfiguration, JumpsFollowTheLineOfTheScreenNumber) {
    struct Jump {
        int from;
        int button;
        int to;
    };
    // Where a line is found, the target is its first screen number plus the button index less 3:
    // from 30, button 5 gives 30 + 2 = 32, and from 40, button 7 gives 34. From 5, button 4 gives
    // 2, in the line that starts at 1. From 28 and 70 the number stays as it was.
    const Jump jumps[] = {{30, 3, 30}, {30, 5, 32}, {30, 8, 35}, {5, 4, 2}, {40, 7, 34}, {28, 4, 28}, {70, 4, 70}};
    for (const Jump& j : jumps) {
        showHere();
        p.SavedModelSlot = 3;
        p.SavedLargerHP = "7.5";
        press(0);
        // The number is overwritten after the screen and its menu panel are open, so only the
        // number claims another line, and the check that the panel closes has an open panel to
        // start from.
        p.ScreenNo = j.from;
        press(j.button);
        EXPECT_EQ(p.ScreenNo, j.to) << j.from << " " << j.button;
        EXPECT_FALSE(f().control("fraMenu").visible()) << j.from << " " << j.button;
        EXPECT_EQ(p.SavedModelSlot, 3);
        EXPECT_EQ(p.SavedLargerHP, "7.5");
    }
}

TEST_F(IDConfiguration, TheMenuPanelOpensAtTheCornerAndStaysOpenForTheWebAddress) {
    showHere();
    press(0);
    const Control& menu = f().control("fraMenu");
    EXPECT_EQ((std::vector<int>{menu.left(), menu.top()}), (std::vector<int>{0, 0}));
    EXPECT_EQ(f().control("fraMisc").left(), 45);
    press(11);
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(t.desktop.opened.size(), 1u);
}

TEST_F(IDConfiguration, TheToolbarLeavesTheMenuHighlightAlone) {
    showHere();
    press(0);
    f().control("lblMenuSave").MouseMove(0, 0, 0, 0);
    const Color highlighted = f().control("lblMenuSave").backColor();
    // Without this check the last comparison would also hold if the label had never been
    // highlighted.
    EXPECT_NE(highlighted, test::Grey);
    // The button may have no handler for the pointer, and calling an empty one would fail. With or
    // without one, the highlight must stay.
    if (f().control("cmdM", 4).MouseMove) f().control("cmdM", 4).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f().control("lblMenuSave").backColor(), highlighted);
}

// Without a checked column every print item refuses; with one, each prints the document of the unit
// type, whichever line the screen belongs to.
TEST_F(IDConfiguration, PrintItemsPrintTheDocumentsOfTheCurrentUnitType) {
    registerDocuments("ID");
    registerDocuments("DF");
    p.UnitType = "DF";
    showHere();
    // Reading the messages also empties the list, so the loop below sees just the one message of
    // each item.
    messages();
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
        item(label);
        EXPECT_EQ(messages(), std::vector<std::string>{test::PrintMessage}) << label;
        EXPECT_FALSE(f().control("fraMenu").visible()) << label;
    }
    EXPECT_TRUE(documents.empty());
    // This checks a column on the main form, which is what lets the print items through from here
    // on.
    p.form("frmMain").option("optSelect", 2).setValue(true);
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"})
        item(label);
    p.UnitType = "ID";
    item("lblMenuPrwksht");
    p.UnitType = "";
    // With an empty unit type the item prints nothing and shows no message, so the list below ends
    // at the ID worksheet.
    item("lblMenuQuote");
    EXPECT_EQ(documents, (std::vector<std::string>{"DF worksheet", "DF submittal", "DF quote", "ID worksheet"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(IDConfiguration, LoadLaysOutTheToolbarAndShowingCaptionsTheScreen) {
    showHere();
    EXPECT_EQ(f().caption(), " Indirect-Fired Arrangement");
    EXPECT_EQ(f().control("fraV", 3).width(), 150);
    EXPECT_EQ(f().control("fraT", 0).height(), 170);
    EXPECT_EQ(f().control("shpWhere", 0).left(), f().control("cmdM", 3).left() + 120);
    const Control& panel = f().control("fraMainUnit");
    EXPECT_EQ((std::vector<int>{panel.left(), panel.top(), panel.width()}), (std::vector<int>{0, 690, 8295}));
}

TEST_F(IDConfiguration, EveryControlShowsClearOfTheOthers) {
    expectLaidOut(f().control("fraMainUnit"));
}

} // namespace
} // namespace tolvern
