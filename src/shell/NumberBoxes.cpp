// The number forms the boxes take, in one place for every screen.
#include "shell/NumberBoxes.h"

#include "platform/Control.h"

#include <algorithm>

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

} // namespace

bool HoldsNumber(std::string_view text, NumberKind kind, bool typing) {
    switch (kind) {
    case NumberKind::Count:
        return AllDigits(text);
    case NumberKind::Dollars:
        return HoldsWholePart(text, typing);
    case NumberKind::Amount:
        break;
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
        if (text.empty()) return typing;
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (point == std::string_view::npos) return HoldsWholePart(whole, typing);
    const std::string_view decimals = text.substr(point + 1);
    if (!AllDigits(decimals) || !HoldsWholePart(whole, false)) return false;
    // A point needs a digit on one side of it, and a decimal once the user has finished.
    return (!whole.empty() || !decimals.empty()) && (typing || !decimals.empty());
}

std::shared_ptr<bool> WatchTyping(TextBox& box) {
    auto typing = std::make_shared<bool>(false);
    box.KeyPress = [typing](int& key) { *typing = key != KeyPaste; };
    return typing;
}

void AddCountCheck(TextBox& box) {
    box.Change = [&box] {
        if (!HoldsNumber(box.text(), NumberKind::Count)) box.setText("");
    };
}

} // namespace tolvern
