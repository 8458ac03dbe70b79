// The number forms the boxes take, in one place for every screen.
#include "shell/NumberBoxes.h"

#include "platform/Control.h"
#include "platform/Variant.h"
#include "platform/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace tolvern {

namespace {

bool AllDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits plain or grouped by threes with commas; while typing, the last group may still be short.
bool HoldsWholePart(std::string_view s, bool typing) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return AllDigits(s);
    if (comma == 0 || comma > 3 || !AllDigits(s.substr(0, comma))) return false;
    for (std::size_t from = comma + 1;;) {
        const std::size_t next = std::min(s.find(',', from), s.size());
        const std::string_view group = s.substr(from, next - from);
        if (!AllDigits(group)) return false;
        if (next == s.size()) return group.size() == 3 || (typing && group.size() < 3);
        if (group.size() != 3) return false;
        from = next + 1;
    }
}

// A character of a number read so, at `at` in its text: a digit, a point, a comma read out, a minus in front.
bool NumberCharacter(char c, std::size_t at, NumberReading reading) {
    return (c >= '0' && c <= '9') || c == '.' || (c == ',' && reading == NumberReading::WithoutCommas) ||
           (c == '-' && at == 0);
}

// The length of a text's leading part written as a number read so: the reader stops at a second point, so
// "1.2.5" shows more than the 1.2 it counts.
std::size_t WrittenLength(std::string_view text, NumberReading reading) {
    bool point = false;
    std::size_t n = 0;
    for (; n < text.size() && NumberCharacter(text[n], n, reading); ++n) {
        if (text[n] != '.') continue;
        if (point) break;
        point = true;
    }
    return n;
}

double Counted(std::string_view text, NumberReading reading) {
    return reading == NumberReading::WithoutCommas ? ValNoCommas(text) : Val(text);
}

bool PrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::string CountedLeading(std::string_view text) {
    return NumberCounted(text, NumberReading::Leading);
}

std::string CountedWithoutCommas(std::string_view text) {
    return NumberCounted(text, NumberReading::WithoutCommas);
}

// Where the caret stands, and how long the selection there is, kept within the text.
std::pair<std::size_t, std::size_t> Selection(const TextBox& box) {
    const int size = static_cast<int>(box.text().size());
    const int start = std::clamp(box.selStart(), 0, size);
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(std::clamp(box.selLength(), 0, size - start))};
}

} // namespace

std::string TextAfterKey(const TextBox& box, int key) {
    std::string text = box.text();
    auto [start, length] = Selection(box);
    if (key == KeyBackspace) {
        if (length == 0 && start > 0) {
            do {
                --start;
                ++length;
            } while (start > 0 && IsContinuationByte(text[start]));
        }
        return text.erase(start, length);
    }
    if (key >= 0 && key < 32 && key != KeyPaste) return text;
    std::string typed;
    if (key == KeyPaste)
        typed = box.pasted();
    else
        AppendUtf8(typed, static_cast<char32_t>(key));
    // What MaxLength lets in: a key that does not fit goes nowhere, a paste as the box cuts or refuses it.
    const std::optional<std::string_view> kept = box.keptOf(typed, key == KeyPaste);
    if (!kept) return text;
    return text.replace(start, length, *kept);
}

std::size_t NumberLength(std::string_view text) {
    const auto digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
    const auto commas = std::ranges::count(text, ',');
    return CharacterCount(text) - static_cast<std::size_t>(std::min(commas, digits / 3));
}

bool HoldsNumber(std::string_view text, NumberKind kind, bool typing) {
    if (kind == NumberKind::Count) return AllDigits(text);
    if (kind == NumberKind::Amount && !text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
        if (text.empty()) return typing;
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const bool grouped = kind != NumberKind::Feet;
    if (point == std::string_view::npos) return grouped ? HoldsWholePart(whole, typing) : AllDigits(whole);
    const std::string_view decimals = text.substr(point + 1);
    if (!AllDigits(decimals) || !(grouped ? HoldsWholePart(whole, false) : AllDigits(whole))) return false;
    // While the user types, the point may come first (".5", "-.25"); once finished a number needs a digit
    // beside it. The leading-number reader reads a point with no decimals after it: "12." is 12.
    return typing || !decimals.empty() || !whole.empty();
}

std::string WholeDollars(std::string_view amount) {
    return Format(RoundHalfEven(ValNoCommas(amount)), "###,###");
}

std::string FinishedDollars(std::string_view amount) {
    const bool whole = amount.find('.') == std::string_view::npos && HoldsNumber(amount, NumberKind::Amount);
    return whole ? std::string(amount) : WholeDollars(amount);
}

std::string FinishedDecimals(std::string_view amount) {
    std::string text(amount);
    if (text.ends_with('.')) text.pop_back();
    if (!HoldsNumber(text, NumberKind::Amount)) std::erase(text, ',');
    return text;
}

bool LeftHoldingNumber(std::string_view text, NumberKind kind) {
    return HoldsNumber(text, kind, true) && text.find_first_of("0123456789") != std::string_view::npos;
}

std::optional<std::string> AmountLeft(std::string_view text, NumberKind kind, double bound, bool wholeDollars) {
    const double value = ValNoCommas(text);
    if (!LeftHoldingNumber(text, kind) || value == 0 || std::abs(value) > bound) return std::nullopt;
    return wholeDollars ? FinishedDollars(text) : FinishedDecimals(text);
}

bool WrittenAsNumber(std::string_view text, NumberReading reading) {
    return WrittenLength(text, reading) == text.size();
}

std::string NumberCounted(std::string_view text, NumberReading reading) {
    if (!PrintableAscii(text)) return "";
    const double counted = Counted(text, reading);
    const std::string_view leading = text.substr(0, WrittenLength(text, reading));
    if (Counted(leading, reading) == counted) return std::string(leading);
    // Written out in digits, whatever its size: an exponent is a letter no such box takes ("1E300").
    char digits[512];
    return {digits, std::to_chars(digits, digits + sizeof digits, counted, std::chars_format::fixed).ptr};
}

void AddWrittenNumberRule(TextBox& box, NumberReading reading) {
    box.numberOf = reading == NumberReading::WithoutCommas ? CountedWithoutCommas : CountedLeading;
    box.KeyPress += [&box, reading](int& key) {
        // A paste is refused whole for a character the box does not take, even past what MaxLength lets in.
        const bool pasted = key != KeyPaste || std::ranges::all_of(box.pasted(), [reading](char c) {
                                return NumberCharacter(c, 0, reading);
                            });
        if (!pasted || !WrittenAsNumber(TextAfterKey(box, key), reading)) key = 0;
    };
    box.Change += [&box, reading] {
        if (!WrittenAsNumber(box.text(), reading)) box.setText(box.numberOf(box.text()));
    };
}

std::shared_ptr<bool> AddKeyRule(TextBox& box, std::function<bool(std::string_view text, bool typing)> takes) {
    auto typing = std::make_shared<bool>(false);
    box.KeyPress += [&box, typing, takes = std::move(takes)](int& key) {
        *typing = key != KeyPaste;
        // A number of a box's form is plain ASCII, so a key past it holds none, nor does a paste of any other
        // character. A paste longer than the box is refused, not cut to its length: the cut text would be
        // another number than the one pasted ("100001" is not 1000).
        if (key > 126) {
            key = 0;
            return;
        }
        if (key == KeyPaste) {
            const std::optional<std::string_view> kept = box.keptOf(box.pasted(), true);
            if (!kept || kept->size() != box.pasted().size() || !PrintableAscii(box.pasted())) {
                key = 0;
                return;
            }
        }
        if (!takes(TextAfterKey(box, key), *typing)) key = 0;
    };
    return typing;
}

void AddNumberCheck(TextBox& box, NumberKind kind) {
    const bool count = kind == NumberKind::Count;
    auto typing = AddKeyRule(box, [kind, count](std::string_view text, bool typing) {
        return HoldsNumber(text, kind, typing) && (!count || text == "0" || !text.starts_with('0'));
    });
    // A file may hold any whole number; only the user's zero (the box has the focus) empties it.
    box.Change += [&box, kind, count, typing] {
        const bool user = box.hasFocus();
        if (!HoldsNumber(box.text(), kind, *typing && user) || (count && user && box.text() == "0")) box.setText("");
    };
    box.LostFocus += [&box, kind] {
        if (!HoldsNumber(box.text(), kind)) box.setText("");
    };
}

} // namespace tolvern
