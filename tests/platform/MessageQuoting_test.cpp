#include "platform/MessageQuoting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tolvern {
namespace {

// A message shows every character of a text it quotes: a control character by the escape of its byte, any
// other character the user could not see (a format character, a filler, a noncharacter) by its code, and
// every other character, a variation selector with its emoji included, as it stands.
TEST(MessageQuoting, AMessageNamesACharacterTheUserCannotSeeByItsCode) {
    const std::pair<std::string, std::string> cases[] = {
        {"Room\u200B12", "Room<U+200B>12"},
        {"Room\u200F12\u2060", "Room<U+200F>12<U+2060>"},
        {"\uFEFFJob", "<U+FEFF>Job"},
        {"Job\uFFFE \uFFFF \uFDD0 \U0010FFFF", "Job<U+FFFE> <U+FFFF> <U+FDD0> <U+10FFFF>"},
        {"Job\u00AD1", "Job<U+00AD>1"},
        {"\u202EJob\u2066", "<U+202E>Job<U+2066>"},
        {"Tag\U000E0041", "Tag<U+E0041>"},
        {"\u3164", "<U+3164>"},
        {"Job\x1b\t\r\n\x7f", "Job\\x1b\\t\\r\\n\\x7f"},
        {"Job\u0081\u009B", "Job\\x81\\x9b"},
        // Seen as they stand: a blank, letters, an emoji with its variation selector, private use, a bad byte.
        {" \u00E9\u2122\u2764\uFE0F\U000F0041\xFF", " \u00E9\u2122\u2764\uFE0F\U000F0041\xFF"},
        {"\u2010\u2070\uFDEF\uFDF0\uFFFD", "\u2010\u2070<U+FDEF>\uFDF0\uFFFD"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(QuotedInFull(text), shown) << text;
}

// A space other than the blank that would show as a blank is named by its code too, at either end of each
// run of them: quoted as it stands, "No CO2<U+00A0>Detector" would read as the choice "No CO2 Detector".
TEST(MessageQuoting, ASpaceThatPassesForABlankIsNamedByItsCode) {
    const std::pair<std::string, std::string> cases[] = {
        {"No CO2\u00A0Detector", "No CO2<U+00A0>Detector"},
        {"Job\u2000\u200A1", "Job<U+2000><U+200A>1"},
        {"1\u202F000", "1<U+202F>000"},
        {"a\u205Fb", "a<U+205F>b"},
        {"\u3000Job", "<U+3000>Job"},
        {"4\u1680000", "4<U+1680>000"},
        // Their neighbours, and the blank itself, show as they stand.
        {" \u00A1\u167F\u1681\u1FFE\u2010\u2030\u205E\u3001", " \u00A1\u167F\u1681\u1FFE\u2010\u2030\u205E\u3001"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(QuotedInFull(text), shown) << text;
        EXPECT_EQ(QuotedValue(text), shown) << text;
    }
}

// A quoted value stands in a message by its first 60 characters, counted before its unseen characters are
// named, and "..." when it has more.
TEST(MessageQuoting, AQuotedValueIsCutAfterItsSixtiethCharacter) {
    const std::string sixty = std::string(59, 'x') + "\u00E9";
    EXPECT_EQ(QuotedValue(sixty), sixty);
    EXPECT_EQ(QuotedValue(sixty + "y"), sixty + "...");
    EXPECT_EQ(QuotedValue("\u200B" + sixty), "<U+200B>" + std::string(59, 'x') + "...");
}

} // namespace
} // namespace tolvern
