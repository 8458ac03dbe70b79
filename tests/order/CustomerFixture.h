// A whole program over a temporary folder whose customer database starts missing, with rows written
// straight into it as another program would, and read back the same way.
#pragma once

#include "order/CustomerDatabase.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tolvern::test {

using Row = std::map<std::string, Variant>;

struct Customers : ::testing::Test {
    TestProgram t;
    Program& p = t.p();

    void addRow(const Row& row) {
        CustomerTable table = OpenCustomers(p);
        table.rows->AddNew();
        for (const auto& [field, value] : row)
            table.rows->setField(field, value);
        table.rows->Update();
    }
    // Every stored row's value of one field, in table order ("<Null>" for Null).
    std::vector<std::string> stored(const std::string& field) {
        std::vector<std::string> values;
        CustomerTable table = OpenCustomers(p);
        for (table.rows->MoveFirst(); !table.rows->AtEOF(); table.rows->MoveNext()) {
            const Variant v = table.rows->Field(field);
            values.push_back(v.isNull() ? "<Null>" : v.toText());
        }
        return values;
    }
    void makeUnreadable() {
        std::filesystem::remove(CustomerDatabasePath(p));
        std::ofstream(CustomerDatabasePath(p), std::ios::binary) << "this is no database, only a text file\n";
    }
    const std::vector<std::string>& custNames() { return p.form("frmShipping").combo("cboCustName").list(); }
    const std::vector<std::string>& shipToNames() { return p.form("frmShipping").combo("cboShipTo").list(); }
};

} // namespace tolvern::test
