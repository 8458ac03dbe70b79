// Text as the older program kept it on disk (Windows-1252) and as this program holds it (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// The UTF-8 text of Windows-1252 bytes.
std::string FromWindows1252(std::string_view bytes);
// A character appended to a text as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// Whether a byte of UTF-8 goes on with the character begun before it.
constexpr bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// A text's characters, not its bytes: what a user counts.
std::size_t CharacterCount(std::string_view text);
// The bytes of a text's first `n` characters, the whole text when it has no more: a cut there splits none.
std::size_t LeadingCharacters(std::string_view text, std::size_t n);
// The next character of a UTF-8 text; BrokenCharacter for a broken sequence, a surrogate half, an overlong
// form or a number past Unicode, and then `i` moves one byte on; else `i` moves past the character.
inline constexpr char32_t BrokenCharacter = 0xFFFFFFFF;
char32_t NextCharacter(std::string_view text, std::size_t& i);
// A text's first 60 characters, and "..." when it has more: short enough to stand in a message.
std::string Shortened(std::string_view text);
// The Windows-1252 byte of a character, -1 when that code page has none.
int Windows1252Byte(char32_t c);
// A text file's contents as text: kept when it is valid UTF-8 (plain ASCII included), else read as the
// Windows-1252 the older program wrote.
std::string TextFileText(std::string_view bytes);

} // namespace tolvern
