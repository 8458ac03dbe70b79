// Text as the older program kept it on disk (Windows-1252) and as this program holds it (UTF-8), and the
// kinds of character a box refuses or a message names.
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
// The bytes of a text's first `n` characters, the whole text when it has no more: a cut there splits none, and
// never parts a letter from the combining marks after it (an accent, a variation selector), which go with the
// letter when it does not fit.
std::size_t LeadingCharacters(std::string_view text, std::size_t n);
// A character that combines with the one before it: the combining accents and marks of the Latin, Greek,
// Cyrillic, Hebrew and Arabic scripts, those for symbols and half marks, and the variation selectors.
bool IsCombiningMark(char32_t c);
// The next character of a UTF-8 text; BrokenCharacter for a broken sequence, a surrogate half, an overlong
// form or a number past Unicode, and then `i` moves one byte on; else `i` moves past the character.
inline constexpr char32_t BrokenCharacter = 0xFFFFFFFF;
char32_t NextCharacter(std::string_view text, std::size_t& i);
// A control character: U+0000 to U+001F, DEL and the second set, U+0080 to U+009F. None is a text to type or
// print.
constexpr bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
// A character a message would show as nothing, or as a box: the control characters; the format characters
// that draw nothing or turn the text round (the soft hyphen U+00AD, U+034F, U+061C, U+180B to U+180F, U+200B
// to U+200F, U+2028 to U+202E, U+2060 to U+206F, U+FEFF, U+FFF9 to U+FFFB, the tags U+E0000 to U+E007F and
// the like); the fillers that stand blank (U+115F, U+1160, U+17B4, U+17B5, U+3164, U+FFA0); and Unicode's
// noncharacters (U+FDD0 to U+FDEF, the last two of every plane). The variation selectors, which only choose
// how the character before them looks (an emoji's colour), are not counted: the character shows them.
bool IsUnseen(char32_t c);
// A blank other than the plain one, which the eye takes for a blank: the no-break spaces and Unicode's spaces
// of other widths (U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000).
constexpr bool IsOtherBlank(char32_t c) {
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}
// The Windows-1252 byte of a character, -1 when that code page has none.
int Windows1252Byte(char32_t c);
// A text file's contents as text: kept when it is valid UTF-8 (plain ASCII included), else read as the
// Windows-1252 the older program wrote.
std::string TextFileText(std::string_view bytes);

} // namespace tolvern
