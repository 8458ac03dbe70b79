#include "platform/Windows1252.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(TextFileText("C:\\Jobs"), "C:\\Jobs");
}

} // namespace
} // namespace tolvern
