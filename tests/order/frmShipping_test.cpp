#include "order/frmShipping.h"

#include "order/CustomerDatabase.h"
#include "order/OrderFixture.h"

#include <fstream>
#include <stdexcept>

namespace tolvern {
namespace {

using test::OrderScreens;
// The tests compare these texts whole with the messages shown, so a change of wording or
// punctuation in the form must be made here as well.
const char* const PrintMessage = "You must make a Model Selection before attempting to print!";
const char* const QuoteMessage = "You must make a Model Selection before attempting to create a Quotation Letter!";
const char* const UnitTypeMessage = "You must make a Unit Type selection before creating a Quotation Letter Document!";

// shipping() looks the form up by name on each call, so checks made after a reload do not rest on
// a reference taken before it.
struct ShippingTest : OrderScreens {
    Form& shipping() { return form("frmShipping"); }
    std::string text(const std::string& box) { return shipping().textBox(box).text(); }
    // The tab is selected first because a box on a page that is not showing sits in a hidden and
    // disabled frame. The returned string is what the box kept, which can be shorter than the
    // value typed.
    std::string type(int tab, const std::string& box, const std::string& value) {
        selectTab("frmShipping", "tsShipping", tab);
        return typed("frmShipping", box, value);
    }
    void typeCombo(int tab, const std::string& combo, const std::string& value) {
        selectTab("frmShipping", "tsShipping", tab);
        p.userAction([&] { shipping().combo(combo).userType(value); });
    }
};

// In tab order: tabs count from 1 and this array from 0, so tab k shows Pages[k - 1].
const char* const Pages[] = {"fraProject", "FraCustomer", "fraShipping", "fraSpecial"};

TEST_F(ShippingTest, LoadsOnTheProjectTabWithItsStartValues) {
    Form& f = shipping();
    EXPECT_EQ(f.caption(), "Complete Order");
    EXPECT_EQ(f.tabStrip("tsShipping").tabs(),
              (std::vector<std::string>{"Project", "Customer", "Shipping", "Special Requests"}));
    EXPECT_EQ(f.tabStrip("tsShipping").selectedTab(), 1);
    EXPECT_TRUE(f.control("fraProject").visible());
    EXPECT_TRUE(f.option("optTermsNet30").value());
    // The comparison is exact, so the blank at the end of the caption counts.
    EXPECT_EQ(f.option("optTermsNet30").caption(), "Net 45 ");
    EXPECT_TRUE(f.option("opttax").value());
    // Just the terms and the tax start with a choice made. The other groups start with none, so a
    // reader of these options must be ready to find no option set.
    for (const char* none : {"optQuoteOnly", "optOnHold", "optRelease", "opt24Hours", "opt36Hours", "opt48Hours",
                             "OptPickup", "optPPA", "optCollect", "Opt3RDParty", "optTermsOther", "optNoTax"})
        EXPECT_FALSE(f.option(none).value()) << none;
    EXPECT_EQ(f.check("chkCurbShipSame").value(), 0);
    // These four boxes start with a single blank, not with an empty string, so a plain test for
    // emptiness would take them as filled in.
    for (const char* blank : {"txtProjectPhone", "txtProjectFax", "txtCustPhone", "txtCustFax"})
        EXPECT_EQ(text(blank), " ") << blank;
    for (const char* empty : {"txtProject", "txtCallAheadPhone", "txtShipAheadZip", "txtNotes", "txtRepContact"})
        EXPECT_EQ(text(empty), "") << empty;
    EXPECT_EQ(f.combo("cboShipAhead").listCount(), 0);
    for (const char* name : {"cboCustName", "cboShipTo", "cboShipAhead"})
        EXPECT_TRUE(f.combo(name).sorted) << name;
}

TEST_F(ShippingTest, EachTabShowsItsPage) {
    // Tab 1 is showing at the start, so it comes last: selecting it is then a real change. The
    // order also moves both forward and back through the pages.
    for (int tab : {3, 2, 4, 1}) {
        SCOPED_TRACE(tab);
        selectTab("frmShipping", "tsShipping", tab);
        for (int k = 1; k <= 4; ++k) {
            const Control& page = shipping().control(Pages[k - 1]);
            EXPECT_EQ(page.visible(), k == tab) << Pages[k - 1];
            EXPECT_EQ(page.enabled(), k == tab) << Pages[k - 1];
        }
    }
}

// The pages lie over the tab strip's client area, without a border.
TEST_F(ShippingTest, PagesCoverTheTabStrip) {
    // Only the strip's corner is pinned to numbers. The pages are measured against its client
    // area, so they must follow the strip if it is moved or resized.
    TabStrip& tabs = shipping().tabStrip("tsShipping");
    EXPECT_EQ(tabs.left(), 15);
    EXPECT_EQ(tabs.top(), 870);
    for (const char* name : Pages) {
        const Frame& page = shipping().frame(name);
        EXPECT_EQ(page.borderStyle, 0);
        EXPECT_EQ(page.left(), tabs.clientLeft());
        EXPECT_EQ(page.top(), tabs.clientTop());
        EXPECT_EQ(page.width(), tabs.clientWidth());
        EXPECT_EQ(page.height(), tabs.clientHeight());
        EXPECT_EQ(page.backColor(), RGB(192, 192, 192));
    }
}

// The tab must be the one whose page holds the box, since the test selects it before typing.
struct LimitCase {
    int tab;
    const char* box;
    int limit; // 0: any length
};
const LimitCase Limits[] = {
    {1, "txtProject", 40},       {1, "txtProjectZip", 40},     {1, "txtShipDate", 40},     {2, "txtPONumber", 30},
    {2, "txtTotalQty", 30},      {2, "txtCustState", 40},      {2, "txtTermsOther", 40},   {3, "txtShipToState", 2},
    {3, "txtShipToZipCode", 10}, {3, "txtShipAheadState", 2},  {3, "txtShipAheadZip", 10}, {3, "txtFreightBillTo", 40},
    {4, "txtNotes", 0},          {4, "txtSpecialShipping", 0},
};

TEST_F(ShippingTest, BoxesRefuseTypingPastTheirLimit) {
    // 300 characters exceed the largest limit in the table, 40, so every limited box has to cut
    // something off.
    const std::string typing(300, 'x');
    for (const LimitCase& c : Limits) {
        SCOPED_TRACE(c.box);
        // A limit of 2 must leave 2 characters; a limit of 0 must leave all 300.
        EXPECT_EQ(type(c.tab, c.box, typing).size(), c.limit ? static_cast<std::size_t>(c.limit) : typing.size());
    }
}

// A long note pasted at once is one change of the screen, kept exactly.
TEST_F(ShippingTest, AMegabyteOfNotesPastesAsOneChange) {
    // Each line pasted has 72 characters, so the loop runs 14,564 times to reach 1,048,576. The
    // box turns each line feed into a carriage return and line feed, so the expected text is
    // 14,564 characters longer than the pasted one.
    std::string pasted, kept;
    while (pasted.size() < std::size_t{1024} * 1024) {
        pasted += "Ship with the curb, crane on site at 7:00; call the site foreman first.\n";
        kept += "Ship with the curb, crane on site at 7:00; call the site foreman first.\r\n";
    }
    selectTab("frmShipping", "tsShipping", 4);
    TextBox& notes = shipping().textBox("txtNotes");
    int changes = 0;
    // Attached after the tab is selected and just before the paste, so that nothing but the paste
    // is counted.
    notes.Change += [&changes] { ++changes; };
    p.userAction([&] { notes.userPaste(pasted); });
    EXPECT_EQ(changes, 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of a megabyte each.
    EXPECT_TRUE(notes.text() == kept);
}

// Each frame is its own option group: a choice in one leaves the others as they are.
TEST_F(ShippingTest, OptionGroupsAreIndependent) {
    selectTab("frmShipping", "tsShipping", 1);
    click("frmShipping", "optRelease");
    selectTab("frmShipping", "tsShipping", 2);
    click("frmShipping", "opt36Hours");
    click("frmShipping", "optNoTax");
    selectTab("frmShipping", "tsShipping", 3);
    click("frmShipping", "Opt3RDParty");
    // optTermsNet30 was never clicked: it is the start choice and must outlast the choice of tax
    // made on the same tab.
    for (const char* set : {"optRelease", "opt36Hours", "optNoTax", "Opt3RDParty", "optTermsNet30"})
        EXPECT_TRUE(shipping().option(set).value()) << set;
    // opttax shares its group with optNoTax, so choosing the one has to clear the other.
    EXPECT_FALSE(shipping().option("opttax").value());
}

// The user fills the shipping destination and checks the box: the ship-ahead destination takes a copy
// once; later changes and unchecking leave it as it is.
TEST_F(ShippingTest, ShipAheadCopyIsMadeOnceWhenChecked) {
    typeCombo(3, "cboShipTo", "Harbor Foods Plant 2");
    type(3, "txtShipToAddress1", "400 Dock Rd");
    type(3, "txtShipToAddress2", "Gate 4");
    type(3, "txtShipToCity", "Duluth");
    type(3, "txtShipToState", "MN");
    type(3, "txtShipToZipCode", "55802");
    click("frmShipping", "chkCurbShipSame");
    EXPECT_EQ(shipping().combo("cboShipAhead").text(), "Harbor Foods Plant 2");
    EXPECT_EQ(text("txtShipAheadAddress1"), "400 Dock Rd");
    EXPECT_EQ(text("txtShipAheadAddress2"), "Gate 4");
    EXPECT_EQ(text("txtShipAheadCity"), "Duluth");
    EXPECT_EQ(text("txtShipAheadState"), "MN");
    EXPECT_EQ(text("txtShipAheadZip"), "55802");

    // With the box still checked, a lasting link between the two destinations would turn the
    // ship-ahead city into Superior.
    type(3, "txtShipToCity", "Superior");
    EXPECT_EQ(text("txtShipAheadCity"), "Duluth");
    // This second click unchecks the box. The value is checked first, to show that the click
    // arrived and that unchecking neither copies again nor clears the copy.
    click("frmShipping", "chkCurbShipSame");
    EXPECT_EQ(shipping().check("chkCurbShipSame").value(), 0);
    EXPECT_EQ(text("txtShipAheadCity"), "Duluth");
    EXPECT_EQ(shipping().combo("cboShipAhead").text(), "Harbor Foods Plant 2");
}

TEST_F(ShippingTest, ShipAheadCopyOfAnEmptyDestinationEmptiesIt) {
    // The ship-ahead boxes are filled beforehand, so a copy that skipped empty sources would leave
    // the old address standing and fail.
    typeCombo(3, "cboShipAhead", "Old curb site");
    type(3, "txtShipAheadAddress1", "12 Elm St");
    type(3, "txtShipAheadZip", "10001");
    click("frmShipping", "chkCurbShipSame");
    EXPECT_EQ(shipping().combo("cboShipAhead").text(), "");
    EXPECT_EQ(text("txtShipAheadAddress1"), "");
    EXPECT_EQ(text("txtShipAheadZip"), "");
}

// A selection file checking the box copies what the ship-to boxes hold at that moment.
TEST_F(ShippingTest, CheckingFromCodeCopiesToo) {
    // The check box is set last, because the copy takes the texts present at that moment. No tab
    // is selected here, so the copy must also work while the Shipping page is hidden.
    p.userAction([&] {
        shipping().combo("cboShipTo").setText("Site A");
        shipping().textBox("txtShipToCity").setText("Akron");
        shipping().check("chkCurbShipSame").setValue(1);
    });
    EXPECT_EQ(shipping().combo("cboShipAhead").text(), "Site A");
    EXPECT_EQ(text("txtShipAheadCity"), "Akron");
}

// The name lists come from the customer database when the screen loads; a chosen shipping destination
// fills its address, which the ship-ahead copy then takes.
TEST_F(ShippingTest, ChosenShippingDestinationFeedsTheShipAheadCopy) {
    {
        // The customer is stored before the form is first used, because the lists are read on
        // loading. The braces close the table before that.
        CustomerTable customers = OpenCustomers(p);
        customers.rows->AddNew();
        customers.rows->setField("CustomerName", "Harbor Foods Inc.");
        customers.rows->setField("Address1", "400 Dock Rd");
        customers.rows->setField("City", "Duluth");
        customers.rows->setField("State", "MN");
        customers.rows->setField("ZipCode", "55802");
        customers.rows->Update();
    }
    EXPECT_EQ(shipping().combo("cboCustName").list(), std::vector<std::string>{"Harbor Foods Inc."});
    selectTab("frmShipping", "tsShipping", 3);
    // Choosing from the list, unlike typing a name, is what this test relies on to fill the
    // address boxes checked below.
    p.userAction([&] { shipping().combo("cboShipTo").userChoose("Harbor Foods Inc."); });
    click("frmShipping", "chkCurbShipSame");
    EXPECT_EQ(shipping().combo("cboShipAhead").text(), "Harbor Foods Inc.");
    EXPECT_EQ(text("txtShipAheadAddress1"), "400 Dock Rd");
    EXPECT_EQ(text("txtShipAheadCity"), "Duluth");
    EXPECT_EQ(text("txtShipAheadState"), "MN");
    EXPECT_EQ(text("txtShipAheadZip"), "55802");
}

// {37, 4, 31} means that on screen 37, cmdM button 4 leads to screen 31. Where from and to are
// equal, the press must leave the screen number as it is.
struct JumpCase {
    int from;
    int button;
    int to;
};
// Forward past Complete Order stays on it (the navigator's clamp); on the air-turnover line Arrangement
// and Airflow lead nowhere.
const JumpCase Jumps[] = {
    {8, 3, 1},   {8, 8, 6},   {8, 2, 8},   {37, 4, 31}, {37, 9, 36}, {37, 1, 36},
    {55, 3, 55}, {55, 5, 55}, {55, 4, 50}, {55, 8, 53}, {78, 5, 73}, {78, 10, 78},
};

TEST_F(ShippingTest, ToolbarGoesByTheCaption) {
    for (const JumpCase& j : Jumps) {
        SCOPED_TRACE(std::to_string(j.from) + " cmdM(" + std::to_string(j.button) + ")");
        // Each case shows its own screen again, since the press before may have moved the program
        // elsewhere.
        show(j.from);
        press("frmShipping", j.button);
        EXPECT_EQ(p.ScreenNo, j.to);
    }
}

// Showing the screen for a line makes Arrangement and Airflow right for it: off on the air-turnover line,
// which has neither screen, on for the others.
TEST_F(ShippingTest, ArrangementAndAirflowSuitTheLineShown) {
    // Screen 55 comes before each of the others, so the buttons must be switched on again every
    // time and not just left on from loading.
    const std::pair<int, bool> shown[] = {{55, false}, {8, true}, {55, false}, {37, true}, {55, false}, {78, true}};
    for (const auto& [screenNo, on] : shown) {
        SCOPED_TRACE(screenNo);
        show(0); // another line is chosen on the main menu
        show(screenNo);
        EXPECT_EQ(p.forms.active(), &shipping());
        EXPECT_EQ(shipping().button("cmdM", 3).enabled(), on);
        EXPECT_EQ(shipping().button("cmdM", 5).enabled(), on);
        // Button 6 serves as a control: it stays enabled on every line.
        EXPECT_TRUE(shipping().button("cmdM", 6).enabled());
    }
}

TEST_F(ShippingTest, JumpButtonsDoNothingWithTheDesignCaption) {
    // The number is set directly, without show(), so the form keeps its design caption. A screen
    // number alone must not make the jump buttons work.
    p.ScreenNo = 8;
    // Button 0 does work with this caption: it opens the menu, which must still be open after the
    // eight presses that follow.
    press("frmShipping", 0);
    for (int button = 3; button <= 10; ++button)
        press("frmShipping", button);
    EXPECT_EQ(p.ScreenNo, 8);
    EXPECT_TRUE(menuOpen("frmShipping"));
}

TEST_F(ShippingTest, PrintWorksheetNeedsAColumnAndAUnitType) {
    show(8);
    item("frmShipping", "lblMenuPrwksht");
    // Taking the messages also empties the list, which the check for no messages further down
    // depends on.
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{PrintMessage});
    chooseColumn(1);
    // With a column chosen but no unit type, the command does nothing and says nothing, unlike the
    // quotation command, which shows a message.
    p.UnitType = "";
    item("frmShipping", "lblMenuPrwkshtnoprice");
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(calls.empty());
    p.UnitType = "ID";
    item("frmShipping", "lblMenuPrwkshtnoprice");
    EXPECT_EQ(calls, std::vector<std::string>{"ID submittal"});
}

// PRINT QUOTE: the quotation document is opened once a letter has been made in this run (the documents'
// QuoteLetterMade), on any line, after the letter of the line.
struct QuoteTest : ShippingTest {
    // A reference to the program's own flag, so a test that sets it changes what the form sees.
    bool& letterMade = p.QuoteLetterMade;
    std::filesystem::path document = p.folder() / "rtfTemp.doc";
    QuoteTest() {
        // The DF line is copied, given another letter writer and registered again under its name,
        // so its other functions stay as they were.
        UnitLine df = *p.line("DF");
        df.writeQuote = [this](int) {
            calls.push_back("DF quote");
            letterMade = true;
        };
        p.registerLine("DF", df);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a command can open it.
        std::ofstream(document) << "{\\rtf1 quotation}";
        show(8);
    }
};

TEST_F(QuoteTest, RefusesWithoutAColumn) {
    // With the flag already set, the missing column is the only thing left to keep the document
    // closed.
    letterMade = true;
    item("frmShipping", "lblMenuQuote");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{QuoteMessage});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(t.desktop.opened.empty());
    EXPECT_FALSE(menuOpen("frmShipping"));
}

TEST_F(QuoteTest, OpensTheDocumentAfterTheLetter) {
    p.UnitType = "DF";
    chooseColumn(2);
    // The flag is not set beforehand: the letter writer sets it during this command, so the form
    // must read it after the letter and not before.
    item("frmShipping", "lblMenuQuote");
    EXPECT_EQ(calls, std::vector<std::string>{"DF quote"});
    EXPECT_EQ(t.desktop.opened, std::vector<std::string>{document.string()});
    EXPECT_TRUE(t.takeMessages().empty());
}

// The Vesk letter makes no QuoteLetterMade: the document opens only after another line's letter.
TEST_F(QuoteTest, VeskOpensTheDocumentOnlyAfterAnotherLetter) {
    p.UnitType = "Vesk";
    chooseColumn(2);
    item("frmShipping", "lblMenuQuote");
    EXPECT_TRUE(t.desktop.opened.empty());
    // The DF letter sets the flag and opens the document once. The flag then stays set, so the
    // next Vesk command opens it a second time, which makes two.
    p.UnitType = "DF";
    item("frmShipping", "lblMenuQuote");
    p.UnitType = "Vesk";
    item("frmShipping", "lblMenuQuote");
    EXPECT_EQ(calls, (std::vector<std::string>{"Vesk quote", "DF quote", "Vesk quote"}));
    EXPECT_EQ(t.desktop.opened.size(), 2u);
}

TEST_F(QuoteTest, EmptyUnitTypeSaysSoAndStillOpensTheDocument) {
    // An earlier letter is enough: no letter is written for the empty unit type, yet the command
    // goes on to the document after its message.
    letterMade = true;
    p.UnitType = "";
    chooseColumn(5);
    item("frmShipping", "lblMenuQuote");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{UnitTypeMessage});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.desktop.opened, std::vector<std::string>{document.string()});
}

// An installation without the quotation document: the letter opened, and nothing more is opened or said.
TEST_F(QuoteTest, WithoutTheDocumentNothingMoreOpensOrIsSaid) {
    // The fixture's constructor has written the file, so it must be removed before the command
    // runs.
    std::filesystem::remove(document);
    p.UnitType = "DF";
    chooseColumn(2);
    item("frmShipping", "lblMenuQuote");
    EXPECT_EQ(calls, std::vector<std::string>{"DF quote"});
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(t.desktop.opened.empty());
    EXPECT_FALSE(p.ended());
}

// A failing letter ends the command with one message; the document is not opened.
TEST_F(QuoteTest, FailingLetterEndsTheCommand) {
    // Set so that only the exception can explain why the document stays closed.
    letterMade = true;
    UnitLine id = *p.line("ID");
    id.writeQuote = [](int) { throw std::runtime_error("the word processor did not start"); };
    p.registerLine("ID", id);
    p.UnitType = "ID";
    chooseColumn(2);
    item("frmShipping", "lblMenuQuote");
    const auto messages = t.takeMessages();
    // ASSERT stops the test here if there is no message, since messages[0] would then not exist.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("the word processor did not start"), std::string::npos);
    EXPECT_TRUE(t.desktop.opened.empty());
    EXPECT_FALSE(p.ended());
}

// NEW SELECTION reloads the screen with its start values and shows the main menu, on the Vesk line too.
TEST_F(ShippingTest, NewSelectionStartsTheScreenAfresh) {
    p.UnitType = "Vesk";
    show(78);
    type(1, "txtProject", "Harbor Foods");
    type(2, "txtPONumber", "PO-1182");
    // No tab is selected for this click: typing the purchase order number has already brought up
    // tab 2, where the tax options are.
    click("frmShipping", "optNoTax");
    item("frmShipping", "lblMenuNewSelection");
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_FALSE(p.ended());
    EXPECT_EQ(text("txtProject"), "");
    EXPECT_EQ(text("txtPONumber"), "");
    EXPECT_TRUE(shipping().option("opttax").value());
    EXPECT_EQ(shipping().caption(), "Complete Order");
    // Tab 2 was showing before the command, so finding tab 1 proves that the tab was reset too.
    EXPECT_EQ(shipping().tabStrip("tsShipping").selectedTab(), 1);
}

TEST_F(ShippingTest, ClosingTheWindowEndsTheProgram) {
    show(8);
    p.userAction([&] { shipping().userClose(); });
    EXPECT_TRUE(p.ended());
}

} // namespace
} // namespace tolvern
