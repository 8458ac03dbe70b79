#include "order/CustomerDatabase.h"

#include "platform/PlainFile.h"
#include "platform/SafeSave.h"
#include "program/Program.h"

namespace fs = std::filesystem;

namespace tolvern {

namespace {

// Makes the database from its schema as a save is made: whole in a file of its own beside it, then renamed
// into place, so a making cut short (a kill, a file-size limit, a power loss) leaves no database without
// its table. `state` says what stands at the name now ("is missing").
void MakeCustomerDatabase(const Program& p, const fs::path& file, const std::string& state) {
    auto unmade = [&](const std::string& why) {
        return DatabaseError("The customer database \"" + file.string() + "\" " + state +
                             " and cannot be made: " + why);
    };
    const fs::path schemaFile = p.dataFolder() / CustomerSchemaFile;
    const std::string unreadSchema = "its schema \"" + schemaFile.string() + "\" cannot be read.";
    std::string schema;
    try {
        schema = ReadPlainFile(schemaFile, LargestProgramText, "a schema");
    } catch (const FileNotRead&) {
        throw unmade(unreadSchema);
    }
    if (schema.empty()) throw unmade("its schema \"" + schemaFile.string() + "\" is empty.");
    std::string bytes;
    try {
        bytes = Database::NewFile(schema);
    } catch (const DatabaseError& e) {
        throw unmade("its schema \"" + schemaFile.string() + "\" fails (" + e.what() + ").");
    }
    try {
        SaveWhole(file, bytes);
    } catch (const SaveFailure& e) {
        throw unmade(e.what());
    }
}

} // namespace

fs::path CustomerDatabasePath(const Program& p) {
    return p.dataFolder() / CustomerDatabaseFile;
}

std::unique_ptr<Database> OpenCustomerDatabase(const Program& p) {
    const fs::path file = CustomerDatabasePath(p);
    std::error_code ec;
    const bool there = fs::exists(file, ec);
    if (there) {
        std::unique_ptr<Database> db = Database::Open(file, false);
        if (!db->holdsNoTable()) return db;
    }
    // A database with no table at all holds no customer: it is one whose making an earlier start did not
    // finish, made again.
    MakeCustomerDatabase(p, file, there ? "holds no table" : "is missing");
    return Database::Open(file, false);
}

CustomerTable OpenCustomers(const Program& p) {
    CustomerTable t;
    t.db = OpenCustomerDatabase(p);
    t.rows = t.db->OpenRecordset(CustomersTable, Database::RecordsetType::Table);
    return t;
}

} // namespace tolvern
