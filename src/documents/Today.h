// Today's date as the documents print it.
#pragma once

#include <string>

namespace tolvern {

// Today where the office is, in its desktop's short date form: month/day/four-digit year ("3/7/2027").
std::string Today();

} // namespace tolvern
