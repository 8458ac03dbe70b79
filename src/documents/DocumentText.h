// Texts every document prints the same way (today's date, the city line of an address and a count), and the
// words every document's and letter's message uses for the characters it left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

// Today where the office is, in its desktop's short date form: month/day/four-digit year ("3/7/2027").
std::string Today();

// The last line of an address: the city without the blanks at its ends, a comma, the state, two blanks
// and the postal code ("Millbrook, OH  43001").
std::string CityLine(std::string_view city, std::string_view state, std::string_view zip);

// A count box's text as the whole number it counts: an older file's "03" stands in its box as written and
// prints "3"; an empty box stays empty.
std::string CountText(std::string_view box);

// Names as a sentence lists them: "a", "a and b", "a, b and c".
std::string ListedNames(const std::vector<std::string>& names);

// A box and its text as a message names them: the Project Name box "Room 12", a long text shortened.
std::string BoxAndText(std::string_view box, std::string_view text);

// What a print was made without when texts held characters `holder` cannot hold: the characters of the
// Project Name box "Room 12" and the Notes box "..." that a letter cannot hold.
std::string CharactersNotHeld(const std::vector<std::string>& boxesAndTexts, std::string_view holder);

} // namespace tolvern
