/*
 * Translates between Windows-1252 bytes, UTF-8 text and single character numbers, and answers
 * questions about characters that the text box and other callers need. NextCharacter does the
 * strict decoding: it takes one character at the index it is given and moves that index on, so
 * callers loop until the index reaches the end. AppendUtf8 is the encoding side, and
 * FromWindows1252 builds its whole result through it. TextFileText joins the two, testing bytes
 * with the decoder and falling back to the conversion. The functions keep no state between calls;
 * the table of high bytes is constant and serves both directions.
 */
#include "platform/Windows1252.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tolvern {

namespace {

// The characters of bytes 0x80 to 0x9F in Windows-1252; the five bytes it leaves free stand for the
// control characters of the same number, as Windows converts them, so they too come back unchanged.
constexpr std::array<char32_t, 32> High1252 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// Adds to `out` without clearing it. The number is not checked: a surrogate half would come out as
// three bytes that NextCharacter refuses, so callers such as userKey filter it first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The top four bits go into the lead byte and six into each byte after it: 0x20AC becomes
        // E2 82 AC.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        // A plain char may be signed, so the byte is made unsigned before it is compared and used
        // as an index.
        const auto u = static_cast<unsigned char>(b);
        // From 0xA0 up, byte and character have the same number; only 0x80 to 0x9F need the table.
        AppendUtf8(out, u >= 0x80 && u < 0xA0 ? High1252[u - 0x80] : char32_t(u));
    }
    return out;
}

// Needs `i` below s.size(). A valid character moves `i` past all its bytes, a broken one by a
// single byte, so a loop over damaged text still ends and picks up again at the next valid lead
// byte.
char32_t NextCharacter(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF8 ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    // Covers a continuation byte standing first, a lead byte from 0xF8 up, and a sequence cut off
    // by the end of the text.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return BrokenCharacter;
    }
    // The shift leaves the lead byte's own bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return BrokenCharacter;
        }
        c = c << 6 | (next & 0x3F);
    }
    // A surrogate half, a longer form than the character needs or a number past Unicode is no character.
    constexpr std::array<char32_t, 5> Least = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must at least reach, and is refused.
    if (c < Least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return BrokenCharacter;
    }
    i += length;
    return c;
}

// Counts the bytes that begin a character, so no decoding is needed; a combining mark counts as a
// character of its own.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}

// Returns a byte offset, not a count. The result may hold fewer than `n` characters: for "ae"
// followed by U+0301 and `n` 2, the cut first falls at 2, before the mark, then moves back to 1.
std::size_t LeadingCharacters(std::string_view text, std::size_t n) {
    std::size_t end = 0;
    for (; end < text.size(); ++end)
        if (!IsContinuationByte(text[end]) && n-- == 0) break;
    // A cut before a combining mark moves back before the letter it combines with.
    for (std::size_t at = end; at < text.size();) {
        std::size_t next = at;
        // At offset 0 there is no letter left to step back over, so a text that starts with a mark
        // ends the loop here.
        if (!IsCombiningMark(NextCharacter(text, next)) || end == 0) break;
        do
            --end;
        while (end > 0 && IsContinuationByte(text[end]));
        at = end;
    }
    return end;
}

bool IsCombiningMark(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 16> Marks = {{{0x0300, 0x036F},
                                                                      {0x0483, 0x0489},
                                                                      {0x0591, 0x05BD},
                                                                      {0x05BF, 0x05BF},
                                                                      {0x05C1, 0x05C2},
                                                                      {0x05C4, 0x05C5},
                                                                      {0x05C7, 0x05C7},
                                                                      {0x0610, 0x061A},
                                                                      {0x064B, 0x065F},
                                                                      {0x0670, 0x0670},
                                                                      {0x1AB0, 0x1AFF},
                                                                      {0x1DC0, 0x1DFF},
                                                                      {0x20D0, 0x20FF},
                                                                      {0xFE00, 0xFE0F},
                                                                      {0xFE20, 0xFE2F},
                                                                      {0xE0100, 0xE01EF}}};
    // No range starts below 0x0300, so common Latin text skips the search.
    if (c < 0x0300) return false;
    return std::ranges::any_of(Marks, [c](const auto& r) { return c >= r.first && c <= r.second; });
}

bool IsUnseen(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 17> Ranges = {{{0x00AD, 0x00AD},
                                                                       {0x034F, 0x034F},
                                                                       {0x061C, 0x061C},
                                                                       {0x115F, 0x1160},
                                                                       {0x17B4, 0x17B5},
                                                                       {0x180B, 0x180F},
                                                                       {0x200B, 0x200F},
                                                                       {0x2028, 0x202E},
                                                                       {0x2060, 0x206F},
                                                                       {0x3164, 0x3164},
                                                                       {0xFDD0, 0xFDEF},
                                                                       {0xFEFF, 0xFEFF},
                                                                       {0xFFA0, 0xFFA0},
                                                                       {0xFFF9, 0xFFFB},
                                                                       {0x1BCA0, 0x1BCA3},
                                                                       {0x1D173, 0x1D17A},
                                                                       {0xE0000, 0xE007F}}};
    if (c >= 0x20 && c < 0x7F) return false; // the letters, digits and signs of nearly every text
    // The mask catches the last two numbers of every plane, such as 0xFFFF and 0x1FFFE.
    if (IsControlCharacter(c) || (c & 0xFFFE) == 0xFFFE) return true;
    return std::ranges::any_of(Ranges, [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// Gives -1 for a character without a byte. 0x20AC is the table's first entry and gives 0x80, while
// the character 0x80 itself is not in the table and gives -1.
int Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    const auto* at = std::find(High1252.begin(), High1252.end(), c);
    return at == High1252.end() ? -1 : static_cast<int>(0x80 + (at - High1252.begin()));
}

// One broken sequence decides for the whole text: "caf" and a last byte E9 is no UTF-8, so every
// byte is read as Windows-1252. Valid UTF-8, plain ASCII included, is returned byte for byte.
std::string TextFileText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (NextCharacter(bytes, i) == BrokenCharacter) return FromWindows1252(bytes);
    return std::string(bytes);
}

} // namespace tolvern
