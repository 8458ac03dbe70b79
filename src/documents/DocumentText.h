// Texts every document prints the same way: today's date, the city line of an address and a count.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// Today where the office is, in its desktop's short date form: month/day/four-digit year ("3/7/2027").
std::string Today();

// The last line of an address: the city without the blanks at its ends, a comma, the state, two blanks
// and the postal code ("Millbrook, OH  43001").
std::string CityLine(std::string_view city, std::string_view state, std::string_view zip);

// A count box's text as the whole number it counts: an older file's "03" stands in its box as written and
// prints "3"; an empty box stays empty.
std::string CountText(std::string_view box);

} // namespace tolvern
