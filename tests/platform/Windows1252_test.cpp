#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tolvern {
namespace {

TEST(Windows1252, ReadsEveryByteAsItsCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},           {"\xE9", "\u00E9"}, // Latin-1 range
        {"\x80", "\u20AC"},                               // euro sign
        {"\x99", "\u2122"},                               // trade mark
        {"\x81", "\u0081"},                               // a byte the code page leaves free comes back as itself
        {"\xFF\x9F", "\u00FF\u0178"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FromWindows1252(bytes), text);
        std::string back;
        for (std::size_t i = 0; i < text.size();)
            back += static_cast<char>(Windows1252Byte(NextCharacter(text, i)));
        EXPECT_EQ(back, bytes);
    }
    std::size_t i = 0;
    EXPECT_EQ(Windows1252Byte(NextCharacter("\u4E2D", i)), -1); // no byte for it
}

TEST(Windows1252, ATextFileIsUtf8WhenItCanBeElseWindows1252) {
    EXPECT_EQ(TextFileText("Caf\u00E9"), "Caf\u00E9");
    EXPECT_EQ(TextFileText("Caf\xE9"), "Caf\u00E9");
    // A byte that begins no UTF-8 character makes the whole file the older program's code page.
    EXPECT_EQ(TextFileText("\xFB\x96\x91\x8D"), "\u00FB\u2013\u2018\u008D");
    EXPECT_EQ(TextFileText("C:\\Jobs"), "C:\\Jobs");
    // A surrogate half or an overlong form is no UTF-8: the file is the older program's, byte for byte.
    EXPECT_EQ(TextFileText("A\xED\xA0\x80"), "A\u00ED\u00A0\u20AC");
    EXPECT_EQ(TextFileText("\xC0\xAF"), "\u00C0\u00AF");
}

TEST(Windows1252, OnlyWholeUnicodeCharactersAreRead) {
    struct Case {
        std::string bytes;
        char32_t first;
        std::size_t next;
    };
    for (const Case& c : std::vector<Case>{{"\u00E9", 0xE9, 2},
                                           {"\U0001F600", 0x1F600, 4},
                                           {"\uFFFD", 0xFFFD, 3},
                                           {"\xED\x9F\xBF", 0xD7FF, 3},
                                           {"\xED\xA0\x80", BrokenCharacter, 1},
                                           {"\xED\xBF\xBF", BrokenCharacter, 1},
                                           {"\xC1\xBF", BrokenCharacter, 1},
                                           {"\xE0\x9F\xBF", BrokenCharacter, 1},
                                           {"\xF0\x8F\xBF\xBF", BrokenCharacter, 1},
                                           {"\xF4\x90\x80\x80", BrokenCharacter, 1},
                                           // No lead byte from 0xF8 up begins a character, whatever follows.
                                           {"\xFB\x96\x91\x8D", BrokenCharacter, 1},
                                           {"\xF8\x80\x90\x80", BrokenCharacter, 1}}) {
        std::size_t i = 0;
        EXPECT_EQ(NextCharacter(c.bytes, i), c.first) << c.bytes;
        EXPECT_EQ(i, c.next) << c.bytes;
    }
}

// Each run of characters a message cannot show holds from its first character to its last, and the
// characters just outside the runs are seen.
TEST(Windows1252, AnUnseenCharacterRunsFromTheFirstOfItsRangeToTheLast) {
    const std::pair<char32_t, char32_t> runs[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},     {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160},   {0x17B4, 0x17B5},     {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164},     {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
        {0xFFF9, 0xFFFB},   {0xFFFE, 0xFFFF},     {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0x1FFFE, 0x1FFFF},
        {0xE0000, 0xE007F}, {0x10FFFE, 0x10FFFF},
    };
    // Below the tags stand the last two of a plane, an unseen run of their own.
    const char32_t seen[] = {0x0020,  0x007E,  0x00A0,  0x00AC,  0x00AE,  0x034E,  0x0350,  0x061B,  0x061D,
                             0x115E,  0x1161,  0x17B3,  0x17B6,  0x180A,  0x1810,  0x200A,  0x2010,  0x2027,
                             0x202F,  0x205F,  0x2070,  0x3163,  0x3165,  0xFDCF,  0xFDF0,  0xFEFE,  0xFF00,
                             0xFF9F,  0xFFA1,  0xFFF8,  0xFFFC,  0xFFFD,  0x10000, 0x1BC9F, 0x1BCA4, 0x1D172,
                             0x1D17B, 0x1FFFD, 0x20000, 0xDFFFD, 0xE0080, 0x10FFFD};
    for (const auto& [first, last] : runs) {
        EXPECT_TRUE(IsUnseen(first)) << static_cast<unsigned>(first);
        EXPECT_TRUE(IsUnseen(last)) << static_cast<unsigned>(last);
    }
    for (const char32_t c : seen)
        EXPECT_FALSE(IsUnseen(c)) << static_cast<unsigned>(c);
}

} // namespace
} // namespace tolvern
