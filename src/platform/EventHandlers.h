// What a control runs on one of its events: every rule wired to it, each in its place, so that wiring one
// more never drops another and the order the rules are wired in matters only where one refuses the event.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace tolvern {

template <class Signature> class EventHandlers;
template <class Signature> class Muted;

// The rules of an event whose handlers take Args. The guards run first, in the order they were added, and
// one that returns false ends the event there; then the handlers, in the order they were added, each seeing
// what those before it did. A key handler (one that takes the key as `int&`) sees the key as the ones
// before it left it, and one that refuses the key (sets it to 0) ends the key there. Those wired while the
// event runs wait for the next one.
template <class... Args> class EventHandlers<void(Args...)> {
public:
    EventHandlers() = default;
    EventHandlers(const EventHandlers&) = delete;
    EventHandlers& operator=(const EventHandlers&) = delete;
    ~EventHandlers() {
        if (calls_ != nullptr) calls_->drop(slot_);
    }

    // Runs after the handlers added before it.
    template <class F> EventHandlers& operator+=(F&& handler) {
        if (calls_ == nullptr)
            hold(std::forward<F>(handler));
        else
            rest().handlers.emplace_back(std::forward<F>(handler));
        return *this;
    }
    // A rule that may refuse the event: it runs ahead of every handler, whenever it was added.
    void guard(std::function<bool(Args...)> goOn) { rest().guards.push_back(std::move(goOn)); }
    // Whether any rule is wired to the event.
    explicit operator bool() const { return calls_ != nullptr || (rest_ && !rest_->guards.empty()); }

    void operator()(Args... args) const {
        if (!rest_) {
            if (calls_ != nullptr) calls_->run(slot_, args...);
            return;
        }
        const Rest& rest = *rest_;
        if (rest.muted > 0) return;
        // Counted and found before anything runs, so that a rule wired while the event runs waits for the
        // next one. A rule may unload the control's form: the form, and this event with it, lives on until
        // `Forms` frees the unloaded forms at collect(), once no handler runs.
        const Calls* first = calls_;
        std::size_t guards = rest.guards.size(), more = rest.handlers.size();
        auto guard = rest.guards.begin();
        auto handler = rest.handlers.begin();
        for (; guards > 0; --guards, ++guard)
            if (!(*guard)(args...)) return;
        if (first != nullptr) {
            first->run(slot_, args...);
            if (Refused(args...)) return;
        }
        for (; more > 0; --more, ++handler) {
            (*handler)(args...);
            if (Refused(args...)) return;
        }
    }

private:
    template <class> friend class Muted;

    struct Rest {
        std::list<std::function<bool(Args...)>> guards;
        std::list<std::function<void(Args...)>> handlers; // after the first
        int muted = 0;
    };
    // How the first handler runs and goes, one pair for each kind of handler.
    struct Calls {
        void (*run)(void* slot, Args... args);
        void (*drop)(void* slot) noexcept;
    };
    // A handler of up to two words (most hold a pointer or two to what they work on) stands in the slot
    // itself, a larger one on the heap. It never moves: a list keeps a running handler in place while one
    // more is added.
    using Slot = void* [2];
    template <class H>
    static constexpr bool InSlot = sizeof(H) <= sizeof(Slot) &&
                                   alignof(H) <= alignof(Slot) && std::is_nothrow_destructible_v<H>;
    template <class H> static H& Held(void* slot) {
        if constexpr (InSlot<H>)
            return *std::launder(static_cast<H*>(slot));
        else
            return **std::launder(static_cast<H**>(slot));
    }
    template <class H>
    static constexpr Calls CallsOf{[](void* slot, Args... args) { Held<H>(slot)(std::forward<Args>(args)...); },
                                   [](void* slot) noexcept {
                                       if constexpr (InSlot<H>)
                                           Held<H>(slot).~H();
                                       else
                                           delete &Held<H>(slot);
                                   }};
    template <class F> void hold(F&& handler) {
        using H = std::decay_t<F>;
        if constexpr (InSlot<H>)
            ::new (static_cast<void*>(slot_)) H(std::forward<F>(handler));
        else
            ::new (static_cast<void*>(slot_)) H*(new H(std::forward<F>(handler)));
        calls_ = &CallsOf<H>;
    }
    // A key handler's refusal ends the key.
    static bool Refused([[maybe_unused]] const Args&... args) {
        if constexpr (std::is_same_v<void(Args...), void(int&)>)
            return ((args == 0) && ...);
        else
            return false;
    }
    Rest& rest() {
        if (!rest_) rest_ = std::make_unique<Rest>();
        return *rest_;
    }

    // Most events hold one handler or none: that one stands in place, and only the guards, the handlers
    // after it and the muting ask for more, so an event costs no more than the one std::function it was.
    alignas(Slot) mutable unsigned char slot_[sizeof(Slot)];
    const Calls* calls_ = nullptr;
    std::unique_ptr<Rest> rest_;
};

static_assert(sizeof(EventHandlers<void()>) <= sizeof(std::function<void()>));

// While one lives, the event runs nothing: code sets the control as no user can.
template <class Signature> class Muted {
public:
    explicit Muted(EventHandlers<Signature>& event) : event_(event) { ++event_.rest().muted; }
    ~Muted() { --event_.rest_->muted; }
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;

private:
    EventHandlers<Signature>& event_;
};

} // namespace tolvern
