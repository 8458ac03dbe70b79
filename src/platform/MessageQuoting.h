// How a message quotes a text a user typed or a file holds: every character the user could not see named,
// and a long value cut short.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// Whether a message names the character by its code rather than show it: one the user could not see
// (IsUnseen), or a space other than the blank that a message would show as a blank (IsOtherBlank), so that
// no quoted text reads as another that differs from it only there.
bool IsNamedByCode(char32_t c);
// A character by its code, as a message names one the user could not see: "U+200B".
std::string CharacterCode(char32_t c);
// A character as a refusal names it: between double quotes as `typed` (its bytes in the text), or by its code
// where the user could not see it or would take it for a blank ("U+200B", "U+3000").
std::string CharacterShown(char32_t c, std::string_view typed);
// A text as a message shows it: a control character, which would draw as nothing or break the message's line,
// written as the escape a file's byte is shown by ("\0", "\r", "\n", "\t", else "\x1b" and the like, "\x81"
// for a control character of the second set); any other character named by its code between angle brackets
// ("Room<U+200B>12", "No CO2<U+00A0> Detector").
std::string QuotedInFull(std::string_view text);
// A value as a message quotes it: a long one cut short to its first 60 characters and "...", each character
// the user could not see shown as QuotedInFull shows it.
std::string QuotedValue(std::string_view value);

} // namespace tolvern
