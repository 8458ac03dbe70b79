/*
 * Turns a box text, an address part or a list of names into the words a document or message shows.
 * Each function works from its arguments alone, except the date, which comes from the system
 * clock; CharactersNotHeld relies on ListedNames to join its entries.
 */
#include "documents/DocumentText.h"

#include "platform/MessageQuoting.h"
#include "platform/Variant.h"

#include <ctime>

namespace tolvern {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now); // the program's one thread is its only caller
    // tm_mon counts months from 0 and tm_year counts years from 1900: 2, 7 and 127 give
    // "3/7/2027".
    return std::to_string(local->tm_mon + 1) + "/" + std::to_string(local->tm_mday) + "/" +
           std::to_string(local->tm_year + 1900);
}

std::string CityLine(std::string_view city, std::string_view state, std::string_view zip) {
    return Trim(city) + ", " + std::string(state) + "  " + std::string(zip);
}

std::string CountText(std::string_view box) {
    const std::size_t first = box.find_first_not_of('0');
    // A text of zeros alone has no other character to start from, so "00" gives "0".
    if (first == std::string_view::npos) return box.empty() ? "" : "0";
    return std::string(box.substr(first));
}

std::string ListedNames(const std::vector<std::string>& names) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return listed;
}

std::string BoxAndText(std::string_view box, std::string_view text) {
    return std::string(box) + " \"" + QuotedValue(text) + "\"";
}

std::string CharactersNotHeld(const std::vector<std::string>& boxesAndTexts, std::string_view holder) {
    return "the characters of " + ListedNames(boxesAndTexts) + " that " + std::string(holder) + " cannot hold";
}

} // namespace tolvern
