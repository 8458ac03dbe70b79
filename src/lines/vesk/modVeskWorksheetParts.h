// The stretches of the Vesk worksheet's item list, over the column it prints.
#pragma once

#include "documents/Document.h"
#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

// A Vesk line without a weight may run on to the price column, so its longer descriptions keep their one
// line.
inline constexpr bool RunOn = true;

// One row of the list, of one line or several: the weight on the first line, the price on the first or,
// `priceOnLast`, on the last; then the break check, so the lines of a row stay in one column.
void PrintRow(Document& d, std::vector<std::string> lines, const std::string& weight = "",
              const std::string& price = "", bool priceOnLast = false);

// The base unit, motor, burner and code rows; the filter, mix-box, hood, louver, plenum and sleeve rows;
// the damper, head, curb, exhaust, insulation, isolation and platform rows; the ladder, leg, stand,
// evaporative, paint, fan, coil and gas-train rows.
void PrintVeskUnitItems(Document& d, const LineSlot& s);
void PrintVeskAirflowItems(Document& d, const LineSlot& s);
void PrintVeskHousingItems(Document& d, const LineSlot& s);
void PrintVeskAccessoryItems(Document& d, const LineSlot& s);

} // namespace tolvern::vesk
