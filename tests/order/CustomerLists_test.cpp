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
    // Complete Order, reached from a new direct-fired job by the toolbar.
    void reachCompleteOrder() {
        t.click("frmMain", "cmdDF");
        t.press("frmConfiguration", 10);
        ASSERT_EQ(test::ShownWindow(p), "frmShipping");
    }
    // The user picks `name` in a name list, on the tab that shows it.
    void pick(const char* list, const std::string& name) {
        p.userAction([&] {
            shipping().tabStrip("tsShipping").userSelectTab(std::string(list) == "cboCustName" ? 2 : 3);
            ASSERT_TRUE(shipping().combo(list).userChoose(name));
        });
    }
    // The job saved from Complete Order as `job`, without a word, and opened on a new selection without one.
    std::filesystem::path saveAndOpen(const std::string& job) {
        test::SaveJob(t, "frmShipping", job);
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
        test::StartNewSelection(t, "frmShipping");
        test::OpenJob(t, test::ShownWindow(p), job + ".TLV");
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
        return test::JobsFolder(t) / (job + ".TLV");
    }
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
    reachCompleteOrder();
    for (const char* list : {"cboCustName", "cboShipTo"})
        pick(list, "Erie Works");
    EXPECT_EQ(t.takeMessages().size(), 2U);
    EXPECT_EQ(box("txtShipToState"), "Pe");
    const std::filesystem::path saved = saveAndOpen("ERIE");
    EXPECT_EQ(box("txtShipToZipCode"), "16501-1234");
    EXPECT_EQ(test::Saved(t), test::Bytes(saved));
}

// A record another program stored, with control characters in it, in Windows-1252 bytes, or with characters a
// selection file cannot hold: the lists offer each name as their boxes keep it typed, and a pick fills each box
// as typing would have, one message naming what was left out and what no selection file can hold.
TEST_F(CustomerFields, ARecordAnotherProgramStoredIsOfferedAndFilledAsTheBoxesKeepIt) {
    const auto leftOut = [](const std::string& listed, const std::string& parts) {
        return "The customer list holds more for \"" + listed +
               "\" than the boxes keep, and each is filled with what it keeps: " + parts + ".";
    };
    const auto unwritable = [](const std::string& listed, const std::string& parts) {
        return "A selection file cannot hold every character the customer list fills in for \"" + listed +
               "\", and the job cannot be saved until they are changed: " + parts + ".";
    };
    const std::string x39(39, 'x');
    struct Case {
        const char* list;
        std::string name;   // as stored
        std::string listed; // as the lists offer it
        const char* field;
        std::string value; // as stored
        const char* box;
        std::string kept;
        std::string told; // the fill's message, "" for none
    };
    const Case cases[] = {
        {"cboCustName", "Acme\tHeating", "AcmeHeating", "City", "Dayton", "txtCustCity", "Dayton",
         leftOut("AcmeHeating", "the Customer Name \"Acme\\tHeating\" leaves out \"\\t\"")},
        {"cboShipTo", "Erie\r\nWorks", "ErieWorks", "City", "Erie", "txtShipToCity", "Erie",
         leftOut("ErieWorks", "the Customer Name \"Erie\\r\\nWorks\" leaves out \"\\r\\n\"")},
        {"cboCustName", "Caf\xE9 Nord", "Caf\u00e9 Nord", "City", "M\xFCnster", "txtCustCity", "M\u00fcnster", ""},
        {"cboCustName", "Lodz Supply", "Lodz Supply", "City", "\u0141\u00f3d\u017a", "txtCustCity",
         "\u0141\u00f3d\u017a", unwritable("Lodz Supply", "the City \"\u0141\u00f3d\u017a\" holds U+0141 and U+017A")},
        {"cboCustName", "Room Air", "Room Air", "Contact", "Room\u200B12", "txtCustContact", "Room\u200B12",
         unwritable("Room Air", "the Contact Name \"Room<U+200B>12\" holds U+200B")},
        {"cboCustName", "Smile Co", "Smile Co", "Contact", "Ann \U0001F600", "txtCustContact", "Ann \U0001F600",
         unwritable("Smile Co", "the Contact Name \"Ann \U0001F600\" holds U+1F600")},
        {"cboCustName", "Accent Co", "Accent Co", "Contact", x39 + "e\u0301", "txtCustContact", x39,
         leftOut("Accent Co", "the Contact Name \"" + x39 +
                                  "e\u0301\" leaves out \"e\u0301\", as its box takes 40 "
                                  "characters at most")},
        // A field of its box's length with a letter of two bytes and a control character, and one and two over.
        {"cboShipTo", "Zip 10", "Zip 10", "ZipCode", "Z\u00fcrich\t123", "txtShipToZipCode", "Z\u00fcrich123",
         leftOut("Zip 10", "the Zip \"Z\u00fcrich\\t123\" leaves out \"\\t\"")},
        {"cboShipTo", "Zip 11", "Zip 11", "ZipCode", "Z\u00fcrich\t1234", "txtShipToZipCode", "Z\u00fcrich1234",
         leftOut("Zip 11", "the Zip \"Z\u00fcrich\\t1234\" leaves out \"\\t\"")},
        {"cboShipTo", "Zip 12", "Zip 12", "ZipCode", "Z\u00fcrich\t12345", "txtShipToZipCode", "Z\u00fcrich1234",
         leftOut("Zip 12",
                 "the Zip \"Z\u00fcrich\\t12345\" leaves out \"\\t5\", as its box takes 10 characters at most")},
        {"cboCustName", "Mixed\tCo", "MixedCo", "City", "\u0141owicz", "txtCustCity", "\u0141owicz",
         leftOut("MixedCo", "the Customer Name \"Mixed\\tCo\" leaves out \"\\t\"") + " " +
             unwritable("MixedCo", "the City \"\u0141owicz\" holds U+0141")},
    };
    for (const Case& c : cases)
        addRow({{"CustomerName", c.name}, {c.field, c.value}});
    reachCompleteOrder();
    for (const char* list : {"cboCustName", "cboShipTo"})
        for (const std::string& entry : shipping().combo(list).list())
            EXPECT_EQ(TypedOnOneLine(entry), entry) << list;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        pick(c.list, c.listed);
        EXPECT_EQ(shipping().combo(c.list).text(), c.listed);
        EXPECT_EQ(box(c.box), c.kept);
        EXPECT_EQ(t.takeMessages(), c.told.empty() ? Strings{} : Strings{c.told});
    }
    // The name shown stays when the lists are refilled: it is one they offer.
    pick("cboCustName", "AcmeHeating");
    t.takeMessages();
    p.userAction([&] { LoadCustomerLists(p); });
    const ComboBox& names = shipping().combo("cboCustName");
    EXPECT_EQ(names.text(), "AcmeHeating");
    ASSERT_GE(names.listIndex(), 0);
    EXPECT_EQ(names.listItem(names.listIndex()), "AcmeHeating");
}

// A job filled from a record another program stored with a tab, a line feed and Windows-1252 bytes saves without
// a word and opens again as saved, byte for byte: each box holds what it keeps, in the file's own encoding.
TEST_F(CustomerFields, AJobFilledFromARecordAnotherProgramStoredOpensAsSaved) {
    {
        ASSERT_EQ(OpenCustomers(p).rows->RecordCount(), 0); // made from its schema
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(CustomerDatabasePath(p).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO Customers (CustomerName, Address1, City, State, ZipCode) VALUES "
                               "(CAST(X'436166E9094E6F7264' AS TEXT), '12 Quai' || char(10) || 'Sud', "
                               "X'4DFC6E73746572', 'NW', '48143')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    reachCompleteOrder();
    for (const char* list : {"cboCustName", "cboShipTo"})
        pick(list, "Caf\u00e9Nord");
    EXPECT_EQ(t.takeMessages().size(), 2U);
    EXPECT_EQ(box("txtCustAddress1"), "12 QuaiSud");
    EXPECT_EQ(box("txtShipToCity"), "M\u00fcnster");
    const std::filesystem::path saved = saveAndOpen("CAFE");
    EXPECT_NE(test::Bytes(saved).find("\"Caf\xE9Nord\""), std::string::npos);
    EXPECT_EQ(shipping().combo("cboCustName").text(), "Caf\u00e9Nord");
    EXPECT_EQ(test::Saved(t), test::Bytes(saved));
}

} // namespace
} // namespace tolvern
