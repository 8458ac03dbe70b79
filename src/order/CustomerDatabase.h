// The rep office's customer database: data/TolvernCustomers.db under the program folder with its one
// table Customers. It is the office's own data: created empty from its schema when missing or when it holds
// no table at all, made whole beside its place and renamed into it, never replaced otherwise, and every
// change is written in a transaction.
#pragma once

#include "platform/Database.h"

#include <filesystem>
#include <memory>

namespace tolvern {

class Program;

inline constexpr const char* CustomerDatabaseFile = "TolvernCustomers.db";
inline constexpr const char* CustomerSchemaFile = "customers.sql";
inline constexpr const char* CustomersTable = "Customers";

std::filesystem::path CustomerDatabasePath(const Program& p);

// Opens the database for reading and writing, creating it from data/customers.sql when it does not exist
// or holds no table. Throws DatabaseError naming the file and the cause.
std::unique_ptr<Database> OpenCustomerDatabase(const Program& p);

// The database with Customers open as a table recordset (the recordset refers to the database).
struct CustomerTable {
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rows;
};
CustomerTable OpenCustomers(const Program& p);

} // namespace tolvern
