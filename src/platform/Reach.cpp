// Reach and tab order: the geometry of what shows of a control, and the walk through the tab order.
#include "platform/Reach.h"

#include "platform/Form.h"

#include <algorithm>
#include <vector>

namespace tolvern {

namespace {

std::string Named(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// A rectangle in twips.
struct Area {
    int left, top, right, bottom;
    // Nothing of `whole` shows in this part of it (a control without a size shows at its corner).
    bool hides(const Area& whole) const {
        return right < left || bottom < top || (right == left && whole.right > whole.left) ||
               (bottom == top && whole.bottom > whole.top);
    }
    bool within(const Area& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
    Area clipped(const Area& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    Area moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
};

Area AreaOf(const Control& c) {
    return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

// The inside of a window, where its controls show: the window less its frame and title bar (the classic
// frame at 96 dots per inch, 15 twips a dot).
Area ClientArea(const Form& f) {
    constexpr int Dot = 15, Caption = 19;
    const int border = f.borderStyle == 0 ? 0 : f.borderStyle == 2 ? 4 : 3;
    const bool frameless = f.borderStyle == 0 || (!f.controlBox && f.caption().empty());
    return {0, 0, f.width() - (frameless ? 0 : 2 * border * Dot),
            f.height() - (frameless ? 0 : (2 * border + Caption) * Dot)};
}

// Why the user cannot see the control although it and its containers are shown: it lies outside the part
// of its window that shows, or a frame in front of it (or of a container around it) covers all of it that
// shows. Each area is in the coordinates of the container it lies in.
std::optional<std::string> Unseen(const Control& c) {
    std::vector<const Control*> chain; // the control, then its containers outwards
    for (const Control* k = &c; k != nullptr; k = k->container())
        chain.push_back(k);
    // The control's area as it shows inside each container, from the window inwards.
    Area shown = ClientArea(c.form());
    std::vector<Area> visible(chain.size());
    for (std::size_t i = chain.size(); i-- > 0;) {
        const Control& k = *chain[i];
        shown = AreaOf(k).clipped(shown);
        visible[i] = shown;
        if (shown.hides(AreaOf(k))) return "lies outside the visible area of " + c.form().name();
        shown = shown.moved(-k.left(), -k.top());
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Control& k = *chain[i];
        const auto siblings = c.form().children(k.container());
        bool inFront = false;
        for (const Control* s : siblings) {
            if (s == &k) {
                inFront = true;
                continue;
            }
            if (inFront && s->isContainer() && s->visible() && visible[i].within(AreaOf(*s)))
                return "is covered by " + Named(*s) + ", which lies in front of it";
        }
    }
    return std::nullopt;
}

// Why the control, or a container around it, keeps the user out: hidden or disabled.
std::optional<std::string> Closed(const Control& c) {
    for (const Control* k = &c; k != nullptr; k = k->container()) {
        if (k->visible() && k->enabled()) continue;
        const std::string state = k->visible() ? " disabled" : " hidden";
        return k == &c ? "is" + state : "is inside " + Named(*k) + ", which is" + state;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Unreachable(const Control& c) {
    if (auto why = Closed(c)) return why;
    if (!c.form().visible()) return "is on " + c.form().name() + ", which is not shown";
    if (!c.form().enabled()) return "is on " + c.form().name() + ", which is disabled";
    return Unseen(c);
}

bool HoldsFocus(const Control& c) {
    return c.takesFocus() && !Closed(c) && !Unseen(c);
}

namespace {

// Picture boxes and tab strips hold the focus when clicked, but the screens use them as panels: Tab passes
// them by.
bool HoldsTabStop(const Control& c) {
    return c.kind() != ControlKind::PictureBox && c.kind() != ControlKind::TabStrip && HoldsFocus(c);
}

bool InGroupOf(const Control& c, const Control* other) {
    return other != nullptr && other->kind() == ControlKind::OptionButton && c.kind() == ControlKind::OptionButton &&
           other->container() == c.container();
}

// An option button is the stop of its group when it is set, or when none is and it is the group's first
// reachable one.
bool GroupStop(const Form& f, const Control& option) {
    if (static_cast<const OptionButton&>(option).value()) return true;
    const Control* first = nullptr;
    for (const Control* c : f.children(option.container())) {
        if (c->kind() != ControlKind::OptionButton || !HoldsFocus(*c)) continue;
        if (static_cast<const OptionButton*>(c)->value()) return false;
        if (first == nullptr) first = c;
    }
    return first == &option;
}

} // namespace

Control* NextTabStop(const Form& f, const Control* from, bool forward) {
    const std::vector<Control*>& order = f.tabOrder();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), from);
    // Where the walk starts: the control itself, or just outside the order when there is none.
    const std::ptrdiff_t start = at != order.end() ? at - order.begin() : forward ? -1 : n;
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const std::ptrdiff_t i = ((forward ? start + step : start - step) % n + n) % n;
        Control* c = order[static_cast<std::size_t>(i)];
        if (c == from || InGroupOf(*c, from) || !HoldsTabStop(*c)) continue;
        if (c->kind() == ControlKind::OptionButton && !GroupStop(f, *c)) continue;
        return c;
    }
    return nullptr;
}

} // namespace tolvern
