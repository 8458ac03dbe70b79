/*
 * Collects the rules wired to a control and runs them on a click. A click passes the mute count
 * first, then the guards, then the handlers in the order they were wired: the first from its own
 * slot, the later ones from a list.
 */
#include "platform/ClickHandlers.h"

namespace tolvern {

ClickHandlers& ClickHandlers::operator+=(std::function<void()> handler) {
    // An empty first_ marks the slot as free, so the list is used only once the slot is taken and
    // the slot's handler is the oldest.
    if (first_)
        more_.push_back(std::move(handler));
    else
        first_ = std::move(handler);
    return *this;
}

void ClickHandlers::guard(std::function<bool()> goOn) {
    guards_.push_back(std::move(goOn));
}

// Those wired while the click runs wait for the next one.
void ClickHandlers::operator()() const {
    if (muted_ > 0) return;
    // Counting the entries before any rule runs fixes what this click covers. Appending to a
    // std::list leaves its iterators valid, so a rule may wire another while the loops below walk
    // the lists.
    std::size_t guards = guards_.size(), more = more_.size();
    // Read ahead of the guards, because a guard may itself wire the first handler, which then
    // waits for the next click.
    const bool first = static_cast<bool>(first_);
    for (auto guard = guards_.begin(); guards > 0; --guards, ++guard)
        if (!(*guard)()) return;
    if (first) first_();
    for (auto handler = more_.begin(); more > 0; --more, ++handler)
        (*handler)();
}

} // namespace tolvern
