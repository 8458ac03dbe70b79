// What a control runs on a click: every rule wired to it, each in its place, so that wiring one more never
// drops another.
#pragma once

#include <functional>
#include <list>

namespace tolvern {

class ClickHandlers {
public:
    // Runs after the handlers added before it.
    ClickHandlers& operator+=(std::function<void()> handler);
    // A rule that may refuse the click: the guards run ahead of every handler, in the order they were
    // added, and one that returns false ends the click there.
    void guard(std::function<bool()> goOn);
    // The guards, then the handlers, each seeing what those before it did.
    void operator()() const;

    // While one lives, the click runs nothing: code sets the control as no user can.
    class Muted {
    public:
        explicit Muted(ClickHandlers& click) : click_(click) { ++click_.muted_; }
        ~Muted() { --click_.muted_; }
        Muted(const Muted&) = delete;
        Muted& operator=(const Muted&) = delete;

    private:
        ClickHandlers& click_;
    };

private:
    // A list keeps a running handler in place while one more is added, and an empty one takes no memory.
    // Most controls are wired to one handler or none, and the screens are wired anew with every job: the
    // first handler stands in place, so wiring it costs no more than the one slot it replaced.
    std::list<std::function<bool()>> guards_;
    std::function<void()> first_;
    std::list<std::function<void()>> more_;
    int muted_ = 0;
};

} // namespace tolvern
