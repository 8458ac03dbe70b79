// The stretches of the direct-fired worksheet, in the order it draws them, over the column it prints.
#pragma once

#include "platform/Variant.h"

#include <string>

namespace tolvern {

class Program;

namespace df {

// The column the worksheet prints: its ModelData items and the DF screens' controls.
struct WorksheetSlot {
    Program& p;
    int slot;

    const Variant& item(int i) const;
    std::string model() const;
    bool option(const char* form, const char* name) const;
    bool checked(const char* form, const char* name) const;
    std::string text(const char* form, const char* name) const; // a text box's or combo box's text
};

// Page 1 below the header: the key performance parameters and the representative costing data.
void DrawDFKeyPerformance(const WorksheetSlot& s);
void DrawDFCostingData(const WorksheetSlot& s);
// Page 2 on: the unit, airflow, exhaust, housing and gas-train items; then the control items.
void PrintDFUnitItems(const WorksheetSlot& s);
void PrintDFControlItems(const WorksheetSlot& s);

} // namespace df
} // namespace tolvern
