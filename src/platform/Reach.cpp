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
    // This area, in front of `under`, leaves of it at most a sliver on any side: a strip of under 8 dots
    // beside a frame reads as the frame's surround, not as a control to aim at (the menu panel opens 5 dots
    // below the top of the toolbar buttons it lies over).
    bool covers(const Area& under) const {
        constexpr int Sliver = 8 * 15;
        return left - under.left < Sliver && top - under.top < Sliver && under.right - right < Sliver &&
               under.bottom - bottom < Sliver;
    }
    // More of this area than its edge lies on some of `o`: a frame's 2-dot border drawn over the rim of a
    // button (the menu panel's right edge on the Arrangement button) hides nothing of it.
    bool overlaps(const Area& o) const {
        constexpr int Edge = 2 * 15;
        return left + Edge < o.right && o.left + Edge < right && top + Edge < o.bottom && o.top + Edge < bottom;
    }
    Area clipped(const Area& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    Area moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    // What `front`, lying across the whole height or width of this area, leaves of it beside it.
    Area trimmed(const Area& front) const {
        Area a = *this;
        if (front.top <= top && front.bottom >= bottom) {
            if (front.left <= left && front.right > left)
                a.left = std::min(front.right, right);
            else if (front.right >= right && front.left < right)
                a.right = std::max(front.left, left);
        }
        if (front.left <= left && front.right >= right) {
            if (front.top <= top && front.bottom > top)
                a.top = std::min(front.bottom, bottom);
            else if (front.bottom >= bottom && front.top < bottom)
                a.bottom = std::max(front.top, top);
        }
        return a;
    }
    bool within(const Area& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
};

Area AreaOf(const Control& c) {
    return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

// The control's area in its window's coordinates.
Area WindowAreaOf(const Control& c) {
    Area a = AreaOf(c);
    for (const Control* k = c.container(); k != nullptr; k = k->container())
        a = a.moved(k->left(), k->top());
    return a;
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

bool IsMenuItem(const Control& c) {
    return c.kind() == ControlKind::Label && static_cast<const Label&>(c).menuItem;
}

// A menu the screen draws itself: a container of menu items.
bool IsMenu(const Control& c) {
    const std::vector<Control*> items = c.form().children(&c);
    return std::any_of(items.begin(), items.end(), [](const Control* k) { return IsMenuItem(*k); });
}

// Why the user cannot see the control although it and its containers are shown: it lies outside the part
// of its window that shows, or a frame in front of it (or of a container around it) covers all of it that
// shows but a sliver, or an open menu in front of it lies over more than its edge. A frame in front covers what lies
// under it in any container, not only whole containers: the menu panel lies over parts of several. An open
// menu is where the user works until it closes: a control half under it (an option button whose circle it
// hides, its caption showing beside it) would take keys and clicks the user cannot follow.
std::optional<std::string> Unseen(const Control& c) {
    std::vector<const Control*> chain; // the control, then its containers outwards
    for (const Control* k = &c; k != nullptr; k = k->container())
        chain.push_back(k);
    // What shows of each control of the chain, from the window inwards, in its container's coordinates.
    Area shown = ClientArea(c.form());
    for (std::size_t i = chain.size(); i-- > 0;) {
        const Control& k = *chain[i];
        shown = AreaOf(k).clipped(shown);
        if (shown.hides(AreaOf(k))) return "lies outside the visible area of " + c.form().name();
        if (i > 0) shown = shown.moved(-k.left(), -k.top());
    }
    // What shows of the control itself, in the window's coordinates.
    const Area whole = WindowAreaOf(c);
    shown = shown.moved(whole.left - c.left(), whole.top - c.top());
    // What the frames in front cutting across it leave of it, where an open menu must not lie: a toolbar
    // button shows between its separators.
    Area unhidden = shown;
    for (const Control* k : chain) {
        bool inFront = false;
        for (const Control* s : c.form().children(k->container())) {
            if (s == k) {
                inFront = true;
                continue;
            }
            if (!inFront || !s->isContainer() || !s->visible()) continue;
            const Area front = WindowAreaOf(*s);
            if (front.covers(shown)) return "is covered by " + Named(*s) + ", which lies in front of it";
            if (front.overlaps(unhidden) && IsMenu(*s))
                return "is partly covered by " + Named(*s) + ", which lies in front of it";
            unhidden = unhidden.trimmed(front);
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
    const bool inMenu = from != nullptr && IsMenuItem(*from);
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const std::ptrdiff_t i = ((forward ? start + step : start - step) % n + n) % n;
        Control* c = order[static_cast<std::size_t>(i)];
        if (c == from || InGroupOf(*c, from) || !HoldsTabStop(*c)) continue;
        // In a menu the keyboard stays among its items until the menu closes.
        if (inMenu && (!IsMenuItem(*c) || c->container() != from->container())) continue;
        if (c->kind() == ControlKind::OptionButton && !GroupStop(f, *c)) continue;
        return c;
    }
    return nullptr;
}

TabStrip* ShownTabStrip(const Form& f) {
    for (const auto& c : f.controls())
        if (c->kind() == ControlKind::TabStrip && !Unreachable(*c)) return static_cast<TabStrip*>(c);
    return nullptr;
}

Control* FirstStopOnPage(const TabStrip& strip) {
    const Form& f = strip.form();
    const Area page = WindowAreaOf(strip);
    Control* first = NextTabStop(f, nullptr, true);
    for (Control* c = first; c != nullptr;) {
        if (WindowAreaOf(*c).within(page)) return c;
        c = NextTabStop(f, c, true);
        if (c == first) break;
    }
    return nullptr;
}

} // namespace tolvern
