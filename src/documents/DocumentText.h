// Texts every document prints the same way: today's date and the city line of an address.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// Today where the office is, in its desktop's short date form: month/day/four-digit year ("3/7/2027").
std::string Today();

// The last line of an address: the city without the blanks at its ends, a comma, the state, two blanks
// and the postal code ("Millbrook, OH  43001").
std::string CityLine(std::string_view city, std::string_view state, std::string_view zip);

} // namespace tolvern
