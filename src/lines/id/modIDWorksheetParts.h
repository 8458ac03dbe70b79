// The stretches of the indirect-fired worksheet's item list, over the column it prints.
#pragma once

#include "documents/Document.h"
#include "documents/WorksheetSlot.h"

#include <string>

namespace tolvern::id {

// The indirect-fired list lets a line without a weight run on to the price column, so that the longer
// descriptions stay on their one line.
inline constexpr bool RunOn = true;

// One line at the cursor, the cursor moved past the lines it took; no break check.
void PrintLine(Document& d, const std::string& description, const std::string& weight = "",
               const std::string& price = "", float width = 140);

// From the heat exchanger to weatherizing; then the housing rows, "Controls:" and the control rows.
void PrintIDUnitItems(Document& d, const WorksheetSlot& s);
void PrintIDHousingAndControlItems(Document& d, const WorksheetSlot& s);

} // namespace tolvern::id
