// The customer database: created empty from its schema when missing, opened as it is otherwise, and a
// file that is no database or a missing schema named in the failure.
#include "order/CustomerDatabase.h"

#include "CustomerFixture.h"

#include <fstream>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Customers;

TEST_F(Customers, AMissingDatabaseIsCreatedEmptyFromItsSchema) {
    ASSERT_FALSE(fs::exists(CustomerDatabasePath(p)));
    CustomerTable table = OpenCustomers(p);
    EXPECT_TRUE(fs::is_regular_file(CustomerDatabasePath(p)));
    EXPECT_EQ(CustomerDatabasePath(p), p.dataFolder() / "TolvernCustomers.db");
    EXPECT_EQ(table.rows->RecordCount(), 0);
    EXPECT_EQ(table.rows->columns(),
              (std::vector<std::string>{"CustomerName", "Address1", "Address2", "City", "State", "ZipCode",
                                        "PhoneNumber", "FaxNumber", "EmailAddress", "Notes", "Contact"}));
}

TEST_F(Customers, AnExistingDatabaseIsOpenedNotReplaced) {
    addRow({{"CustomerName", "Acme Heating"}, {"Notes", "since 1998"}});
    addRow({{"CustomerName", "Birch Mechanical"}});
    EXPECT_EQ(stored("CustomerName"), (std::vector<std::string>{"Acme Heating", "Birch Mechanical"}));
    EXPECT_EQ(stored("Notes"), (std::vector<std::string>{"since 1998", "<Null>"}));
}

TEST_F(Customers, FieldsKeepWhatWasTypedAsText) {
    addRow({{"CustomerName", "O'Brien \"Heat\""}, {"ZipCode", "02134"}, {"PhoneNumber", ""}});
    EXPECT_EQ(stored("CustomerName"), std::vector<std::string>{"O'Brien \"Heat\""});
    EXPECT_EQ(stored("ZipCode"), std::vector<std::string>{"02134"});
    EXPECT_EQ(stored("PhoneNumber"), std::vector<std::string>{""});
}

TEST_F(Customers, AFileThatIsNoDatabaseIsNamedInTheFailure) {
    makeUnreadable();
    try {
        OpenCustomers(p);
        FAIL() << "a text file opened as the customer database";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find(CustomerDatabasePath(p).string()), std::string::npos) << e.what();
    }
}

TEST_F(Customers, WithoutItsSchemaAMissingDatabaseCannotBeMade) {
    fs::remove(p.dataFolder() / CustomerSchemaFile);
    try {
        OpenCustomers(p);
        FAIL() << "a database made without its schema";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "The customer database \"" + CustomerDatabasePath(p).string() +
                                             "\" is missing and cannot be made: its schema \"" +
                                             (p.dataFolder() / "customers.sql").string() + "\" cannot be read.");
    }
    EXPECT_FALSE(fs::exists(CustomerDatabasePath(p)));
}

TEST_F(Customers, ATableOtherThanCustomersIsNoCustomerDatabase) {
    { auto db = Database::OpenOrCreate(CustomerDatabasePath(p), "CREATE TABLE Clients (Name TEXT);"); }
    EXPECT_THROW(OpenCustomers(p), DatabaseError);
}

} // namespace
} // namespace tolvern
