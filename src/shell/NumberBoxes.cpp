// The number forms the boxes take, in one place for every screen.
#include "shell/NumberBoxes.h"

#include "platform/Control.h"
#include "platform/Variant.h"

#include <algorithm>
#include <optional>
#include <string>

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

// The box's text once the key has gone in where the caret stands (a paste: the whole text it offers, as
// MaxLength has not cut it yet), or none for a key no number holds. A control key other than Backspace
// types nothing into a one-line box.
std::optional<std::string> TextAfterKey(const TextBox& box, int key) {
    std::string text = box.text();
    auto start = static_cast<std::size_t>(std::clamp(box.selStart(), 0, static_cast<int>(text.size())));
    auto length = std::min(static_cast<std::size_t>(std::max(box.selLength(), 0)), text.size() - start);
    if (key == KeyPaste) return text.replace(start, length, box.pasted());
    if (key == KeyBackspace) {
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        return text.erase(start, length);
    }
    if (key >= 0 && key < 32) return text;
    if (key > 126) return std::nullopt;
    return text.replace(start, length, 1, static_cast<char>(key));
}

} // namespace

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
    // While the user types, the point may come first (".5", "-.25"); once finished an amount needs a decimal
    // after it. A height is read by its leading number: "12." is 12 feet, as typed.
    return typing || !decimals.empty() || (kind == NumberKind::Feet && !whole.empty());
}

std::string WholeDollars(std::string_view amount) {
    return Format(RoundHalfEven(ValNoCommas(amount)), "###,###");
}

std::string FinishedDollars(std::string_view amount) {
    return amount.find('.') == std::string_view::npos ? std::string(amount) : WholeDollars(amount);
}

std::shared_ptr<bool> AddKeyRule(TextBox& box, std::function<bool(std::string_view text, bool typing)> takes) {
    auto typing = std::make_shared<bool>(false);
    box.KeyPress = [&box, typing, takes = std::move(takes)](int& key) {
        *typing = key != KeyPaste;
        const std::optional<std::string> after = TextAfterKey(box, key);
        // A paste longer than the box is refused, not cut to its length: the cut text would be another
        // number than the one pasted ("100001" is not 1000). A number is plain ASCII, so its bytes count
        // its characters.
        if (!after || (box.maxLength > 0 && after->size() > static_cast<std::size_t>(box.maxLength)) ||
            !takes(*after, *typing))
            key = 0;
    };
    return typing;
}

void AddNumberCheck(TextBox& box, NumberKind kind) {
    const bool count = kind == NumberKind::Count;
    auto typing = AddKeyRule(box, [kind, count](std::string_view text, bool typing) {
        return HoldsNumber(text, kind, typing) && (!count || text == "0" || !text.starts_with('0'));
    });
    // A file may hold any whole number; only the user's zero (the box has the focus) empties it.
    box.Change = [&box, kind, count, typing] {
        const bool user = box.hasFocus();
        if (!HoldsNumber(box.text(), kind, *typing && user) || (count && user && box.text() == "0")) box.setText("");
    };
    box.LostFocus = [&box, kind] {
        if (!HoldsNumber(box.text(), kind)) box.setText("");
    };
}

} // namespace tolvern
