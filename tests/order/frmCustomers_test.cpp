// The Customers window over a temporary customer database: its layout, adding, editing and deleting
// customers with the Complete Order lists after each, its move buttons and position caption, closing
// with typing kept, and a database that cannot be opened.
#include "order/frmCustomers.h"

#include "CustomerFixture.h"
#include "order/CustomerLists.h"
#include "shell/DialogFrame.h"
#include "shell/ShowScreen.h"

#include <sqlite3.h>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

// Drives the Customers window through its own controls and checks the result in three places: the
// window's boxes and caption, the rows read back from the database, and the two name lists of the
// Complete Order screen. Tests that need existing rows add them before opening the window, because
// a row written behind an open window shows only after a refresh. Typing stays in the window until
// an update, a move or a close stores it, so the order of clicks decides what the database and the
// lists hold. Messages pile up in the test program until taken, and taking them empties the
// record.
struct CustomerWindow : test::Customers {
    // The form is looked up on each call instead of being kept in a member, since closing the
    // window unloads it.
    Form& w() { return p.form("frmCustomers"); }
    // CUSTOMER LIST of the main window's menu panel, as the user reaches it.
    void customerList() {
        p.userAction([&] {
            Form& main = p.form("frmMain");
            main.button("cmdM", 0).userClick();
            main.label("lblMenuData").userClick();
        });
    }
    // The lookup goes through the general control, so one helper serves both the cmd buttons and
    // the datPrimaryRS move buttons.
    void click(const std::string& button) {
        p.userAction([&] { w().control(button).userClick(); });
    }
    // Typing replaces what the box held: "Acme Heating & Air" typed over "Acme Heating" leaves
    // just the new name. The number is the control's index, not its place on the window: 0 is the
    // name, 3 the city, 10 the contact.
    void type(int field, const std::string& text) {
        p.userAction([&] { w().textBox("txtFields", field).userType(text); });
    }
    std::string field(int index) { return w().textBox("txtFields", index).text(); }
    // Rows count from 1. "Record: -1" means there is no current row, and a database that cannot be
    // opened leaves a waiting text here instead of a number.
    std::string position() { return w().label("datPrimaryRS").caption(); }
    // The closing cmdUpdate is what stores the row and brings it into the lists; without it the
    // typing would still be only in the window.
    void addCustomer(const std::string& name, const std::string& city) {
        click("cmdAdd");
        type(0, name);
        type(3, city);
        click("cmdUpdate");
    }
};

TEST_F(CustomerWindow, TheWindowHasItsBoxesLabelsAndButtons) {
    Form& f = w();
    EXPECT_EQ(f.caption(), "Customers");
    EXPECT_EQ(f.width(), 5880 + DialogFrameWidth);
    EXPECT_EQ(f.height(), 4380 + DialogFrameHeight);
    EXPECT_EQ(f.borderStyle, 3);
    EXPECT_FALSE(f.minButton);
    EXPECT_FALSE(f.maxButton);
    const std::pair<int, const char*> labels[] = {{0, "Customer Name:"}, {10, "Contact Name:"}, {1, "Address:"},
                                                  {3, "City:"},          {4, "State:"},         {5, "Zip:"},
                                                  {6, "Phone Number:"},  {7, "Fax Number:"},    {8, "Email Address:"}};
    // A label and its box share an index, so one number finds both. The tolerance of 100 lets a
    // caption sit slightly off its box's top edge while still catching a label placed on another
    // row.
    for (const auto& [index, caption] : labels) {
        EXPECT_EQ(f.label("lblLabels", index).caption(), caption);
        EXPECT_NEAR(f.label("lblLabels", index).top(), f.textBox("txtFields", index).top(), 100) << caption;
    }
    // The indexes have gaps on purpose: box 2, the second address line, has no label of its own,
    // and box numbers go from 8 straight to 10.
    EXPECT_EQ(f.find("lblLabels", 2), nullptr);
    EXPECT_EQ(f.find("txtFields", 9), nullptr);
    // Top to bottom: name, contact, address, second address line, city, state with zip, phone, fax, e-mail.
    const int order[] = {0, 10, 1, 2, 3, 4, 6, 7, 8};
    // Each box must lie strictly below the one before it. The zip box, index 5, is left out of the
    // order because it shares the state's row and would fail this test; its top is compared
    // separately below.
    for (int k = 1; k < 9; ++k)
        EXPECT_GT(f.textBox("txtFields", order[k]).top(), f.textBox("txtFields", order[k - 1]).top()) << k;
    EXPECT_EQ(f.textBox("txtFields", 5).top(), f.textBox("txtFields", 4).top());
    EXPECT_LT(f.textBox("txtFields", 4).width(), f.textBox("txtFields", 3).width());
    EXPECT_EQ(f.textBox("txtFields", 0).font(), (Font{"MS Sans Serif", 9.75, true}));
    EXPECT_EQ(f.textBox("txtFields", 0).foreColor(), RGB(64, 64, 64));
    EXPECT_EQ(f.textBox("txtFields", 0).backColor(), RGB(255, 255, 255));
    const char* const buttons[][2] = {{"cmdAdd", "&Add"},
                                      {"cmdUpdate", "&Update"},
                                      {"cmdDelete", "&Delete"},
                                      {"cmdRefresh", "&Refresh"},
                                      {"cmdClose", "&Close"}};
    // Starting at -1 lets the first button sit at 0 and still pass the strict comparison.
    int left = -1;
    for (const auto& b : buttons) {
        EXPECT_EQ(f.button(b[0]).caption(), b[1]);
        EXPECT_EQ(f.button(b[0]).container(), &f.control("picButtons"));
        EXPECT_GT(f.button(b[0]).left(), left);
        left = f.button(b[0]).left();
    }
    EXPECT_GT(f.control("datPrimaryRS").top(), f.control("picButtons").top());
}

// Each box keeps no more than the least of the Complete Order boxes its field fills, so a row typed here fills
// them whole: the state and the zip code fill the shipping destination's narrow boxes too. The name goes to
// the name lists and the e-mail address nowhere, so neither is held.
TEST_F(CustomerWindow, EachBoxKeepsNoMoreThanTheBoxesItFills) {
    // Pairs of box index and greatest length, where 0 stands for no limit.
    const std::pair<int, int> limits[] = {{0, 0}, {10, 40}, {1, 40}, {2, 40}, {3, 40},
                                          {4, 2}, {5, 10},  {6, 40}, {7, 40}, {8, 0}};
    customerList();
    // A new row is needed first, because the boxes are disabled while the database has no row.
    click("cmdAdd");
    for (const auto& [index, most] : limits) {
        SCOPED_TRACE(index);
        EXPECT_EQ(w().textBox("txtFields", index).maxLength, most);
        // Fifty characters exceed the largest limit, 40, so each limited box has to cut: the state
        // keeps 2 of them, the zip 10, the address 40, and the name all 50.
        const std::string typed(50, 'x');
        type(index, typed);
        EXPECT_EQ(field(index), most == 0 ? typed : typed.substr(0, static_cast<std::size_t>(most)));
    }
    type(4, "Penn.");
    EXPECT_EQ(field(4), "Pe");
}

TEST_F(CustomerWindow, CustomerListShowsTheWindowOverAnEmptyNewDatabase) {
    customerList();
    EXPECT_TRUE(w().visible());
    EXPECT_TRUE(std::filesystem::exists(CustomerDatabasePath(p)));
    EXPECT_EQ(position(), "Record: -1");
    EXPECT_FALSE(w().textBox("txtFields", 0).enabled());
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(CustomerWindow, AddingACustomerStoresItAndTheListsOfferIt) {
    customerList();
    click("cmdAdd");
    // The new row already counts in the caption, though it is not in the database until cmdUpdate.
    EXPECT_EQ(position(), "Record: 1");
    EXPECT_TRUE(w().textBox("txtFields", 0).enabled());
    type(0, "Acme Heating");
    type(10, "Dana Reyes");
    type(1, "12 Main St.");
    type(3, "Dayton");
    type(4, "OH");
    type(5, "45402");
    type(8, "dana@acme.example");
    EXPECT_TRUE(custNames().empty()); // nothing stored yet
    click("cmdUpdate");
    EXPECT_EQ(stored("CustomerName"), Strings{"Acme Heating"});
    EXPECT_EQ(stored("Contact"), Strings{"Dana Reyes"});
    EXPECT_EQ(stored("EmailAddress"), Strings{"dana@acme.example"});
    // Nothing was typed into box 2, so its column is stored as null and not as an empty string.
    EXPECT_EQ(stored("Address2"), Strings{"<Null>"});
    EXPECT_EQ(custNames(), Strings{"Acme Heating"});
    EXPECT_EQ(shipToNames(), Strings{"Acme Heating"});
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(CustomerWindow, EditingACustomerChangesItsRowAndTheLists) {
    addRow({{"CustomerName", "Acme Heating"}, {"City", "Dayton"}});
    addRow({{"CustomerName", "Birch Mechanical"}, {"City", "Akron"}});
    customerList();
    EXPECT_EQ(position(), "Record: 1");
    EXPECT_EQ(field(0), "Acme Heating");
    EXPECT_EQ(field(3), "Dayton");
    type(0, "Acme Heating & Air");
    type(3, "Columbus");
    click("cmdUpdate");
    // The rows come back in the order they were added, with the edit made in place: the second row
    // keeps its name and city.
    EXPECT_EQ(stored("CustomerName"), (Strings{"Acme Heating & Air", "Birch Mechanical"}));
    EXPECT_EQ(stored("City"), (Strings{"Columbus", "Akron"}));
    EXPECT_EQ(custNames(), (Strings{"Acme Heating & Air", "Birch Mechanical"}));
    EXPECT_EQ(shipToNames(), (Strings{"Acme Heating & Air", "Birch Mechanical"}));
}

// A row another program stored shows as the boxes keep it: Windows-1252 bytes read as such, control characters
// left out. Showing and moving over it stores nothing; typing over a box stores that field as typed.
TEST_F(CustomerWindow, ARowAnotherProgramStoredShowsAsTheBoxesKeepIt) {
    // \xE9 and \xFC are single Windows-1252 bytes, not UTF-8. A hex escape swallows the hex digits
    // that follow it, so new test text must not put a digit or a letter from a to f straight after
    // one.
    addRow({{"CustomerName", "Caf\xE9\tNord"}, {"Address1", "12 Quai\nSud"}, {"City", "M\xFCnster"}});
    addRow({{"CustomerName", "Birch Mechanical"}});
    customerList();
    EXPECT_EQ(field(0), "Caf\u00e9Nord");
    EXPECT_EQ(field(1), "12 QuaiSud");
    EXPECT_EQ(field(3), "M\u00fcnster");
    EXPECT_EQ(custNames(), (Strings{"Birch Mechanical", "Caf\u00e9Nord"}));
    click("datPrimaryRSNext");
    click("datPrimaryRSFirst");
    // The raw bytes, tab included, are unchanged. Had the moves written back what the boxes show,
    // the name would have lost its tab here.
    EXPECT_EQ(stored("CustomerName"), (Strings{"Caf\xE9\tNord", "Birch Mechanical"}));
    type(3, "Lyon");
    click("cmdClose");
    // Closing stores the city alone. The name and address, shown cleaned but not typed over, keep
    // their original bytes.
    EXPECT_EQ(stored("City"), (Strings{"Lyon", "<Null>"}));
    EXPECT_EQ(stored("CustomerName"), (Strings{"Caf\xE9\tNord", "Birch Mechanical"}));
    EXPECT_EQ(stored("Address1"), (Strings{"12 Quai\nSud", "<Null>"}));
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(CustomerWindow, DeletingMovesToTheNextRowOrTheLastAndTheListsFollow) {
    for (const char* name : {"Acme Heating", "Birch Mechanical", "Cedar Controls"})
        addRow({{"CustomerName", name}});
    customerList();
    click("datPrimaryRSNext");
    EXPECT_EQ(field(0), "Birch Mechanical");
    click("cmdDelete");
    EXPECT_EQ(field(0), "Cedar Controls");
    // Deleting row 2 of 3 moves Cedar Controls up into its place, so the number stays 2 while the
    // name changes.
    EXPECT_EQ(position(), "Record: 2");
    EXPECT_EQ(stored("CustomerName"), (Strings{"Acme Heating", "Cedar Controls"}));
    click("cmdDelete"); // the last row: the one before it becomes current
    EXPECT_EQ(field(0), "Acme Heating");
    EXPECT_EQ(position(), "Record: 1");
    // The lists are read after this update, and after the close further down, so the test does not
    // settle whether a delete alone refreshes them.
    click("cmdUpdate");
    EXPECT_EQ(custNames(), Strings{"Acme Heating"});
    click("cmdDelete"); // the only row: no row is left, and that is no failure
    EXPECT_EQ(position(), "Record: -1");
    EXPECT_EQ(field(0), "");
    EXPECT_FALSE(w().textBox("txtFields", 0).enabled());
    EXPECT_TRUE(t.takeMessages().empty());
    click("cmdClose");
    EXPECT_TRUE(custNames().empty());
    EXPECT_TRUE(shipToNames().empty());
}

TEST_F(CustomerWindow, DeletingWithoutARowSaysWhy) {
    customerList();
    click("cmdDelete");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The table \"Customers\" has no current row.");
    // Taking the messages also clears the record, so a later count in a test covers only what came
    // afterwards.
    EXPECT_EQ(t.messages.shown.size(), 0u);
}

TEST_F(CustomerWindow, ButtonErrorsArePlainMessagesWithTheProgramTitle) {
    customerList();
    p.userAction([&] { w().button("cmdDelete").userClick(); });
    // The record is read directly because takeMessages hands back only the texts, while this test
    // needs the icon, the buttons and the title.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].message.icon, MsgIcon::None);
    EXPECT_EQ(t.messages.shown[0].message.buttons, MsgButtons::OK);
    EXPECT_EQ(t.messages.shown[0].message.title, "Tolvern");
}

TEST_F(CustomerWindow, TheMoveButtonsWalkTheRowsAndTheCaptionFollows) {
    for (const char* name : {"Acme Heating", "Birch Mechanical", "Cedar Controls"})
        addRow({{"CustomerName", name}});
    customerList();
    // Each step starts where the last one ended, so the order matters. Next on row 3 and Previous
    // on row 1 stay put instead of wrapping round or failing.
    const std::pair<const char*, const char*> steps[] = {
        {"datPrimaryRSLast", "Record: 3"},     {"datPrimaryRSNext", "Record: 3"},
        {"datPrimaryRSPrevious", "Record: 2"}, {"datPrimaryRSFirst", "Record: 1"},
        {"datPrimaryRSPrevious", "Record: 1"},
    };
    for (const auto& [button, caption] : steps) {
        click(button);
        EXPECT_EQ(position(), caption) << button;
    }
    EXPECT_EQ(field(0), "Acme Heating");
}

TEST_F(CustomerWindow, MovingAwayStoresWhatWasTyped) {
    addRow({{"CustomerName", "Acme Heating"}});
    addRow({{"CustomerName", "Birch Mechanical"}});
    customerList();
    type(6, "937-555-0100");
    click("datPrimaryRSNext");
    // No cmdUpdate was pressed: the move itself stored the number, and only in the row that was
    // being left.
    EXPECT_EQ(stored("PhoneNumber"), (Strings{"937-555-0100", "<Null>"}));
}

// Rows stored by moving away reach the lists once the user leaves the window for the Complete Order
// screen, which stays open behind it.
TEST_F(CustomerWindow, LeavingTheWindowRefreshesTheLists) {
    addRow({{"CustomerName", "Birch Mechanical"}});
    addRow({{"CustomerName", "Acme Heating"}});
    Form& shipping = p.form("frmShipping");
    p.userAction([&] {
        p.ScreenNo = 8;
        ShowScreen(p);
        shipping.button("cmdM", 0).userClick();
        shipping.label("lblMenuData").userClick();
    });
    EXPECT_EQ(p.forms.active(), &w());
    // Birch Mechanical was added first and is the current row, so this renames Birch and leaves
    // Acme alone.
    type(0, "Cedar Controls");
    click("datPrimaryRSNext");
    EXPECT_EQ(stored("CustomerName"), (Strings{"Cedar Controls", "Acme Heating"}));
    // The database already has the new name but the lists still show the old one; switching to the
    // shipping window below brings them up to date.
    EXPECT_EQ(custNames(), (Strings{"Acme Heating", "Birch Mechanical"}));

    p.userAction([&] { shipping.userActivate(); });
    EXPECT_EQ(custNames(), (Strings{"Acme Heating", "Cedar Controls"}));
    EXPECT_EQ(shipToNames(), (Strings{"Acme Heating", "Cedar Controls"}));
    EXPECT_TRUE(w().visible());
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(CustomerWindow, ClosingKeepsTheTypingAndRefreshesTheLists) {
    customerList();
    click("cmdAdd");
    type(0, "Cedar Controls");
    click("cmdClose");
    EXPECT_FALSE(p.forms.isLoaded("frmCustomers"));
    EXPECT_EQ(stored("CustomerName"), Strings{"Cedar Controls"});
    EXPECT_EQ(custNames(), Strings{"Cedar Controls"});
    EXPECT_EQ(shipToNames(), Strings{"Cedar Controls"});
}

// Another program holds the customer database locked while the user moves on and closes: the typing
// stays in the window, each message names the cause, and closing again once the lock is gone stores it.
TEST_F(CustomerWindow, ALockedDatabaseKeepsTheWindowAndTheTyping) {
    addRow({{"CustomerName", "Acme Heating"}});
    customerList();
    click("cmdAdd");
    type(0, "Cedar Controls");
    type(3, "Toledo");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(CustomerDatabasePath(p).c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second SQLite connection shuts out the program's own
    // connection, which makes this handle act as the other program.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    click("datPrimaryRSFirst");
    EXPECT_EQ(field(0), "Cedar Controls");
    EXPECT_EQ(field(3), "Toledo");
    // The move was given up, so the unsaved row is still current as the second one, after Acme
    // Heating.
    EXPECT_EQ(position(), "Record: 2");
    ASSERT_EQ(t.takeMessages().size(), 1u);
    click("cmdClose");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("locked"), std::string::npos) << messages[0];
    EXPECT_TRUE(w().visible());
    EXPECT_EQ(field(0), "Cedar Controls");
    EXPECT_EQ(field(3), "Toledo");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // This time the window's own close is used instead of cmdClose, so both ways out are seen to
    // handle the typing.
    p.userAction([&] { w().userClose(); });
    EXPECT_FALSE(p.forms.isLoaded("frmCustomers"));
    EXPECT_EQ(stored("CustomerName"), (Strings{"Acme Heating", "Cedar Controls"}));
    EXPECT_EQ(stored("City"), (Strings{"<Null>", "Toledo"}));
    EXPECT_EQ(custNames(), (Strings{"Acme Heating", "Cedar Controls"}));
    EXPECT_TRUE(t.takeMessages().empty());
}

// A database that cannot store the row (locked by another program, or read-only): the message says the
// changes cannot be stored and offers to close without them; Yes closes and stores nothing.
TEST_F(CustomerWindow, ADatabaseThatCannotStoreLetsTheWindowCloseWithoutTheChanges) {
    addRow({{"CustomerName", "Acme Heating"}});
    customerList();
    click("cmdAdd");
    type(0, "Cedar Controls");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(CustomerDatabasePath(p).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The answer is queued before the click because the question is asked and answered while the
    // click is still running.
    t.messages.answers.push_back(MsgAnswer::Yes);
    click("cmdClose");
    const auto& shown = t.messages.shown;
    // The first message is the close's; the lists of the Complete Order screen then find the database
    // still locked and say so.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].message.text.find("locked"), std::string::npos) << shown[1].message.text;
    const Message& m = shown[0].message;
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.defaultButton, 2) << "No keeps the typing";
    EXPECT_TRUE(m.text.ends_with("\r\n\r\nThe changes cannot be stored. Close the window without them?")) << m.text;
    EXPECT_FALSE(p.forms.isLoaded("frmCustomers"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(stored("CustomerName"), Strings{"Acme Heating"});
}

TEST_F(CustomerWindow, ANewRowNobodyTypedIntoIsNoRow) {
    customerList();
    click("cmdAdd");
    click("cmdClose");
    // cmdAdd opens a row in the window, but closing it untouched leaves the table empty.
    EXPECT_TRUE(stored("CustomerName").empty());
}

TEST_F(CustomerWindow, RefreshReadsTheRowsAgain) {
    customerList();
    addRow({{"CustomerName", "Written Elsewhere"}});
    EXPECT_EQ(position(), "Record: -1");
    click("cmdRefresh");
    EXPECT_EQ(position(), "Record: 1");
    EXPECT_EQ(field(0), "Written Elsewhere");
}

TEST_F(CustomerWindow, AddEditDeleteWithTheListsAfterEach) {
    customerList();
    addCustomer("Acme Heating", "Dayton");
    addCustomer("Birch Mechanical", "Akron");
    EXPECT_EQ(custNames(), (Strings{"Acme Heating", "Birch Mechanical"}));
    click("datPrimaryRSFirst");
    type(0, "Acme Heating & Air");
    click("cmdUpdate");
    EXPECT_EQ(custNames(), (Strings{"Acme Heating & Air", "Birch Mechanical"}));
    p.form("frmShipping").combo("cboShipTo").setText("Acme Heating & Air");
    FillShipToFields(p);
    // The city was typed before the rename, so finding it under the new name shows that the edit
    // changed the existing row and kept its other fields.
    EXPECT_EQ(p.form("frmShipping").textBox("txtShipToCity").text(), "Dayton");
    // The renamed row is still current after its update, so this deletes it and leaves Birch
    // Mechanical.
    click("cmdDelete");
    click("cmdUpdate");
    EXPECT_EQ(custNames(), Strings{"Birch Mechanical"});
    EXPECT_EQ(shipToNames(), Strings{"Birch Mechanical"});
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(CustomerWindow, ShowingItAgainKeepsItsRow) {
    addRow({{"CustomerName", "Acme Heating"}});
    addRow({{"CustomerName", "Birch Mechanical"}});
    customerList();
    click("datPrimaryRSLast");
    customerList();
    EXPECT_EQ(field(0), "Birch Mechanical");
}

// A database that cannot be opened: the window says so once, shows no row, and the program runs on.
TEST_F(CustomerWindow, AnUnreadableDatabaseGivesOneMessageAndEmptyLists) {
    addRow({{"CustomerName", "Acme Heating"}});
    // Filling the lists while the database can still be read gives the later emptiness checks
    // meaning: the old name must be removed, not merely never loaded.
    LoadCustomerLists(p);
    makeUnreadable();
    customerList();
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and leaves the rest of the message open.
    EXPECT_EQ(messages[0].rfind("Data error event hit err:The database file \"" + CustomerDatabasePath(p).string() +
                                    "\" cannot be opened",
                                0),
              0u)
        << messages[0];
    EXPECT_TRUE(w().visible());
    EXPECT_EQ(position(), "Accessing - Please Wait");
    EXPECT_FALSE(w().textBox("txtFields", 0).enabled());
    EXPECT_TRUE(custNames().empty());
    EXPECT_TRUE(shipToNames().empty());
    click("cmdClose");
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_FALSE(p.ended());
}

TEST_F(CustomerWindow, AButtonOverAnUnreadableDatabaseNamesTheCause) {
    makeUnreadable();
    customerList();
    // Drops the message that opening the window gave, so the count below covers cmdAdd alone.
    t.takeMessages();
    click("cmdAdd");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Here the text starts with the cause itself, without the "Data error event hit err:" lead
    // that the message on opening carries.
    EXPECT_EQ(messages[0].rfind("The database file \"" + CustomerDatabasePath(p).string() + "\" cannot be opened", 0),
              0u)
        << messages[0];
}

} // namespace
} // namespace tolvern
