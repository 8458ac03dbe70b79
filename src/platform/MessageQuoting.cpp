#include "platform/MessageQuoting.h"

#include "platform/HexText.h"
#include "platform/Windows1252.h"

#include <algorithm>

namespace tolvern {

namespace {

// A text's first 60 characters, and "..." when it has more: short enough to stand in a message.
std::string Shortened(std::string_view text) {
    constexpr std::size_t Most = 60;
    std::size_t end = 0;
    for (std::size_t n = 0; end < text.size() && n < Most; ++n)
        NextCharacter(text, end);
    return std::string(text.substr(0, end)) + (end < text.size() ? "..." : "");
}

} // namespace

bool IsNamedByCode(char32_t c) {
    return IsUnseen(c) || IsOtherBlank(c);
}

std::string CharacterCode(char32_t c) {
    std::string hex = HexText(static_cast<std::uint32_t>(c), 4);
    std::ranges::transform(hex, hex.begin(), [](char d) { return d >= 'a' ? static_cast<char>(d - 'a' + 'A') : d; });
    return "U+" + hex;
}

std::string CharacterShown(char32_t c, std::string_view typed) {
    return IsNamedByCode(c) ? CharacterCode(c) : "\"" + std::string(typed) + "\"";
}

std::string QuotedInFull(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (c == BrokenCharacter || !IsNamedByCode(c)) {
            shown.append(text, start, i - start);
            continue;
        }
        if (!IsControlCharacter(c)) {
            shown += "<" + CharacterCode(c) + ">";
            continue;
        }
        // A byte 0x80 to 0x9F that Windows-1252 leaves free reads as that control character: it is shown by
        // its byte in the file, as the controls below 0x20 are.
        switch (c) {
        case '\0':
            shown += "\\0";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        default:
            shown += "\\x" + HexText(static_cast<std::uint32_t>(c), 2);
        }
    }
    return shown;
}

std::string QuotedValue(std::string_view value) {
    // Counted in characters, as the file holds them, and never cut inside one.
    return QuotedInFull(Shortened(value));
}

} // namespace tolvern
