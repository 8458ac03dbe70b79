// Numbers in hexadecimal, as a message names a character or a byte and a temporary file's name holds its
// random part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvern {

inline constexpr std::string_view HexDigits = "0123456789abcdef";

// `value` in lower-case hex digits, led by zeros to `digits` digits when it needs fewer.
inline std::string HexText(std::uint32_t value, std::size_t digits) {
    std::string hex;
    for (; value != 0 || hex.size() < digits; value >>= 4)
        hex.insert(hex.begin(), HexDigits[value & 0xFU]);
    return hex;
}

} // namespace tolvern
