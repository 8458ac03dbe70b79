#include "order/CustomerDatabase.h"

#include "platform/PlainFile.h"
#include "program/Program.h"

namespace fs = std::filesystem;

namespace tolvern {

fs::path CustomerDatabasePath(const Program& p) {
    return p.dataFolder() / CustomerDatabaseFile;
}

std::unique_ptr<Database> OpenCustomerDatabase(const Program& p) {
    const fs::path file = CustomerDatabasePath(p);
    std::error_code ec;
    if (fs::exists(file, ec)) return Database::Open(file, false);
    const fs::path schemaFile = p.dataFolder() / CustomerSchemaFile;
    const DatabaseError unmade("The customer database \"" + file.string() +
                               "\" is missing and cannot be made: its schema \"" + schemaFile.string() +
                               "\" cannot be read.");
    std::string schema;
    try {
        schema = ReadPlainFile(schemaFile, LargestProgramText, "a schema");
    } catch (const FileNotRead&) {
        throw unmade;
    }
    if (schema.empty()) throw unmade;
    return Database::OpenOrCreate(file, schema);
}

CustomerTable OpenCustomers(const Program& p) {
    CustomerTable t;
    t.db = OpenCustomerDatabase(p);
    t.rows = t.db->OpenRecordset(CustomersTable, Database::RecordsetType::Table);
    return t;
}

} // namespace tolvern
