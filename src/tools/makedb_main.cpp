// tolvern-makedb OUT.db IN1.sql IN2.sql ...: builds the product database from its SQL text, the files in
// the order given, in one transaction. Any SQL error names the file and line, leaves no database behind
// and ends with a non-zero exit.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BuildError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw BuildError(std::string(sql) + ": " + sqlite3_errmsg(db));
}

// Runs the statements of one file one by one, so that a failure can name the line it starts on.
void RunFile(sqlite3* db, const fs::path& file) {
    const std::string text = ReadFile(file);
    const char* at = text.c_str();
    const char* end = at + text.size();
    while (at < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, at, static_cast<int>(end - at), &stmt, &tail);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        const std::string why = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            // The statement starts at its first non-blank character.
            while (at < end && std::isspace(static_cast<unsigned char>(*at)))
                ++at;
            const long line = 1 + std::count(text.c_str(), at, '\n');
            throw BuildError(file.string() + ":" + std::to_string(line) + ": " + why);
        }
        if (tail == at) break;
        at = tail;
    }
}

void Build(const fs::path& out, int count, char** inputs) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(out.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw BuildError(out.string() + ": " + why);
    }
    try {
        Exec(db, "BEGIN");
        for (int i = 0; i < count; ++i)
            RunFile(db, inputs[i]);
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) throw BuildError(out.string() + ": cannot be closed");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tolvern-makedb OUT.db IN1.sql [IN2.sql ...]\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Built beside the target and renamed over it, so a failed build never leaves a half-made database.
    const fs::path building = out.string() + ".building";
    std::error_code ec;
    fs::remove(building, ec);
    try {
        Build(building, argc - 2, argv + 2);
        fs::rename(building, out);
    } catch (const std::exception& e) {
        fs::remove(building, ec);
        std::cerr << "tolvern-makedb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
