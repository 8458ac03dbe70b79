// The Vesk Arrangement screen: its load values, choices without rules, its layout and its copy of the
// screen frame (Back to the Vesk main menu, NEW SELECTION back there too, the print items of the line).
#include "lines/vesk/frmVeskConfiguration.h"

#include "support/OptionScreenTest.h"

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

class VeskArrangement : public test::OptionScreenTest {
protected:
    VeskArrangement() : OptionScreenTest("frmVeskConfiguration", 71) {}
};

TEST_F(VeskArrangement, StartsWithNoReturnOnly) {
    int set = 0;
    for (const auto& c : f().controls())
        if (c->kind() == ControlKind::OptionButton && static_cast<OptionButton&>(*c).value()) ++set;
    EXPECT_EQ(set, 1);
    EXPECT_TRUE(opt("optNoReturn"));
    EXPECT_EQ(chk("chkExtFanMotor"), 0);
    EXPECT_EQ(chk("chkTOA"), 0);
    EXPECT_EQ(f().option("optReturnEnd").caption(), "End Return (FR)");
    EXPECT_EQ(f().check("chkExtFanMotor").caption(), "External Fan Motor with Belt Guard (MUA/FR/AM)");
}

// Any combination is taken without a word: the input check judges it later.
TEST_F(VeskArrangement, TakesEveryChoiceWithoutAMessage) {
    for (const char* name :
         {"optVert", "optReturnEnd", "optLHControls", "optDischLeft", "optBurnerOnly", "chkExtFanMotor", "chkTOA"})
        click(name);
    for (const char* name : {"optVert", "optReturnEnd", "optLHControls", "optDischLeft", "optBurnerOnly"})
        EXPECT_TRUE(opt(name)) << name;
    EXPECT_FALSE(opt("optNoReturn"));
    EXPECT_EQ(chk("chkTOA"), 1);
    click("optFanOnly");
    EXPECT_FALSE(opt("optBurnerOnly"));
    EXPECT_TRUE(opt("optVert"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(VeskArrangement, BackIsTheVeskMainMenuWithTheToolbarOn) {
    t.show(0);
    t.click("frmMain", "cmdVesk");
    EXPECT_EQ(p.ScreenNo, 71);
    press(0);
    EXPECT_TRUE(f().control("fraMenu").visible());
    EXPECT_EQ(p.ScreenNo, 71);
    press(1);
    EXPECT_EQ(p.ScreenNo, 70);
    Form& main = p.form("frmMain");
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(f().visible());
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(main.control("cmdM", i).enabled()) << i;
    t.press("frmMain", 2);
    EXPECT_EQ(p.ScreenNo, 71);
    press(2);
    EXPECT_EQ(p.ScreenNo, 72);
}

TEST_F(VeskArrangement, NewSelectionStartsAgainFromTheVeskMainMenu) {
    showHere();
    click("optVert");
    item("lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 70);
    t.press("frmMain", 2);
    EXPECT_EQ(p.ScreenNo, 71);
    EXPECT_FALSE(opt("optVert"));
    EXPECT_TRUE(opt("optNoReturn"));
}

// A column checked behind the navigator's back: this screen's print items print the line's documents.
TEST_F(VeskArrangement, ItsPrintItemsPrintTheLinesDocuments) {
    Strings printed;
    UnitLine line;
    line.printWorksheet = [&](int) { printed.push_back("worksheet"); };
    line.printSubmittal = [&](int) { printed.push_back("submittal"); };
    line.writeQuote = [&](int) { printed.push_back("quote"); };
    p.registerLine("Vesk", line);
    p.UnitType = "Vesk";
    showHere();
    item("lblMenuPrwksht");
    EXPECT_EQ(messages(), Strings{test::PrintMessage});
    p.form("frmMain").option("optSelect", 2).setValue(true);
    for (const char* label : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"})
        item(label);
    EXPECT_EQ(printed, (Strings{"worksheet", "submittal", "quote"}));
}

TEST_F(VeskArrangement, TheJumpsShowTheVeskScreensWhateverTheUnitType) {
    p.UnitType = "DF";
    for (int i = 3; i <= 8; ++i) {
        showHere();
        press(i);
        EXPECT_EQ(p.ScreenNo, 68 + i) << i;
    }
}

TEST_F(VeskArrangement, IsLaidOutInItsWindow) {
    showHere();
    expectLaidOut(f().control("fraMainUnit"));
}

} // namespace
} // namespace tolvern
