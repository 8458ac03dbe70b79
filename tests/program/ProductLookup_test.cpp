// The product look-ups on a small price book: what a miss, a marker, a text where a number belongs and a
// quote in a value give, and that the SQL finds the row a search of the recordset row by row finds.
#include "program/ProductLookup.h"

#include "platform/Database.h"
#include "support/MatchingRows.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// Rows in this order: their rowids are 1, 2, 3, ... A column without a type keeps numbers and texts apart.
const char* const PriceBook = R"(
CREATE TABLE Prices (Model TEXT, CFM NUMERIC, Voltage TEXT, Price NUMERIC, Weight NUMERIC, Fits TEXT, Code);
INSERT INTO Prices VALUES
    ('Lumo-20', 12000, '460', 5000, 1200, 'Y', 5),
    ('Lumo-20', 14000, '460', -9, 0, '12', '5'),
    ('O''Brien-1', 5000, '230', 1234, 80.5, NULL, 'abc'),
    ('Lumo-30', '1,200', '  575 ', 'call', 'heavy', 'x', NULL),
    ('Lumo-40', 20000, '460', 0, NULL, ' 7 ', 'Abd');
CREATE INDEX PricesModel ON Prices (Model COLLATE NOCASE);
CREATE INDEX PricesCFM ON Prices (CFM);
)";

struct Lookup : ::testing::Test {
    test::TestProgram t{false};
    Program& p = t.p();

    Lookup() {
        const fs::path file = p.dataFolder() / "Tolvern.db";
        fs::remove(file);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const int rc = sqlite3_exec(db, PriceBook, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        EXPECT_EQ(rc, SQLITE_OK);
        p.CanMult = 1.25;
    }
    // The first row a search of the recordset row by row finds, by its Model and CFM; "" for a miss.
    std::string foundByRecordset(const std::string& criteria) {
        auto rs = p.ProductDatabase().OpenRecordset("Prices");
        std::vector<std::string> found;
        test::ForEachMatchingRow(
            *rs, criteria, [&] { found.push_back(rs->Field("Model").toText() + " " + rs->Field("CFM").toText()); });
        return found.empty() ? "" : found.front();
    }
    std::string foundByLookup(const std::string& criteria) {
        const auto model = LookupField(p, "Prices", criteria, "Model");
        return model ? model->toText() + " " + LookupField(p, "Prices", criteria, "CFM")->toText() : "";
    }
};

TEST_F(Lookup, FindsTheRowARowByRowSearchFinds) {
    const struct {
        const char* criteria;
        const char* row; // Model and CFM of the row found; "" for none
    } cases[] = {
        {"Model = 'Lumo-20'", "Lumo-20 12000"},
        {"model = 'LUMO-20' AND cfm = 14000", "Lumo-20 14000"},
        {"[Model] = 'lumo-20' AND CFM > 12000.5", "Lumo-20 14000"},
        {"Model = 'Nope'", ""},
        {"Model = 'O''Brien-1'", "O'Brien-1 5000"},
        // A quote typed into a box stays inside its value.
        {"Model = 'x'' OR ''1''=''1'", ""},
        // A number compares as a number with a text field that holds one; a text with a text.
        {"Voltage = 575", "Lumo-30 1,200"},
        {"Voltage = 460 AND CFM >= 14000", "Lumo-20 14000"},
        {"Voltage = '460.0'", ""},
        {"Voltage = 460.0", "Lumo-20 12000"},
        // A text in a numeric column, a quoted number for a number.
        {"CFM = 1200", "Lumo-30 1,200"},
        {"CFM = '12000'", "Lumo-20 12000"},
        {"CFM = '1,200'", "Lumo-30 1,200"},
        {"CFM < 3000", "Lumo-30 1,200"},
        {"CFM > 'zzz'", ""},
        {"CFM <> 12000", "Lumo-20 14000"},
        {"Model > 'm'", "O'Brien-1 5000"},
        {"Model <= 'LUMO-20'", "Lumo-20 12000"},
        {"Model <> 'lumo-20'", "O'Brien-1 5000"},
        {"Model Like 'lumo-3*'", "Lumo-30 1,200"},
        {"Model Like 'Lumo-#0' AND CFM > 15000", "Lumo-40 20000"},
        // A column without a type: a number and a text that reads as one are equal, texts without case.
        {"Code = '5'", "Lumo-20 12000"},
        {"Code = 5.0 AND CFM > 12000", "Lumo-20 14000"},
        {"Code = 'ABC'", "O'Brien-1 5000"},
        {"Code < 'abd'", "Lumo-20 14000"},
        {"Code > 5", ""},
        {"Fits = 7", "Lumo-40 20000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        EXPECT_EQ(foundByRecordset(c.criteria), c.row);
        // The same look-up twice: the second runs on the statement prepared by the first.
        EXPECT_EQ(foundByLookup(c.criteria), c.row);
        EXPECT_EQ(foundByLookup(c.criteria), c.row);
    }
}

TEST_F(Lookup, AppliesTheRulesOnMissesMarkersAndTexts) {
    const struct {
        const char* criteria;
        double price;  // LookupPrice of Price, CanMult 1.25
        double weight; // LookupWeight of Weight
        std::optional<double> fits;
    } cases[] = {
        {"Model = 'Lumo-20'", 4000, 1200, std::nullopt},
        {"Model = 'O''Brien-1'", 987, 80.5, std::nullopt}, // 987.2; Fits is Null
        {"CFM = 14000", -9, 0, 12},                        // the consult-factory marker is never divided
        {"Model = 'Lumo-40'", 0, 0, 7},                    // no charge; a Null weight
        {"Model = 'Lumo-30'", -9, 0, std::nullopt},        // texts where numbers belong
        {"Model = 'Nope'", -9, 0, std::nullopt},           // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        EXPECT_EQ(LookupPrice(p, "Prices", c.criteria, "Price"), c.price);
        EXPECT_EQ(LookupWeight(p, "Prices", c.criteria, "Weight"), c.weight);
        EXPECT_EQ(LookupNumber(p, "Prices", c.criteria, "Fits"), c.fits);
    }
    EXPECT_TRUE(LookupField(p, "Prices", "Model = 'O''Brien-1'", "Fits")->isNull());
    EXPECT_FALSE(LookupField(p, "Prices", "Model = 'Nope'", "Fits").has_value());

    p.CanMult = 2;
    EXPECT_EQ(DividedPrice(p, 25), 12); // halves to the even neighbour
    EXPECT_EQ(DividedPrice(p, 27), 14);
    EXPECT_EQ(DividedPrice(p, -9), -9);
    EXPECT_EQ(DividedPrice(p, 0), 0);
}

// The look-ups of one action share one read of the book; once the action ends, another program can write it.
TEST_F(Lookup, AnotherProgramCanWriteTheBookBetweenActions) {
    double before = 0, after = 0;
    p.userAction([&] { before = LookupWeight(p, "Prices", "Model = 'Lumo-20'", "Weight"); });
    sqlite3* db = nullptr;
    sqlite3_open((p.dataFolder() / "Tolvern.db").c_str(), &db);
    const int rc = sqlite3_exec(db, "UPDATE Prices SET Weight = 1300 WHERE rowid = 1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rc, SQLITE_OK);
    p.userAction([&] { after = LookupWeight(p, "Prices", "Model = 'Lumo-20'", "Weight"); });
    EXPECT_EQ(before, 1200);
    EXPECT_EQ(after, 1300);
    EXPECT_TRUE(t.messages.shown.empty());
}

// A criteria text is read once and kept; past the most the look-ups keep they start afresh, and every text
// still finds its own row, never the values of the look-up before it.
TEST_F(Lookup, KeepsFindingEachRowPastTheCriteriaItKeeps) {
    EXPECT_EQ(foundByLookup("Model = 'Lumo-20' AND CFM = 14000"), "Lumo-20 14000");
    for (int i = 0; i < 9000; ++i)
        ASSERT_FALSE(LookupField(p, "Prices", "Model = 'Nope-" + std::to_string(i) + "'", "Price").has_value()) << i;
    EXPECT_EQ(foundByLookup("Model = 'Lumo-20' AND CFM = 14000"), "Lumo-20 14000");
    EXPECT_EQ(foundByLookup("Model = 'lumo-40'"), "Lumo-40 20000");
    EXPECT_EQ(LookupPrice(p, "Prices", "Model = 'Lumo-20' AND CFM = 12000", "Price"), 4000);
    EXPECT_EQ(LookupPrice(p, "Prices", "Model = 'Lumo-20' AND CFM = 14000", "Price"), -9);
}

TEST_F(Lookup, NamesWhatItCannotFind) {
    try {
        LookupField(p, "NoSuchTable", "Model = 'x'", "Price");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.cause, DatabaseFailure::NoTable);
    }
    EXPECT_THROW(LookupField(p, "Prices", "Model = 'x'", "NoSuchField"), DatabaseError);
    EXPECT_THROW(LookupField(p, "Prices", "NoSuchField = 'x'", "Price"), DatabaseError);
    // Criteria that are not terms joined by AND never reach a query.
    EXPECT_THROW(LookupField(p, "Prices", "Model = 'x' OR 1 = 1", "Price"), DatabaseError);
    EXPECT_THROW(LookupField(p, "Prices\"; DROP TABLE Prices; --", "Model = 'x'", "Price"), DatabaseError);
    EXPECT_TRUE(LookupField(p, "prices", "Model = 'Lumo-20'", "price").has_value());
}

} // namespace
} // namespace tolvern
