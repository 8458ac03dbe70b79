// Product look-ups as a priced grid makes them: 1,000 keyed look-ups on a price table of 5,000 rows, on
// the one product database of the run. Target: under 5 ms for the 1,000, and within 1.5 times the same
// look-ups made as one prepared SQLite statement with its values bound (RawIndexedLookups).
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "program/Program.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

constexpr int Rows = 5000;
constexpr int Lookups = 1000;

std::string ModelName(int i) {
    return "Lumo-" + std::to_string(i);
}

// A program folder whose product database holds one price table, keyed by model and airflow.
fs::path MakeProgramFolder() {
    const fs::path folder = fs::temp_directory_path() / ("tolvern-lookup-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "data");
    const fs::path file = folder / "data" / "Tolvern.db";
    fs::remove(file);
    std::string sql = "BEGIN; CREATE TABLE BasePrices (Model TEXT, CFM NUMERIC, Price NUMERIC, Weight NUMERIC);"
                      "INSERT INTO BasePrices VALUES ";
    for (int i = 0; i < Rows; ++i)
        sql += (i ? ", ('" : "('") + ModelName(i / 2) + "', " + std::to_string(10000 + 2000 * (i % 2)) + ", " +
               std::to_string(5000 + i) + ", " + std::to_string(800 + i % 300) + ")";
    sql += "; CREATE INDEX BasePricesModel ON BasePrices (Model COLLATE NOCASE); COMMIT;";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return folder;
}

void ThousandKeyedLookups(benchmark::State& state) {
    const fs::path folder = MakeProgramFolder();
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder, messages, desktop);
    p.CanMult = 1;
    std::vector<std::string> criteria;
    for (int i = 0; i < Lookups; ++i)
        criteria.push_back("Model = " + CriteriaText(ModelName((i * 7) % (Rows / 2))) + " AND CFM = 12000");
    for (auto _ : state) {
        double sum = 0;
        // One user action, as a priced grid is.
        p.userAction([&] {
            for (const std::string& c : criteria)
                sum += LookupPrice(p, "BasePrices", c, "Price");
        });
        if (sum <= 0) {
            state.SkipWithError("a look-up found no price");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    fs::remove_all(folder);
}
BENCHMARK(ThousandKeyedLookups)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor the look-ups are held to: the same table and keys, one prepared statement that the index on
// the model serves, values bound, in one read as the look-ups of one user action share one.
void RawIndexedLookups(benchmark::State& state) {
    const fs::path folder = MakeProgramFolder();
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / "data" / "Tolvern.db").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT Price FROM BasePrices WHERE Model = ?1 COLLATE NOCASE AND CFM = ?2", -1, &select,
                       nullptr);
    std::vector<std::string> models;
    for (int i = 0; i < Lookups; ++i)
        models.push_back(ModelName((i * 7) % (Rows / 2)));
    for (auto _ : state) {
        double sum = 0;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string& model : models) {
            sqlite3_bind_text(select, 1, model.data(), static_cast<int>(model.size()), SQLITE_STATIC);
            sqlite3_bind_int(select, 2, 12000);
            if (sqlite3_step(select) == SQLITE_ROW) sum += sqlite3_column_double(select, 0);
            sqlite3_reset(select);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (sum <= 0) {
            state.SkipWithError("a look-up found no price");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    fs::remove_all(folder);
}
BENCHMARK(RawIndexedLookups)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace tolvern
