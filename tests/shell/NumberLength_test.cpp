// What a number needs of its box's length limit: its characters less a thousands comma for every three
// digits, so six digits take their comma; and no deletion makes a text need more, so a box never comes to
// hold a text that its file would refuse as too long.
#include "shell/NumberBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tolvern {
namespace {

TEST(NumberLength, CountsACommaAsideForEveryThreeDigits) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},         {"120000", 6},   {"120,000", 6},  {"999,999", 6},       {"1,000,00", 6}, {"1,000,000", 7},
        {"12,0000", 6},  {"99,999", 5},   {"1,5", 3},      {",,,1", 4},          {"abc,def", 7},  {"1,2,3,4,5,6", 9},
        {"120,000,", 6}, {"-120,000", 7}, {"12,345.6", 7}, {"5\xC2\xB0,000", 5},
    };
    for (const auto& [text, needs] : cases)
        EXPECT_EQ(NumberLength(text), needs) << text;
}

// Every text of up to seven digits, commas and a letter, and every run of it deleted.
TEST(NumberLength, NoDeletionMakesATextNeedMore) {
    const std::string keys = "1,a";
    std::vector<std::string> texts = {""};
    for (std::size_t from = 0; from < texts.size(); ++from)
        if (texts[from].size() < 7)
            for (char k : keys)
                texts.push_back(texts[from] + k);
    for (const std::string& text : texts)
        for (std::size_t at = 0; at < text.size(); ++at)
            for (std::size_t n = 1; at + n <= text.size(); ++n) {
                const std::string left = std::string(text).erase(at, n);
                ASSERT_LE(NumberLength(left), NumberLength(text)) << "\"" << text << "\" less " << n << " at " << at;
            }
}

} // namespace
} // namespace tolvern
