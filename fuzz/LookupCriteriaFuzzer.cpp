// Fuzzes the criteria texts of the product look-ups: any text is either refused with a DatabaseError or
// read into terms that read back the same when written again, and no text reaches past the one table and
// field it names or changes the database.
#include "platform/Database.h"
#include "support/TestProgram.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tolvern;

namespace {

constexpr const char* Schema = R"(
CREATE TABLE items (Model TEXT, CFM INTEGER, Price REAL);
CREATE INDEX items_model ON items (Model, CFM);
INSERT INTO items VALUES ('Lumo-20', 12000, 1500), ('O''Brien', 5, 2.5), ('x', NULL, NULL);
CREATE TABLE secrets (Model TEXT, Price REAL);
INSERT INTO secrets VALUES ('Lumo-20', 999999);
)";

Database& Shared() {
    static test::TempFolder* folder = new test::TempFolder;
    static std::unique_ptr<Database> db = [] {
        test::MakeDatabase(folder->path() / "book.db", Schema);
        return Database::Open(folder->path() / "book.db", false);
    }();
    return *db;
}

// A term as the program writes one; the column in brackets, which hold any name but a "]".
std::string Written(const CriteriaTerm& term) {
    std::string value = term.value.isText() ? CriteriaText(term.value.toText()) : term.value.toText();
    return "[" + term.column + "] " + term.op + " " + value;
}

long long Count(Database& db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr);
    sqlite3_step(st);
    const long long n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

[[noreturn]] void Fail(const char* why, const std::string& criteria) {
    std::fprintf(stderr, "%s: [%s]\n", why, criteria.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Database& db = Shared();
    const std::string criteria(reinterpret_cast<const char*>(data), size);
    std::vector<CriteriaTerm> terms;
    try {
        terms = ParseCriteria(criteria);
    } catch (const DatabaseError&) {
        return 0;
    }
    std::string again;
    for (const CriteriaTerm& term : terms)
        again += (again.empty() ? "" : " AND ") + Written(term);
    try {
        const auto reread = ParseCriteria(again);
        if (reread.size() != terms.size()) Fail("Written terms read back as another number of terms", criteria);
        for (std::size_t i = 0; i < terms.size(); ++i)
            if (Written(reread[i]) != Written(terms[i])) Fail("A written term reads back otherwise", criteria);
    } catch (const DatabaseError&) {
        Fail("Written terms cannot be read back", criteria);
    }
    try {
        const auto price = db.Lookup("items", criteria, "Price");
        if (price && !price->isNull() && price->toDouble() == 999999) Fail("A look-up read another table", criteria);
    } catch (const DatabaseError&) {
    }
    if (Count(db, "SELECT count(*) FROM items") != 3 || Count(db, "SELECT count(*) FROM secrets") != 1 ||
        Count(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'") != 2)
        Fail("A look-up changed the database", criteria);
    return 0;
}
