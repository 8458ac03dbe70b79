// What the selection-row files share: a value as a refusal shows it, a value held to what a box holds, an
// older program's doubled quotes and the count of supplemental items a row holds.
#include "order/SelectionValues.h"
#include "order/SelectionFile.h"
#include "order/SupplementalItems.h"

#include <string>

namespace tolvern {

namespace {

constexpr std::size_t ShownLength = 60;

} // namespace

std::string Shown(const std::string& value) {
    return value.size() <= ShownLength ? Visible(value) : Visible(value.substr(0, ShownLength)) + "...";
}

const std::string& Fits(const SelectionFileReader& r, const std::string& text, int line) {
    if (const std::size_t n = CharacterCount(text); n > LongestValue)
        r.Fail("holds a value of " + std::to_string(n) + " characters, more than any box of this program holds.", line);
    return text;
}

std::string ReduceQuotePairs(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

int ItemCount(const SelectionRow& row) {
    return row.item != 0 ? row.item : SupplementalItemCount;
}

} // namespace tolvern
