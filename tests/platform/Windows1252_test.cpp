#include "platform/Windows1252.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tolvern
