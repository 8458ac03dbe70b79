// The customer lists of the Complete Order screen and the boxes filled from a chosen name.
#include "order/CustomerLists.h"

#include "CustomerFixture.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <sqlite3.h>

#include <iterator>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Customers;

// The rows come in table order; the lists keep their names alphabetical, letter case aside.
TEST_F(Customers, ListsHoldEveryNamedRowSortedByName) {
    addRow({{"CustomerName", "Zephyr Supply"}});
    addRow({{"CustomerName", "Acme Heating"}});
    addRow({{"City", "Nameless"}});
    addRow({{"CustomerName", "birch Mechanical"}});
    addRow({{"CustomerName", ""}});
    addRow({{"CustomerName", "Acme Heating"}});
    addRow({{"CustomerName", "Cedar Air"}});
    LoadCustomerLists(p);
    const Strings expected = {"", "Acme Heating", "Acme Heating", "birch Mechanical", "Cedar Air", "Zephyr Supply"};
    EXPECT_EQ(custNames(), expected);
    EXPECT_EQ(shipToNames(), expected);
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(Customers, AMissingDatabaseGivesEmptyListsAndIsMadeForLater) {
    LoadCustomerLists(p);
    EXPECT_TRUE(custNames().empty());
    EXPECT_TRUE(shipToNames().empty());
    EXPECT_TRUE(std::filesystem::exists(CustomerDatabasePath(p)));
    EXPECT_TRUE(t.takeMessages().empty());
}

// A customer deleted from the table is offered in neither list.
TEST_F(Customers, AnEmptyTableEmptiesBothLists) {
    addRow({{"CustomerName", "Acme Heating"}});
    LoadCustomerLists(p);
    ASSERT_EQ(shipToNames(), Strings{"Acme Heating"});
    {
        CustomerTable table = OpenCustomers(p);
        table.rows->Delete();
    }
    LoadCustomerLists(p);
    EXPECT_TRUE(custNames().empty());
    EXPECT_TRUE(shipToNames().empty());
}

TEST_F(Customers, AnUnreadableDatabaseGivesOneMessageAndEmptyLists) {
    addRow({{"CustomerName", "Acme Heating"}});
    LoadCustomerLists(p);
    makeUnreadable();
    p.userAction([&] { LoadCustomerLists(p); });
    EXPECT_TRUE(custNames().empty());
    EXPECT_TRUE(shipToNames().empty());
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The customer lists are empty: the customer database cannot be read. The database "
                                "file \"" +
                                    CustomerDatabasePath(p).string() + "\" cannot be opened",
                                0),
              0u)
        << messages[0];
    EXPECT_FALSE(p.ended());
}

// A database whose schema is damaged (no Customers table) is named once in an action that fills the lists
// twice, as OPEN does (the Complete Order screen fills them as it loads, the file's customer then again),
// and not again in the next action: the damage lasts until someone mends the database.
TEST_F(Customers, ADamagedSchemaIsNamedOnceInTheRun) {
    test::MakeDatabase(CustomerDatabasePath(p), "CREATE TABLE Clients (Name TEXT);");
    ASSERT_FALSE(p.forms.isLoaded("frmShipping"));
    for (int action = 1; action <= 2; ++action) {
        SCOPED_TRACE(action);
        p.userAction([&] {
            p.form("frmShipping");
            LoadCustomerLists(p);
            FillCustomerFields(p);
        });
        const Strings messages = t.takeMessages();
        if (action == 2) {
            EXPECT_EQ(messages, Strings{});
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "The customer lists are empty: the customer database cannot be read. The database \"" +
                                   CustomerDatabasePath(p).string() + "\" has no table \"Customers\".");
    }
}

// Refilling the lists keeps the names the order shows, chosen or typed, also when the table cannot be read.
TEST_F(Customers, RefillingKeepsTheNamesShown) {
    addRow({{"CustomerName", "Acme Heating"}});
    LoadCustomerLists(p);
    Form& shipping = p.form("frmShipping");
    p.userAction([&] {
        shipping.combo("cboCustName").setListIndex(0);
        shipping.combo("cboShipTo").setText("Plant 2, typed");
    });
    addRow({{"CustomerName", "Birch Mechanical"}});
    LoadCustomerLists(p);
    EXPECT_EQ(custNames(), (Strings{"Acme Heating", "Birch Mechanical"}));
    EXPECT_EQ(shipping.combo("cboCustName").text(), "Acme Heating");
    EXPECT_EQ(shipping.combo("cboShipTo").text(), "Plant 2, typed");
    makeUnreadable();
    p.userAction([&] { LoadCustomerLists(p); });
    t.takeMessages();
    EXPECT_EQ(shipping.combo("cboCustName").text(), "Acme Heating");
    EXPECT_EQ(shipping.combo("cboShipTo").text(), "Plant 2, typed");
}

struct CustomerFields : Customers {
    Form& shipping() { return p.form("frmShipping"); }
    std::string box(const char* name) { return shipping().textBox(name).text(); }
    void choose(const char* list, const std::string& name) {
        shipping().combo(list).setText(name);
        if (std::string(list) == "cboCustName")
            FillCustomerFields(p);
        else
            FillShipToFields(p);
    }
};

TEST_F(CustomerFields, ChoosingACustomerFillsTheCustomerBoxes) {
    addRow({{"CustomerName", "Acme Heating"},
            {"Contact", "Dana Reyes"},
            {"Address1", "12 Main St."},
            {"Address2", "Suite 4"},
            {"City", "Dayton"},
            {"State", "OH"},
            {"ZipCode", "45402"},
            {"PhoneNumber", "937-555-0100"},
            {"FaxNumber", "937-555-0101"},
            {"EmailAddress", "dana@acme.example"}});
    shipping().textBox("txtCustEmail").setText("typed@example.com");
    choose("cboCustName", "Acme Heating");
    const std::pair<const char*, const char*> expected[] = {
        {"txtCustContact", "Dana Reyes"},
        {"txtCustAddress1", "12 Main St."},
        {"txtCustAddress2", "Suite 4"},
        {"txtCustCity", "Dayton"},
        {"txtCustState", "OH"},
        {"txtCustZip", "45402"},
        {"txtCustPhone", "937-555-0100"},
        {"txtCustFax", "937-555-0101"},
        {"txtCustEmail", "typed@example.com"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(box(name), text) << name;
}

TEST_F(CustomerFields, EmptyOrNullFieldsGiveASingleBlank) {
    addRow({{"CustomerName", "Birch Mechanical"}, {"Contact", ""}, {"City", "Akron"}});
    choose("cboCustName", "Birch Mechanical");
    EXPECT_EQ(box("txtCustContact"), " ");
    EXPECT_EQ(box("txtCustAddress1"), " ");
    EXPECT_EQ(box("txtCustCity"), "Akron");
}

TEST_F(CustomerFields, TheLastRowOfTheNameDecidesAndTheCaseCounts) {
    addRow({{"CustomerName", "Acme Heating"}, {"City", "Dayton"}, {"Contact", "Dana"}});
    addRow({{"CustomerName", "ACME HEATING"}, {"City", "Toledo"}});
    addRow({{"CustomerName", "Acme Heating"}, {"City", "Columbus"}});
    choose("cboCustName", "Acme Heating");
    EXPECT_EQ(box("txtCustCity"), "Columbus");
    EXPECT_EQ(box("txtCustContact"), " ");
}

TEST_F(CustomerFields, ANameNotInTheTableChangesNothing) {
    addRow({{"CustomerName", "Acme Heating"}, {"City", "Dayton"}});
    shipping().textBox("txtCustCity").setText("as typed");
    choose("cboCustName", "Acme");
    EXPECT_EQ(box("txtCustCity"), "as typed");
}

// A field that cannot be read stops the filling before any box changes: no address is half one
// customer's, half another's.
TEST_F(CustomerFields, AFieldThatCannotBeReadChangesNoBox) {
    addRow({{"CustomerName", "Acme Heating"}, {"City", "Dayton"}, {"FaxNumber", "937-555-0101"}});
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(CustomerDatabasePath(p).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE Customers DROP COLUMN FaxNumber", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    shipping().textBox("txtCustCity").setText("Akron");
    shipping().textBox("txtCustFax").setText("330-555-0150");
    p.userAction([&] { choose("cboCustName", "Acme Heating"); });
    EXPECT_EQ(box("txtCustCity"), "Akron");
    EXPECT_EQ(box("txtCustFax"), "330-555-0150");
    const Strings messages = t.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The address cannot be filled in from the customer list. ", 0), 0u) << messages[0];
}

// A row made before the customer window held its boxes to the Complete Order boxes, or by another program,
// fills each box with what the box keeps, cut between two characters, and without the control characters no
// key types; one message names each field that left something out, and what.
TEST_F(CustomerFields, AFieldTheBoxCannotTakeWholeFillsWhatFitsAndIsNamed) {
    const std::string forty(40, 'x'), accented = "\u00e9";
    std::string fortyAccented;
    for (int i = 0; i < 40; ++i)
        fortyAccented += accented;
    struct Case {
        const char* list;
        const char* field;
        std::string value;
        const char* box;
        std::string kept;
        std::string told; // what the message says of the field, "" for no message
    };
    const Case cases[] = {
        {"cboShipTo", "State", "Penn.", "txtShipToState", "Pe",
         "the State \"Penn.\" leaves out \"nn.\", as its box takes 2 characters at most"},
        {"cboShipTo", "ZipCode", "16501-1234-5", "txtShipToZipCode", "16501-1234",
         "the Zip \"16501-1234-5\" leaves out \"-5\", as its box takes 10 characters at most"},
        {"cboCustName", "State", "Penn.", "txtCustState", "Penn.", ""},
        {"cboCustName", "Contact", forty + "y", "txtCustContact", forty,
         "the Contact Name \"" + forty + "y\" leaves out \"y\", as its box takes 40 characters at most"},
        {"cboCustName", "Address2", fortyAccented + accented, "txtCustAddress2", fortyAccented,
         "the second address line \"" + fortyAccented + accented + "\" leaves out \"" + accented +
             "\", as its box takes 40 characters at most"},
        {"cboCustName", "City", "Day\x0bton", "txtCustCity", "Dayton", "the City \"Day\\x0bton\" leaves out \"\\x0b\""},
        {"cboCustName", "PhoneNumber", "\t", "txtCustPhone", " ", "the Phone Number \"\\t\" leaves out \"\\t\""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const std::string name = "Customer " + std::to_string(i);
        addRow({{"CustomerName", name}, {c.field, c.value}});
        p.userAction([&] { choose(c.list, name); });
        EXPECT_EQ(box(c.box), c.kept);
        const Strings expected = c.told.empty() ? Strings{}
                                                : Strings{"The customer list holds more for \"" + name +
                                                          "\" than the boxes keep, and each is filled with what it "
                                                          "keeps: " +
                                                          c.told + "."};
        EXPECT_EQ(t.takeMessages(), expected);
    }
}

// Every field the boxes cut is named in the one message of the fill.
TEST_F(CustomerFields, OneMessageNamesEveryFieldCut) {
    addRow({{"CustomerName", "Plant 7"}, {"State", "Ohio"}, {"ZipCode", "16501-1234-5"}, {"City", "Erie"}});
    p.userAction([&] { choose("cboShipTo", "Plant 7"); });
    EXPECT_EQ(box("txtShipToState"), "Oh");
    EXPECT_EQ(box("txtShipToZipCode"), "16501-1234");
    EXPECT_EQ(box("txtShipToCity"), "Erie");
    EXPECT_EQ(t.takeMessages(),
              Strings{"The customer list holds more for \"Plant 7\" than the boxes keep, and each is filled with what "
                      "it keeps: the State \"Ohio\" leaves out \"io\", as its box takes 2 characters at most; the Zip "
                      "\"16501-1234-5\" leaves out \"-5\", as its box takes 10 characters at most."});
}

TEST_F(CustomerFields, ChoosingAShipToFillsOnlyTheFiveAddressBoxes) {
    addRow({{"CustomerName", "Plant 7"},
            {"Contact", "Lee"},
            {"Address1", "400 Dock Rd."},
            {"City", "Erie"},
            {"State", "PA"},
            {"ZipCode", "16501"},
            {"PhoneNumber", "814-555-0199"}});
    shipping().textBox("txtCustContact").setText("kept");
    shipping().textBox("txtCustPhone").setText("kept too");
    choose("cboShipTo", "Plant 7");
    EXPECT_EQ(box("txtShipToAddress1"), "400 Dock Rd.");
    EXPECT_EQ(box("txtShipToAddress2"), " ");
    EXPECT_EQ(box("txtShipToCity"), "Erie");
    EXPECT_EQ(box("txtShipToState"), "PA");
    EXPECT_EQ(box("txtShipToZipCode"), "16501");
    EXPECT_EQ(box("txtCustContact"), "kept");
    EXPECT_EQ(box("txtCustPhone"), "kept too");
}

// A direct-fired job whose customer and ship-to come from a row longer than the boxes keep saves and opens
// again as it was made, byte for byte: the file holds only what each box keeps.
TEST_F(CustomerFields, AJobFilledFromALongerRowOpensAsSaved) {
    addRow({{"CustomerName", "Erie Works"},
            {"Contact", std::string(45, 'c')},
            {"Address1", std::string(41, 'a')},
            {"City", "Erie"},
            {"State", "Penn."},
            {"ZipCode", "16501-1234-5"}});
    t.click("frmMain", "cmdDF");
    t.press("frmConfiguration", 10);
    ASSERT_EQ(test::ShownWindow(p), "frmShipping");
    for (const auto& [tab, list] : {std::pair(2, "cboCustName"), std::pair(3, "cboShipTo")})
        p.userAction([&] {
            shipping().tabStrip("tsShipping").userSelectTab(tab);
            ASSERT_TRUE(shipping().combo(list).userChoose("Erie Works"));
        });
    EXPECT_EQ(t.takeMessages().size(), 2U);
    EXPECT_EQ(box("txtShipToState"), "Pe");
    test::SaveJob(t, "frmShipping", "ERIE");
    EXPECT_EQ(t.takeMessages(), Strings{});
    const std::filesystem::path saved = test::JobsFolder(t) / "ERIE.TLV";
    test::StartNewSelection(t, "frmShipping");
    test::OpenJob(t, test::ShownWindow(p), "ERIE.TLV");
    EXPECT_EQ(t.takeMessages(), Strings{});
    EXPECT_EQ(box("txtShipToZipCode"), "16501-1234");
    EXPECT_EQ(test::Saved(t), test::Bytes(saved));
}

} // namespace
} // namespace tolvern
