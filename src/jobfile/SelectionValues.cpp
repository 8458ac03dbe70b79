// What the selection-row files share: a value held to what a box holds, an older program's doubled quotes
// and the count of supplemental items a row holds.
#include "jobfile/SelectionValues.h"
#include "jobfile/SelectionFile.h"
#include "order/SupplementalItems.h"
#include "platform/Windows1252.h"

#include <string>

namespace tolvern {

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
