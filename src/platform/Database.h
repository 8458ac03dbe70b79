// The stand-in for the original's desktop database engine, on SQLite: open a database file, look up a row's
// field by a criteria text, open a table as a recordset, read and write fields as Variants.
#pragma once

#include "platform/Criteria.h"
#include "platform/Variant.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace tolvern {

// Why a database failed, so a message can name the cause the user can act on.
enum class DatabaseFailure { Other, Missing, NotADatabase, Locked, Unreadable, NoTable };

// A database that cannot be opened, a table that is missing, a criteria text that cannot be read.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& what, DatabaseFailure cause = DatabaseFailure::Other)
        : std::runtime_error(what), cause(cause) {}
    DatabaseFailure cause;
};

class Recordset;
struct LookupStatements;
struct ReadCriteria;

class Database {
public:
    // Opens an existing database file. The connect string (";pwd=...") is accepted as the original
    // passed it; SQLite files carry no password. Throws DatabaseError when the file is missing, not a
    // database, locked past the wait or cannot be read; a lock held for a moment by another program is
    // waited for. A read-only database refuses every write with a DatabaseError.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file, bool readOnly,
                                          std::string_view connect = {});
    // The bytes of a new database file made from the schema text, whole, for the caller to write as a save
    // is written: a making cut short then leaves no database without its tables. Throws DatabaseError when
    // the schema fails, with SQLite's cause as its text ("near \"CREAT\": syntax error").
    static std::string NewFile(std::string_view schemaSql);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    enum class RecordsetType { Table, Dynaset };
    // The rows of one table, in the order the table yields them (insertion order). Throws DatabaseError
    // when the table does not exist. Both types behave alike: the rows are read when the recordset opens.
    std::unique_ptr<Recordset> OpenRecordset(std::string_view table, RecordsetType type = RecordsetType::Dynaset);
    bool readOnly() const { return readOnly_; }
    // Whether the database holds no table at all, as an empty file does, or one whose making stopped before
    // its schema went in.
    bool holdsNoTable();
    void Close();

    // The field of the first row of the table, in its order, that matches the criteria; nothing when no row
    // matches, so a look-up that finds nothing can never give another row's values. Text values compare
    // without regard to letter case, as the original engine did; a number compares as a number with a field
    // that holds one (also as text). Runs as SQL: the table and columns are checked against the schema,
    // every value is bound, never pasted in, each distinct statement is prepared once and each criteria text
    // read once, so a look-up reads only the rows an index on the key columns leads to. Throws
    // DatabaseError for a missing table or field and for criteria that cannot be read.
    // On a read-only database the look-ups share one read, begun by the first, so hundreds of them cost one
    // lock and one check for changes; EndRead ends it, and another program can write again.
    std::optional<Variant> Lookup(std::string_view table, std::string_view criteria, std::string_view field);
    void EndRead();

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& file() const { return file_; }

private:
    Database(sqlite3* db, std::filesystem::path file, bool readOnly);
    ReadCriteria readCriteria(std::string_view table, std::string_view criteria, std::string_view field);
    sqlite3* db_;
    std::filesystem::path file_;
    bool readOnly_;
    std::unique_ptr<LookupStatements> lookups_;
};

class Recordset {
public:
    Recordset(Database& db, std::string table);
    ~Recordset();

    // Moves never fail: past either end the recordset stands at BOF or EOF (an empty one at both). A move
    // first stores the pending changes of the current or new row, so a move loses no typing.
    bool AtEOF() const { return pos_ >= static_cast<long long>(rows_.size()); }
    bool BOF() const { return pos_ < 0 || rows_.empty(); }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    long long RecordCount() const { return static_cast<long long>(rows_.size()); }
    // 0-based position of the current row, -1 when there is none.
    long long AbsolutePosition() const { return AtEOF() || BOF() ? -1 : pos_; }

    // The current row's field (a pending change shows as set); a NULL is Variant::Null(). Column names
    // ignore letter case. Throws DatabaseError for an unknown column or when there is no current row.
    Variant Field(std::string_view column) const;
    std::vector<std::string> columns() const { return columns_; }

    // Editing (the customer database), each write in a transaction of its own: AddNew starts a new row,
    // setField changes the current or new row, Update writes it and makes it current, CancelUpdate drops
    // the changes; Delete removes the current row and the row after it becomes current (EOF after the
    // last). Requery reads the rows again and stands on the first. Close drops changes not yet written.
    void AddNew();
    void setField(std::string_view column, const Variant& value);
    void Update();
    void CancelUpdate();
    void Delete();
    void Requery();
    void Close();

private:
    struct Row {
        long long rowid;
        std::vector<Variant> values;
    };
    std::size_t columnIndex(std::string_view column) const;
    void checkWritable() const;
    void savePending();
    Row readRow(long long rowid) const;
    Database& db_;
    std::string table_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    long long pos_ = 0;
    bool adding_ = false;
    std::vector<std::pair<std::string, Variant>> pending_;
};

} // namespace tolvern
