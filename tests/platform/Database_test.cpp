#include "platform/Database.h"

#include "support/MatchingRows.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <optional>

namespace tolvern {
namespace {

namespace fs = std::filesystem;

// A small price table: a lower-case model, a number kept as text (VOLT), a Null and an empty note. Each row has
// a price of its own, so a look-up of the price tells the row it found.
constexpr const char* UnitsSchema = R"(
CREATE TABLE Units (Model TEXT, CFM NUMERIC, VOLT TEXT, PRICE REAL, Note TEXT);
INSERT INTO Units VALUES ('DF-10', 4000, '460', 1200, NULL);
INSERT INTO Units VALUES ('DF-10', 5000, '460', 1300.5, 'x');
INSERT INTO Units VALUES ('df-20', 5000, '208', 1500, 'it''s');
INSERT INTO Units VALUES ('DF-30', 6000, '575', -9, '');
CREATE TABLE Empty (Model TEXT);
CREATE TABLE Customers (CustomerName TEXT CHECK (CustomerName <> 'refused'), City TEXT, ZipCode TEXT);
INSERT INTO Customers VALUES ('Acme', 'Springfield', '11111');
INSERT INTO Customers VALUES ('Birch', 'Ogden', '22222');
INSERT INTO Customers VALUES ('Cobalt', 'Provo', '33333');
)";

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() { test::MakeDatabase(file, UnitsSchema); }
    std::unique_ptr<Database> open(bool readOnly = false) { return Database::Open(file, readOnly, ";pwd=tarnish"); }
    std::vector<std::string> column(Recordset& rs, const std::string& name) {
        std::vector<std::string> texts;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            texts.push_back(rs.Field(name).toText());
        return texts;
    }

    test::TempFolder folder;
    fs::path file = folder.path() / "test.db";
};

TEST_F(DatabaseTest, FindsEveryMatchingRowInTableOrder) {
    auto db = open(true);
    auto rs = db->OpenRecordset("Units");
    struct Case {
        const char* criteria;
        std::vector<long long> rows;
    };
    const Case cases[] = {
        {"Model = 'DF-10'", {0, 1}},
        {"model = 'df-10'", {0, 1}}, // letter case counts neither in names nor in texts
        {"Model = 'DF-20'", {2}},
        {"CFM = 5000", {1, 2}},
        {"Model = 'DF-10' AND CFM = 5000", {1}},
        {"CFM >= 5000 AND PRICE > 0 AND PRICE < 1400", {1}},
        {"PRICE = 1300.5", {1}},
        {"PRICE = -9", {3}},
        {"VOLT = 460", {0, 1}},     // a number against a text field holding a number
        {"CFM = '5000'", {1, 2}},   // a quoted number against a number field
        {"VOLT > 300", {0, 1, 3}},  // compared as numbers, not as texts
        {"Model < 'DF-2'", {0, 1}}, // texts compare without regard to case
        {"Note = 'x'", {1}},
        {"Note <> 'x'", {2, 3}}, // a Null matches no comparison
        {"Note = 'it''s'", {2}},
        {"Model Like 'df-*'", {0, 1, 2, 3}},
        {"Model Like '*2?'", {2}},
        {"Model Like 'DF-#0' AND CFM > 4000", {1, 2, 3}},
        {"Model = 'DF'", {}},
        {"Model = 12", {}}, // a text that is no number never equals a number
    };
    const double prices[] = {1200, 1300.5, 1500, -9}; // by row
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        std::vector<long long> found;
        test::ForEachMatchingRow(*rs, c.criteria, [&] { found.push_back(rs->AbsolutePosition()); });
        EXPECT_EQ(found, c.rows);
        // The look-up gives the first of them, as its SQL finds it.
        const std::optional<Variant> first =
            c.rows.empty() ? std::nullopt : std::optional(Variant(prices[c.rows.front()]));
        EXPECT_EQ(db->Lookup("Units", c.criteria, "PRICE"), first);
    }
}

TEST_F(DatabaseTest, AQuoteInsideAValueNeverChangesTheSearch) {
    auto db = open();
    // The value x' OR '1'='1 written as the original wrote a quote inside a text: found as that text.
    for (const char* criteria : {"Model = 'x'' OR ''1''=''1'", "Model = ''';DROP TABLE Units;--'",
                                 "Model = 'DF-10'' AND CFM = 4000 AND Model = ''DF-10'"}) {
        SCOPED_TRACE(criteria);
        EXPECT_EQ(db->Lookup("Units", criteria, "PRICE"), std::nullopt);
    }
    EXPECT_EQ(db->Lookup("Units", "Model = " + CriteriaText("x' OR '1'='1"), "PRICE"), std::nullopt);
    EXPECT_EQ(db->Lookup("Units", "Note = " + CriteriaText("it's"), "PRICE"), Variant(1500));
    // Pasted in unescaped, the same value makes a text that is refused, not a wider search.
    EXPECT_THROW(db->Lookup("Units", "Model = 'x' OR '1'='1'", "PRICE"), DatabaseError);
    EXPECT_THROW(db->OpenRecordset("Units; DROP TABLE Units"), DatabaseError);
    EXPECT_THROW(db->OpenRecordset("Units\" WHERE 1=1 --"), DatabaseError);
    EXPECT_EQ(db->OpenRecordset("Units")->RecordCount(), 4);
}

TEST_F(DatabaseTest, AMissNeverLetsAFieldOfAnotherRowBeRead) {
    auto db = open(true);
    // A miss right after a hit of the same shape, on the statement the hit ran: nothing of the hit's row stays.
    EXPECT_EQ(db->Lookup("Units", "Model = 'DF-20'", "PRICE"), Variant(1500));
    EXPECT_EQ(db->Lookup("Units", "Model = 'none'", "PRICE"), std::nullopt);
    EXPECT_EQ(db->Lookup("Units", "Model = 'DF-20' AND CFM = 5000", "PRICE"), Variant(1500));
    EXPECT_EQ(db->Lookup("Units", "Model = 'DF-20' AND CFM = 6000", "PRICE"), std::nullopt);
    EXPECT_EQ(db->Lookup("Units", "Model = 'DF-30'", "Note"), Variant(""));
    EXPECT_EQ(db->Lookup("Units", "Model = 'none'", "Note"), std::nullopt);
    EXPECT_THROW(db->Lookup("Units", "Nope = 1", "PRICE"), DatabaseError);
    // A recordset past its last row has none whose field it could give.
    auto rs = db->OpenRecordset("Units");
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEOF());
    EXPECT_THROW(rs->Field("Model"), DatabaseError);
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("Model"), Variant("DF-10"));
}

TEST_F(DatabaseTest, FieldsComeAsNumbersTextsAndNull) {
    auto db = open(true);
    auto rs = db->OpenRecordset("units");
    EXPECT_EQ(rs->columns(), (std::vector<std::string>{"Model", "CFM", "VOLT", "PRICE", "Note"}));
    EXPECT_EQ(rs->Field("Model"), Variant("DF-10"));
    EXPECT_EQ(rs->Field("cfm"), Variant(4000));
    EXPECT_EQ(rs->Field("VOLT"), Variant("460"));
    EXPECT_TRUE(rs->Field("NOTE").isNull());
    rs->MoveLast();
    EXPECT_EQ(rs->Field("Note"), Variant(""));
    EXPECT_EQ(rs->Field("PRICE"), Variant(-9));
    EXPECT_THROW(rs->Field("Weight"), DatabaseError);
}

TEST_F(DatabaseTest, MovesStopAtBothEnds) {
    auto db = open(true);
    auto rs = db->OpenRecordset("Units");
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(column(*rs, "Model"), (std::vector<std::string>{"DF-10", "DF-10", "df-20", "DF-30"}));
    EXPECT_TRUE(rs->AtEOF());
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_THROW(rs->Field("Model"), DatabaseError);
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEOF());
    rs->MovePrevious();
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_FALSE(rs->AtEOF());
    rs->MoveNext();
    EXPECT_EQ(rs->AbsolutePosition(), 0);

    auto empty = db->OpenRecordset("Empty");
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->BOF() && empty->AtEOF());
    empty->MoveLast();
    empty->MovePrevious();
    EXPECT_TRUE(empty->BOF() && empty->AtEOF());
    EXPECT_EQ(db->Lookup("Empty", "Model = 'a'", "Model"), std::nullopt);
}

TEST_F(DatabaseTest, AReadOnlyDatabaseRefusesEveryWrite) {
    auto db = open(true);
    EXPECT_TRUE(db->readOnly());
    EXPECT_EQ(sqlite3_db_readonly(db->handle(), "main"), 1);
    auto rs = db->OpenRecordset("Customers");
    EXPECT_THROW(rs->AddNew(), DatabaseError);
    EXPECT_THROW(rs->setField("City", Variant("Elsewhere")), DatabaseError);
    EXPECT_THROW(rs->Delete(), DatabaseError);
    db.reset();
    EXPECT_EQ(column(*open()->OpenRecordset("Customers"), "City"),
              (std::vector<std::string>{"Springfield", "Ogden", "Provo"}));
}

TEST_F(DatabaseTest, MissingFilesAndTablesAreNamed) {
    const fs::path missing = folder.path() / "Missing.db";
    try {
        Database::Open(missing, true);
        FAIL() << "opened a missing file";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing.db"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(missing));

    std::ofstream(folder.path() / "notes.db") << "not a database, just some text that is long enough to look\n";
    EXPECT_THROW(Database::Open(folder.path() / "notes.db", true), DatabaseError);

    auto db = open(true);
    try {
        db->OpenRecordset("DFOptions");
        FAIL() << "opened a missing table";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("DFOptions"), std::string::npos) << e.what();
    }
}

TEST_F(DatabaseTest, EditsReachTheFile) {
    {
        auto db = open();
        auto rs = db->OpenRecordset("Customers");
        rs->AddNew();
        EXPECT_TRUE(rs->Field("City").isNull());
        rs->setField("CustomerName", Variant("Dune"));
        rs->setField("ZipCode", Variant(43001)); // a number into a text field is stored as its text
        EXPECT_EQ(rs->Field("CustomerName"), Variant("Dune"));
        rs->Update();
        EXPECT_EQ(rs->RecordCount(), 4);
        EXPECT_EQ(rs->AbsolutePosition(), 3);

        rs->MoveFirst();
        rs->setField("City", Variant("Shelbyville"));
        EXPECT_EQ(rs->Field("City"), Variant("Shelbyville"));
        rs->CancelUpdate();
        EXPECT_EQ(rs->Field("City"), Variant("Springfield"));
        rs->setField("city", Variant("Capital City"));
        rs->Update();

        rs->setField("ZipCode", Variant()); // an Empty value clears the field
        rs->MoveNext();                     // a move stores the pending change
        rs->Delete();                       // Birch goes; Cobalt becomes current
        EXPECT_EQ(rs->Field("CustomerName"), Variant("Cobalt"));
        rs->MoveLast();
        rs->Delete();
        EXPECT_TRUE(rs->AtEOF());
        rs->AddNew();
        rs->MoveFirst(); // a new row left untouched is not written
        EXPECT_EQ(rs->RecordCount(), 2);
    }
    auto rs = open(true)->OpenRecordset("Customers");
    EXPECT_EQ(column(*rs, "CustomerName"), (std::vector<std::string>{"Acme", "Cobalt"}));
    EXPECT_EQ(column(*rs, "City"), (std::vector<std::string>{"Capital City", "Provo"}));
    rs->MoveFirst();
    EXPECT_TRUE(rs->Field("ZipCode").isNull());
}

TEST_F(DatabaseTest, AFailedWriteChangesNothing) {
    auto db = open();
    auto rs = db->OpenRecordset("Customers");
    rs->AddNew();
    rs->setField("CustomerName", Variant("refused"));
    EXPECT_THROW(rs->Update(), DatabaseError);
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->CancelUpdate();
    EXPECT_EQ(db->OpenRecordset("Customers")->RecordCount(), 3);
    EXPECT_NE(sqlite3_get_autocommit(db->handle()), 0) << "a transaction was left open";
}

TEST_F(DatabaseTest, RequeryShowsWhatOthersWrote) {
    auto db = open();
    auto reader = db->OpenRecordset("Customers");
    auto writer = db->OpenRecordset("Customers");
    writer->AddNew();
    writer->setField("CustomerName", Variant("Dune"));
    writer->Update();
    EXPECT_EQ(reader->RecordCount(), 3);
    reader->Requery();
    EXPECT_EQ(reader->RecordCount(), 4);
    EXPECT_EQ(reader->AbsolutePosition(), 0);

    db->Close();
    EXPECT_THROW(writer->AddNew(), DatabaseError);
    EXPECT_THROW(db->OpenRecordset("Customers"), DatabaseError);
}

} // namespace
} // namespace tolvern
