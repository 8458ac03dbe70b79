// The forms of a program: each registered by name, created hidden on first reference (its Load runs
// first), dropped by unload, and created again with its design values on the next reference.
#pragma once

#include "platform/Form.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern {

// What the view needs to hear of the forms: one observer at a time.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formLoaded(Form& form) = 0;   // after its Load ran
    virtual void formUnloaded(Form& form) = 0; // before it is dropped
    virtual void formChanged(Form& form) = 0;  // caption, geometry, visibility, colour
    virtual void controlChanged(Control& control) = 0;
};

// Thrown by End: the program stops at once, wherever it is; the action boundary catches it.
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    void registerForm(const std::string& name, Factory factory);
    bool isRegistered(std::string_view name) const;
    // The loaded instance, created (hidden, Load run) when there is none. Names ignore letter case.
    Form& get(std::string_view name);
    template <class F> F& get(std::string_view name) { return dynamic_cast<F&>(get(name)); }
    bool isLoaded(std::string_view name) const;
    // Runs the form's Unload; unless cancelled, drops it and returns true. The instance stays valid
    // until collect(), so a handler of the form that unloads it can finish.
    bool unload(std::string_view name);
    // Loaded forms, in the order they were created.
    std::vector<Form*> loaded() const;

    // The program's active window: the form last shown or switched to, until another takes its place,
    // it is hidden or it is unloaded; nullptr when there is none.
    Form* active() const { return active_; }
    // Makes the form the active window: Deactivate of the one before, then the form's Activate, then its
    // own GotFocus when none of its controls can take the focus; a window whose focus is on no control the
    // user can reach starts at its first tab stop.
    void activate(Form& form);
    // After a user's action: the focus of the active window leaves a control the user can no longer reach
    // (hidden, disabled or covered by a frame) for the window's first tab stop, so that no key lands
    // where nothing shows.
    void settleFocus();
    // The form stops being the active window (it was hidden): its Deactivate runs.
    void deactivate(Form& form);
    // Frees the forms unloaded since the last call; called when no handler is running.
    void collect();

    // Loaded forms taken out of the program untouched: no Unload runs and the observer hears nothing, so
    // their windows stay as they were while fresh forms of the same names are made on the next reference.
    struct TakenOut {
        std::vector<std::pair<std::string, std::unique_ptr<Form>>> forms;
        std::vector<long long> orders;
        Form* active = nullptr;
    };
    TakenOut takeOut(const std::vector<std::string>& names);
    // The taken forms in their places again, the active window with them; the forms made under their
    // names since are dropped without their Unload, the observer told.
    void putBack(TakenOut taken);
    // The taken forms dropped for good, without their Unload, the observer told; freed at collect().
    void drop(TakenOut taken);

    void setObserver(FormObserver* observer) { observer_ = observer; }
    FormObserver* observer() const { return observer_; }

private:
    struct Entry {
        std::string name;
        Factory factory;
        std::unique_ptr<Form> instance;
        long long order = 0;
    };
    Entry* entry(std::string_view name);
    void dropInstance(std::unique_ptr<Form> form);
    const Entry* entry(std::string_view name) const;
    std::vector<Entry> entries_;
    // The entry found last, looked at first: a step reads one window's controls name by name.
    mutable std::size_t lastFound_ = 0;
    std::vector<std::unique_ptr<Form>> dropped_;
    long long nextOrder_ = 0;
    FormObserver* observer_ = nullptr;
    Form* active_ = nullptr;
};

} // namespace tolvern
