// The database stand-in on SQLite: a look-up turns parsed criteria (platform/Criteria) into SQL with bound
// values, so an index on the key columns finds its row, each statement prepared once and each criteria text
// read once; a recordset reads its table's rows when it opens and writes each change in a transaction of its
// own.
#include "platform/Database.h"

#include "platform/NoCase.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

std::string PathText(const fs::path& file) {
    const std::u8string text = file.u8string();
    return {text.begin(), text.end()};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// An identifier as SQL reads it: in double quotes, a double quote inside written twice.
std::string SqlName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string Why(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// How long a database locked by another program is waited for before the lock counts as a failure.
constexpr int LockWaitMs = 2000;

DatabaseFailure FailureOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFailure::Locked;
    case SQLITE_NOTADB:
        return DatabaseFailure::NotADatabase;
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DatabaseFailure::Unreadable;
    default:
        return DatabaseFailure::Other;
    }
}

// A value SQLite hands over (a field, a function's argument) as a Variant; NULL is Variant::Null().
Variant ValueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return Variant::Null();
    case SQLITE_INTEGER:
        return Variant(static_cast<long long>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(value));
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return Variant(std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value))));
    }
}

// A value as SQLite takes it. Whole numbers go in as integers, so a text field receives "5000", not "5000.0".
struct BoundValue {
    enum class Kind { Text, Integer, Real, Null };
    Kind kind = Kind::Null;
    std::string text;
    sqlite3_int64 integer = 0;
    double real = 0;

    static BoundValue Of(const Variant& value) {
        if (value.isText()) return {Kind::Text, value.toText()};
        if (!value.isNumber() && !value.isBool()) return {};
        const double number = value.toDouble();
        if (number == std::trunc(number) && std::fabs(number) < 9e15)
            return {Kind::Integer, {}, static_cast<sqlite3_int64>(number)};
        return {Kind::Real, {}, 0, number};
    }
};

// One prepared statement, finalized when it goes; a failure names the database file.
class Statement {
public:
    Statement(const Database& db, const std::string& sql) : db_(db) {
        const int rc = sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) fail(rc);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const Variant& value) { bind(index, BoundValue::Of(value), SQLITE_TRANSIENT); }
    // A value that stays as it is until the statement has run again: its text is not copied.
    void bindLasting(int index, const BoundValue& value) { bind(index, value, SQLITE_STATIC); }
    // True while there is a row to read.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
        return rc == SQLITE_ROW;
    }
    // Ready to run again with the values bound to it, for a statement whose every value is bound anew.
    void rewind() { sqlite3_reset(stmt_); }
    int columnCount() const { return sqlite3_column_count(stmt_); }
    std::string columnName(int index) const { return sqlite3_column_name(stmt_, index); }
    long long integer(int index) const { return sqlite3_column_int64(stmt_, index); }
    Variant value(int index) const { return ValueOf(sqlite3_column_value(stmt_, index)); }

private:
    void bind(int index, const BoundValue& value, sqlite3_destructor_type keep) {
        int rc = SQLITE_OK;
        switch (value.kind) {
        case BoundValue::Kind::Text:
            rc = sqlite3_bind_text(stmt_, index, value.text.data(), static_cast<int>(value.text.size()), keep);
            break;
        case BoundValue::Kind::Integer:
            rc = sqlite3_bind_int64(stmt_, index, value.integer);
            break;
        case BoundValue::Kind::Real:
            rc = sqlite3_bind_double(stmt_, index, value.real);
            break;
        case BoundValue::Kind::Null:
            rc = sqlite3_bind_null(stmt_, index);
            break;
        }
        if (rc != SQLITE_OK) fail(rc);
    }
    [[noreturn]] void fail(int rc) const {
        throw DatabaseError("The database " + Quoted(PathText(db_.file())) +
                                " failed: " + sqlite3_errmsg(db_.handle()) + ".",
                            FailureOf(rc));
    }
    const Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Every write runs in a transaction of its own; one that does not reach commit() is rolled back.
class Transaction {
public:
    explicit Transaction(const Database& db) : db_(db) { Statement(db, "BEGIN IMMEDIATE").step(); }
    ~Transaction() {
        if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        Statement(db_, "COMMIT").step();
        done_ = true;
    }

private:
    const Database& db_;
    bool done_ = false;
};

// tolvern_holds(field, comparison, value) in SQL: the recordset's own test of one term, for the terms a
// plain SQL comparison would judge otherwise (a text that reads as a number, a Like pattern).
void HoldsFunction(sqlite3_context* context, int /*count*/, sqlite3_value** args) {
    const CriteriaTerm term{{}, ValueOf(args[1]).toText(), ValueOf(args[2])};
    sqlite3_result_int(context, Holds(ValueOf(args[0]), term) ? 1 : 0);
}

// The table's name as the schema spells it; the name is looked up, never pasted into SQL.
std::string TableName(const Database& db, std::string_view table) {
    if (!db.handle()) throw DatabaseError("The database " + Quoted(PathText(db.file())) + " is closed.");
    Statement lookup(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    lookup.bind(1, Variant(table));
    if (!lookup.step())
        throw DatabaseError("The database " + Quoted(PathText(db.file())) + " has no table " + Quoted(table) + ".",
                            DatabaseFailure::NoTable);
    return lookup.value(0).toText();
}

// What SQLite does to a value compared with a column, by the column's declared type: a text column holds
// only texts, a numeric one turns a text that looks like a number into one, a column without a type
// keeps every value as it was given.
enum class Affinity { Text, Numeric, None };

Affinity AffinityOf(std::string type) {
    for (char& c : type)
        c = LowerAscii(c);
    const auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
    if (has("int")) return Affinity::Numeric;
    if (has("char") || has("clob") || has("text")) return Affinity::Text;
    if (type.empty() || has("blob")) return Affinity::None;
    return Affinity::Numeric;
}

struct ColumnInfo {
    std::string name;
    Affinity affinity;
};

struct TableInfo {
    std::string name;
    std::vector<ColumnInfo> columns;

    const ColumnInfo& column(std::string_view name_) const {
        for (const ColumnInfo& c : columns)
            if (EqualsNoCase(c.name, name_)) return c;
        throw DatabaseError("The table " + Quoted(name) + " has no field " + Quoted(name_) + ".");
    }
};

TableInfo ReadTableInfo(const Database& db, std::string_view table) {
    TableInfo info{TableName(db, table), {}};
    Statement columns(db, "SELECT name, type FROM pragma_table_info(?1)");
    columns.bind(1, Variant(info.name));
    while (columns.step())
        info.columns.push_back({columns.value(0).toText(), AffinityOf(columns.value(1).toText())});
    return info;
}

// How one term runs as SQL so that it gives what Holds gives, and an index on the column can find the
// rows: the column's texts are compared in SQL without regard to letter case ('C') or, where SQLite would
// judge the pair otherwise (a number against a text that reads as one, a text in a numeric column, a Like
// pattern), by Holds ('H'); its numbers are compared in SQL as numbers.
struct TermPlan {
    const ColumnInfo& column;
    char texts;
    bool numbers;
};

TermPlan PlanOf(const ColumnInfo& column, const CriteriaTerm& term) {
    if (term.op == "Like") return {column, 'H', false};
    const bool compare = term.value.isText() && column.affinity != Affinity::Numeric;
    const bool numbers = column.affinity != Affinity::Text && NumberValue(term.value).has_value();
    return {column, compare ? 'C' : 'H', numbers};
}

// The comparison is one of the parser's own; every value is a parameter.
std::string ConditionSql(const TermPlan& plan, const std::string& op) {
    const std::string c = SqlName(plan.column.name);
    const std::string holds = "tolvern_holds(" + c + ", ?, ?)";
    if (op == "Like") return holds;
    // Texts sort after numbers, so the range from '' on is the column's texts.
    std::string texts = plan.texts == 'C' ? c + " " + op + " ? COLLATE NOCASE" : c + " >= '' AND " + holds;
    if (plan.texts == 'C' && plan.column.affinity == Affinity::None) texts += " AND typeof(" + c + ") = 'text'";
    if (!plan.numbers) return "(" + texts + ")";
    return "((" + texts + ") OR (" + c + " " + op + " ? AND typeof(" + c + ") IN ('integer', 'real')))";
}

// The term's values in the order of its condition's parameters.
void AddParams(const TermPlan& plan, const CriteriaTerm& term, std::vector<BoundValue>& params) {
    if (plan.texts == 'H') params.push_back(BoundValue::Of(Variant(term.op)));
    params.push_back(BoundValue::Of(term.value));
    if (plan.numbers) params.push_back(BoundValue::Of(Variant(*NumberValue(term.value))));
}

} // namespace

// A criteria text as a look-up has read it: the statement its terms run in and the values they bind.
struct ReadCriteria {
    Statement* statement = nullptr;
    std::vector<BoundValue> params;
};

// The look-ups' knowledge of the schema and their statements, each prepared once, and the criteria texts
// they have read: a priced grid makes thousands of look-ups, and pricing the same candidates again makes
// the same ones, so a text is read and planned once rather than at every look-up.
struct LookupStatements {
    struct NoCaseOrder {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return LessNoCase(a, b); }
    };
    std::map<std::string, TableInfo, NoCaseOrder> tables;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements;
    // By table, field and criteria text. Kept to a bound, so a long run's distinct texts cannot grow it
    // without end: when full it starts again.
    static constexpr std::size_t MostRead = 8192;
    std::unordered_map<std::string, ReadCriteria> read;
    std::string key; // the key of the look-up at hand, its room kept for the next
};

// ---- Database ----

Database::Database(sqlite3* db, std::filesystem::path file, bool readOnly)
    : db_(db), file_(std::move(file)), readOnly_(readOnly), lookups_(std::make_unique<LookupStatements>()) {
    sqlite3_create_function_v2(db_, "tolvern_holds", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, HoldsFunction,
                               nullptr, nullptr, nullptr);
}

std::unique_ptr<Database> Database::Open(const fs::path& file, bool readOnly, std::string_view /*connect*/) {
    std::error_code ec;
    if (!fs::exists(file, ec))
        throw DatabaseError("The database file " + Quoted(PathText(file)) + " does not exist.",
                            DatabaseFailure::Missing);
    if (!fs::is_regular_file(file, ec))
        throw DatabaseError("The database file " + Quoted(PathText(file)) + " is not a file that can be read.",
                            DatabaseFailure::Unreadable);
    sqlite3* db = nullptr;
    // One thread uses a connection, so SQLite's own locking of it is left out.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(PathText(file).c_str(), &db, flags, nullptr);
    // The wait comes first: the very first read may meet another program's lock.
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, LockWaitMs);
    // Opening is lazy: reading the catalogue tells a database from any other file.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string why = Why(db, rc);
        sqlite3_close(db);
        throw DatabaseError("The database file " + Quoted(PathText(file)) + " cannot be opened: " + why + ".",
                            FailureOf(rc));
    }
    return std::unique_ptr<Database>(new Database(db, file, readOnly));
}

std::string Database::NewFile(std::string_view schemaSql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, std::string(schemaSql).c_str(), nullptr, nullptr, nullptr);
    sqlite3_int64 size = 0;
    unsigned char* bytes = rc == SQLITE_OK ? sqlite3_serialize(db, "main", &size, 0) : nullptr;
    if (bytes == nullptr) {
        const std::string why = rc == SQLITE_OK ? sqlite3_errstr(SQLITE_NOMEM) : Why(db, rc);
        sqlite3_close(db);
        throw DatabaseError(why, FailureOf(rc));
    }
    std::string file(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    sqlite3_close(db);
    return file;
}

bool Database::holdsNoTable() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    const bool none = rc == SQLITE_ROW && sqlite3_column_int64(st, 0) == 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW)
        throw DatabaseError("The database file " + Quoted(PathText(file_)) + " cannot be read: " + Why(db_, rc) + ".",
                            FailureOf(rc));
    return none;
}

Database::~Database() {
    Close();
}

void Database::Close() {
    lookups_->read.clear();
    lookups_->statements.clear();
    lookups_->tables.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Database::EndRead() {
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Reads a criteria text for a look-up of `field` in `table`: the terms, their plans and the statement they
// run in, prepared the first time a look-up of that shape runs.
ReadCriteria Database::readCriteria(std::string_view table, std::string_view criteria, std::string_view field) {
    LookupStatements& l = *lookups_;
    const auto terms = ParseCriteria(criteria);
    auto known = l.tables.find(table);
    if (known == l.tables.end()) known = l.tables.emplace(std::string(table), ReadTableInfo(*this, table)).first;
    const TableInfo& info = known->second;
    const ColumnInfo& result = info.column(field);

    // Look-ups alike but for their values share one statement, found by the plan of their terms.
    std::vector<TermPlan> plans;
    std::string key = info.name + '\n' + result.name;
    for (const CriteriaTerm& term : terms) {
        plans.push_back(PlanOf(info.column(term.column), term));
        key += '\n' + plans.back().column.name + ' ' + term.op + ' ' + plans.back().texts +
               (plans.back().numbers ? "N" : "");
    }
    auto prepared = l.statements.find(key);
    if (prepared == l.statements.end()) {
        std::string sql = "SELECT " + SqlName(result.name) + " FROM " + SqlName(info.name) + " WHERE ";
        for (std::size_t i = 0; i < terms.size(); ++i)
            sql += (i ? " AND " : "") + ConditionSql(plans[i], terms[i].op);
        // The first match in the table's order.
        sql += " ORDER BY rowid LIMIT 1";
        prepared = l.statements.emplace(key, std::make_unique<Statement>(*this, sql)).first;
    }
    ReadCriteria read{prepared->second.get(), {}};
    for (std::size_t i = 0; i < terms.size(); ++i)
        AddParams(plans[i], terms[i], read.params);
    return read;
}

std::optional<Variant> Database::Lookup(std::string_view table, std::string_view criteria, std::string_view field) {
    if (!db_) throw DatabaseError("The database " + Quoted(PathText(file_)) + " is closed.");
    LookupStatements& l = *lookups_;
    l.key.assign(table).append(1, '\n').append(field).append(1, '\n').append(criteria);
    auto known = l.read.find(l.key);
    if (known == l.read.end()) {
        ReadCriteria read = readCriteria(table, criteria, field);
        if (l.read.size() >= LookupStatements::MostRead) l.read.clear();
        known = l.read.emplace(l.key, std::move(read)).first;
    }
    const ReadCriteria& read = known->second;

    Statement& statement = *read.statement;
    if (readOnly_ && sqlite3_get_autocommit(db_)) Statement(*this, "BEGIN").step();
    // Every parameter is bound anew, so none of the last look-up's values can stay; the values stay in
    // `read` while the statement runs.
    statement.rewind();
    for (std::size_t i = 0; i < read.params.size(); ++i)
        statement.bindLasting(static_cast<int>(i + 1), read.params[i]);
    std::optional<Variant> value;
    if (statement.step()) value = statement.value(0);
    statement.rewind();
    return value;
}

std::unique_ptr<Recordset> Database::OpenRecordset(std::string_view table, RecordsetType /*type*/) {
    return std::make_unique<Recordset>(*this, std::string(table));
}

// ---- Recordset ----

Recordset::Recordset(Database& db, std::string table) : db_(db), table_(TableName(db, table)) {
    Requery();
}

Recordset::~Recordset() = default;

void Recordset::Requery() {
    savePending();
    Statement all(db_, "SELECT rowid, * FROM " + SqlName(table_) + " ORDER BY rowid");
    columns_.clear();
    for (int i = 1; i < all.columnCount(); ++i)
        columns_.push_back(all.columnName(i));
    rows_.clear();
    while (all.step()) {
        Row row{all.integer(0), {}};
        for (int i = 1; i < all.columnCount(); ++i)
            row.values.push_back(all.value(i));
        rows_.push_back(std::move(row));
    }
    pos_ = 0;
}

Recordset::Row Recordset::readRow(long long rowid) const {
    Statement one(db_, "SELECT * FROM " + SqlName(table_) + " WHERE rowid = ?1");
    one.bind(1, Variant(rowid));
    Row row{rowid, {}};
    if (one.step())
        for (int i = 0; i < one.columnCount(); ++i)
            row.values.push_back(one.value(i));
    return row;
}

std::size_t Recordset::columnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (EqualsNoCase(columns_[i], column)) return i;
    throw DatabaseError("The table " + Quoted(table_) + " has no field " + Quoted(column) + ".");
}

void Recordset::MoveFirst() {
    savePending();
    pos_ = 0;
}

void Recordset::MoveLast() {
    savePending();
    pos_ = rows_.empty() ? 0 : RecordCount() - 1;
}

void Recordset::MoveNext() {
    savePending();
    if (!AtEOF()) ++pos_;
}

void Recordset::MovePrevious() {
    savePending();
    if (pos_ >= 0) --pos_;
    if (rows_.empty()) pos_ = 0;
}

Variant Recordset::Field(std::string_view column) const {
    const std::size_t index = columnIndex(column);
    for (const auto& [name, value] : pending_)
        if (name == columns_[index]) return value;
    if (adding_) return Variant::Null();
    if (AtEOF() || BOF()) throw DatabaseError("The table " + Quoted(table_) + " has no current row.");
    return rows_[static_cast<std::size_t>(pos_)].values[index];
}

void Recordset::checkWritable() const {
    if (db_.readOnly())
        throw DatabaseError("The database " + Quoted(PathText(db_.file())) +
                            " is open for reading only: " + "the table " + Quoted(table_) + " cannot be changed.");
    if (!db_.handle()) throw DatabaseError("The database " + Quoted(PathText(db_.file())) + " is closed.");
}

void Recordset::AddNew() {
    checkWritable();
    savePending();
    adding_ = true;
}

void Recordset::setField(std::string_view column, const Variant& value) {
    checkWritable();
    const std::string& name = columns_[columnIndex(column)];
    if (!adding_ && (AtEOF() || BOF())) throw DatabaseError("The table " + Quoted(table_) + " has no current row.");
    const Variant stored = value.isEmpty() ? Variant::Null() : value;
    for (auto& [pendingName, pendingValue] : pending_) {
        if (pendingName == name) {
            pendingValue = stored;
            return;
        }
    }
    pending_.emplace_back(name, stored);
}

void Recordset::Update() {
    if (!adding_ && pending_.empty()) return;
    checkWritable();
    std::string names, values;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const std::string sep = i ? ", " : "";
        const std::string param = "?" + std::to_string(i + 1);
        names += sep + SqlName(pending_[i].first) + (adding_ ? "" : " = " + param);
        values += sep + param;
    }
    Transaction transaction(db_);
    long long rowid = 0;
    if (adding_) {
        Statement insert(db_, pending_.empty()
                                  ? "INSERT INTO " + SqlName(table_) + " DEFAULT VALUES"
                                  : "INSERT INTO " + SqlName(table_) + " (" + names + ") VALUES (" + values + ")");
        for (std::size_t i = 0; i < pending_.size(); ++i)
            insert.bind(static_cast<int>(i + 1), pending_[i].second);
        insert.step();
        rowid = sqlite3_last_insert_rowid(db_.handle());
    } else {
        rowid = rows_[static_cast<std::size_t>(pos_)].rowid;
        Statement update(db_, "UPDATE " + SqlName(table_) + " SET " + names + " WHERE rowid = ?" +
                                  std::to_string(pending_.size() + 1));
        for (std::size_t i = 0; i < pending_.size(); ++i)
            update.bind(static_cast<int>(i + 1), pending_[i].second);
        update.bind(static_cast<int>(pending_.size() + 1), Variant(rowid));
        update.step();
    }
    // The row as stored: the field types may have turned a value (a number into a text field).
    Row row = readRow(rowid);
    transaction.commit();
    if (adding_) {
        rows_.push_back(std::move(row));
        pos_ = RecordCount() - 1;
    } else {
        rows_[static_cast<std::size_t>(pos_)] = std::move(row);
    }
    adding_ = false;
    pending_.clear();
}

void Recordset::CancelUpdate() {
    adding_ = false;
    pending_.clear();
}

void Recordset::savePending() {
    if (adding_ && pending_.empty()) adding_ = false;
    Update();
}

void Recordset::Delete() {
    checkWritable();
    if (adding_) {
        // A new row that was never written has nothing to delete in the database.
        CancelUpdate();
        return;
    }
    if (AtEOF() || BOF()) throw DatabaseError("The table " + Quoted(table_) + " has no current row.");
    Transaction transaction(db_);
    Statement remove(db_, "DELETE FROM " + SqlName(table_) + " WHERE rowid = ?1");
    remove.bind(1, Variant(rows_[static_cast<std::size_t>(pos_)].rowid));
    remove.step();
    transaction.commit();
    pending_.clear();
    rows_.erase(rows_.begin() + pos_);
}

void Recordset::Close() {
    CancelUpdate();
    rows_.clear();
    pos_ = 0;
}

} // namespace tolvern
