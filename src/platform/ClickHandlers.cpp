#include "platform/ClickHandlers.h"

namespace tolvern {

ClickHandlers& ClickHandlers::operator+=(std::function<void()> handler) {
    handlers_.push_back(std::move(handler));
    return *this;
}

void ClickHandlers::guard(std::function<bool()> goOn) {
    guards_.push_back(std::move(goOn));
}

// Those wired while the click runs wait for the next one.
void ClickHandlers::operator()() const {
    if (muted_ > 0) return;
    const std::size_t guards = guards_.size(), handlers = handlers_.size();
    for (std::size_t i = 0; i < guards; ++i)
        if (!guards_[i]()) return;
    for (std::size_t i = 0; i < handlers; ++i)
        handlers_[i]();
}

} // namespace tolvern
