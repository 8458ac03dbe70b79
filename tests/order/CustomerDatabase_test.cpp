// The customer database: created empty from its schema when missing or when it holds no table, made
// whole beside its place and renamed into it, opened as it is otherwise, and a file that is no database or
// a missing schema named in the failure.
#include "order/CustomerDatabase.h"

#include "CustomerFixture.h"
#include "app/Tolvern.h"
#include "shell/frmSplash.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A schema file that is gone, or that holds nothing, makes no database: a database of no table would hold
// no customer.
TEST(CustomerDatabase, WithoutItsSchemaAMissingDatabaseCannotBeMade) {
    const struct {
        const char* name;
        void (*leave)(const fs::path& schema);
        const char* why;
    } schemas[] = {
        {"no schema file", [](const fs::path& schema) { fs::remove(schema); }, "\" cannot be read."},
        {"an empty schema file", [](const fs::path& schema) { test::WriteBytes(schema, ""); }, "\" is empty."},
    };
    for (const auto& schema : schemas) {
        SCOPED_TRACE(schema.name);
        test::TestProgram t;
        const Program& p = t.p();
        schema.leave(p.dataFolder() / CustomerSchemaFile);
        try {
            OpenCustomers(p);
            ADD_FAILURE() << "a database made without its schema";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(std::string(e.what()), "The customer database \"" + CustomerDatabasePath(p).string() +
                                                 "\" is missing and cannot be made: its schema \"" +
                                                 (p.dataFolder() / "customers.sql").string() + schema.why);
        }
        EXPECT_FALSE(fs::exists(CustomerDatabasePath(p)));
    }
}

// What a making of the database in its own place leaves when it is cut short: the file as far as it got
// and the journal of the unfinished schema, which the next opening rolls back to no table at all. Made in
// a child ended by a file-size limit at its second page, as a start under `ulimit -f 4` was.
void MakeInPlaceCutShort(const fs::path& file, const std::string& schema) {
    const ::pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            test::MakeDatabase(file, schema);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the making was not cut short";
    ASSERT_TRUE(fs::exists(file));
}

// A database that holds no table at all holds no customer: it is the trace of a making an earlier start did
// not finish, and is made again, so the customer lists work from then on without anyone deleting it.
TEST_F(Customers, ADatabaseThatHoldsNoTableIsMadeAgain) {
    const std::string schema = test::Bytes(p.dataFolder() / CustomerSchemaFile);
    const struct {
        const char* name;
        std::function<void(const fs::path&)> leave;
    } traces[] = {
        {"a file of no bytes", [](const fs::path& file) { test::WriteBytes(file, ""); }},
        {"a database with no table",
         [](const fs::path& file) { test::MakeDatabase(file, "PRAGMA user_version = 7;"); }},
        {"a making cut short", [&](const fs::path& file) { MakeInPlaceCutShort(file, schema); }},
    };
    for (const auto& trace : traces) {
        SCOPED_TRACE(trace.name);
        fs::remove(CustomerDatabasePath(p));
        trace.leave(CustomerDatabasePath(p));
        addRow({{"CustomerName", "Acme Heating"}});
        EXPECT_EQ(stored("CustomerName"), std::vector<std::string>{"Acme Heating"});
        EXPECT_EQ(test::NamesIn(p.dataFolder()).count("TolvernCustomers.db-journal"), 0u);
    }
}

// Made as a save is made: a making that fails (here the disk takes no more than 64 bytes of a file) leaves
// no database and no part of one behind, and says why; the next opening makes it whole.
TEST_F(Customers, AMakingThatFailsLeavesNothingAndSaysWhy) {
    const std::set<std::string> before = test::NamesIn(p.dataFolder());
    try {
        test::FullDisk full;
        OpenCustomers(p);
        FAIL() << "a database was made on a full disk";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "The customer database \"" + CustomerDatabasePath(p).string() +
                                             "\" is missing and cannot be made: the new file could not be "
                                             "written (File too large).");
    }
    EXPECT_EQ(test::NamesIn(p.dataFolder()), before);
    EXPECT_EQ(OpenCustomers(p).rows->RecordCount(), 0);
}

// The program made again over the test's folder and started, as the next start of the executable is; the
// conditions accepted.
Program& StartAgain(test::TestProgram& t) {
    t.program = std::make_unique<Program>(t.folder.path(), t.messages, t.desktop);
    RegisterTolvern(t.p());
    StartProgram(t.p());
    t.click("frmSplash", "cmdStart");
    return t.p();
}

std::string Lines(const std::vector<std::string>& messages) {
    std::string lines;
    for (const std::string& m : messages)
        lines += m + "\n";
    return lines;
}

// A start under a file-size limit of a few blocks says that the customer lists are empty and why, and goes
// on to the main menu; the next start, without the limit, makes the database and the lists work.
TEST(CustomerDatabaseStart, UnderAFileSizeLimitSaysSoAndTheNextStartMakesTheDatabase) {
    test::TestProgram t;
    const fs::path file = CustomerDatabasePath(t.p());
    const std::string seen = test::WhatAChildThrows([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const Program& p = StartAgain(t);
        throw std::runtime_error(Lines(t.takeMessages()) + "ScreenNo " + std::to_string(p.ScreenNo));
    });
    EXPECT_EQ(seen, "The customer lists are empty: the customer database cannot be read. The customer database \"" +
                        file.string() +
                        "\" is missing and cannot be made: the new file could not be written (File too large).\n"
                        "ScreenNo 0");
    EXPECT_FALSE(fs::exists(file));

    Program& p = StartAgain(t);
    EXPECT_EQ(Lines(t.takeMessages()), "");
    {
        CustomerTable table = OpenCustomers(p);
        table.rows->AddNew();
        table.rows->setField("CustomerName", Variant("Acme Heating"));
        table.rows->Update();
    }
    t.item("frmMain", "lblMenuData");
    EXPECT_EQ(p.form("frmShipping").combo("cboCustName").list(), std::vector<std::string>{"Acme Heating"});
    EXPECT_EQ(p.form("frmShipping").combo("cboShipTo").list(), std::vector<std::string>{"Acme Heating"});
    EXPECT_EQ(Lines(t.takeMessages()), "");
}

// A write past a file-size limit outside any save (a customer stored in the database's own file) fails with
// a message, and the program goes on: the limit's signal, which would end it, is ignored from the start.
TEST(CustomerDatabaseStart, AWritePastAFileSizeLimitGivesAMessageNotTheEndOfTheProgram) {
    test::TestProgram t;
    OpenCustomers(t.p());
    const fs::path file = CustomerDatabasePath(t.p());
    const std::string seen = test::WhatAChildThrows([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        Program& p = StartAgain(t);
        t.takeMessages();
        const auto size = static_cast<rlim_t>(fs::file_size(file));
        const rlimit small{size, size};
        ::setrlimit(RLIMIT_FSIZE, &small);
        t.item("frmMain", "lblMenuData");
        t.click("frmCustomers", "cmdAdd");
        p.userAction([&] { p.form("frmCustomers").textBox("txtFields", 0).userPaste(std::string(5000, 'x')); });
        t.click("frmCustomers", "cmdUpdate");
        throw std::runtime_error(Lines(t.takeMessages()) + (p.ended() ? "ended" : "going on"));
    });
    EXPECT_TRUE(seen.ends_with("going on")) << seen;
    EXPECT_NE(seen.find(file.string()), std::string::npos) << seen;
}

TEST_F(Customers, ATableOtherThanCustomersIsNoCustomerDatabase) {
    test::MakeDatabase(CustomerDatabasePath(p), "CREATE TABLE Clients (Name TEXT);");
    EXPECT_THROW(OpenCustomers(p), DatabaseError);
}

} // namespace
} // namespace tolvern
