// The program's forms: created on first reference, dropped by unload, created afresh on the next reference.
#include "platform/Forms.h"

#include "platform/NoCase.h"
#include "platform/Reach.h"

#include <algorithm>

namespace tolvern {

void Forms::registerForm(const std::string& name, Factory factory) {
    if (Entry* e = entry(name)) {
        e->factory = std::move(factory);
        return;
    }
    entries_.push_back(Entry{name, std::move(factory), nullptr, 0});
}

bool Forms::isRegistered(std::string_view name) const {
    return entry(name) != nullptr;
}

Form& Forms::get(std::string_view name) {
    Entry* e = entry(name);
    if (e == nullptr) throw std::logic_error("there is no form " + std::string(name));
    if (e->instance) return *e->instance;

    std::unique_ptr<Form> created = e->factory();
    Form& form = *created;
    form.owner_ = this;
    // The instance is in place before Load runs, so Load (and whatever it calls) refers to this one.
    e->instance = std::move(created);
    e->order = nextOrder_++;
    try {
        form.Load();
    } catch (...) {
        // A form whose Load failed is not loaded: the next reference tries afresh.
        if (active_ == &form) active_ = nullptr;
        if (Entry* again = entry(name); again != nullptr && again->instance.get() == &form)
            dropped_.push_back(std::move(again->instance));
        throw;
    }
    // Load may have unloaded the form again; then it stays dropped.
    Entry* again = entry(name);
    if (again != nullptr && again->instance.get() == &form) {
        form.loaded_ = true;
        if (observer_ != nullptr) observer_->formLoaded(form);
    }
    return form;
}

bool Forms::isLoaded(std::string_view name) const {
    const Entry* e = entry(name);
    return e != nullptr && e->instance != nullptr;
}

bool Forms::unload(std::string_view name) {
    Entry* e = entry(name);
    if (e == nullptr || e->instance == nullptr) return true;
    Form& form = *e->instance;
    if (form.unloading_) return true; // an Unload handler unloading its own form
    bool cancel = false;
    form.unloading_ = true;
    try {
        form.Unload(cancel);
    } catch (...) {
        form.unloading_ = false;
        throw;
    }
    form.unloading_ = false;
    if (cancel) return false;

    // The handler may have registered or loaded forms: find the entry again.
    e = entry(name);
    if (e == nullptr || e->instance.get() != &form) return true;
    if (form.loaded_ && observer_ != nullptr) observer_->formUnloaded(form);
    form.loaded_ = false;
    // An unloaded form hears no Deactivate, as the toolkit's did not.
    if (active_ == &form) active_ = nullptr;
    dropped_.push_back(std::move(e->instance));
    return true;
}

std::vector<Form*> Forms::loaded() const {
    std::vector<const Entry*> live;
    for (const Entry& e : entries_)
        if (e.instance) live.push_back(&e);
    std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<Form*> forms;
    for (const Entry* e : live)
        forms.push_back(e->instance.get());
    return forms;
}

void Forms::activate(Form& form) {
    if (active_ == &form) return;
    // An unloaded instance that a handler still holds is no window of the program any more: made the
    // active one, it would be remembered past the moment it is freed.
    const Entry* e = entry(form.name());
    if (e == nullptr || e->instance.get() != &form) return;
    // No form is active while the old one hears Deactivate: a handler that activates a form wins, and
    // this one then gets nothing.
    Form* old = active_;
    active_ = nullptr;
    if (old != nullptr) old->Deactivate();
    if (active_ != nullptr) return;
    active_ = &form;
    form.Activate();
    if (active_ != &form) return;
    const auto& controls = form.controls();
    if (std::none_of(controls.begin(), controls.end(),
                     [](const auto& c) { return c->takesFocus() && c->acceptsUser(); }))
        form.GotFocus();
    else if (form.activeControl() == nullptr || !HoldsFocus(*form.activeControl()))
        form.setActiveControl(NextTabStop(form, nullptr, true));
}

void Forms::settleFocus() {
    if (active_ == nullptr) return;
    Form& form = *active_;
    const Control* focused = form.activeControl();
    if (focused != nullptr && !HoldsFocus(*focused)) form.setActiveControl(NextTabStop(form, nullptr, true));
}

void Forms::deactivate(Form& form) {
    if (active_ != &form) return;
    active_ = nullptr;
    form.Deactivate();
}

void Forms::collect() {
    dropped_.clear();
}

void Forms::dropInstance(std::unique_ptr<Form> form) {
    if (form->loaded_ && observer_ != nullptr) observer_->formUnloaded(*form);
    form->loaded_ = false;
    if (active_ == form.get()) active_ = nullptr;
    dropped_.push_back(std::move(form));
}

Forms::TakenOut Forms::takeOut(const std::vector<std::string>& names) {
    TakenOut taken;
    taken.active = active_;
    for (const std::string& name : names) {
        Entry* e = entry(name);
        if (e == nullptr || e->instance == nullptr) continue;
        if (active_ == e->instance.get()) active_ = nullptr;
        taken.orders.push_back(e->order);
        taken.forms.emplace_back(e->name, std::move(e->instance));
    }
    return taken;
}

void Forms::putBack(TakenOut taken) {
    for (std::size_t i = 0; i < taken.forms.size(); ++i) {
        Entry* e = entry(taken.forms[i].first);
        if (e->instance) dropInstance(std::move(e->instance));
        e->instance = std::move(taken.forms[i].second);
        e->order = taken.orders[i];
    }
    // The window active before, when it is still a form of the program.
    for (const Entry& e : entries_)
        if (e.instance.get() == taken.active && taken.active != nullptr) active_ = taken.active;
}

void Forms::drop(TakenOut taken) {
    for (auto& [name, form] : taken.forms)
        dropInstance(std::move(form));
}

Forms::Entry* Forms::entry(std::string_view name) {
    return const_cast<Entry*>(std::as_const(*this).entry(name));
}

const Forms::Entry* Forms::entry(std::string_view name) const {
    if (lastFound_ < entries_.size() && EqualsNoCase(entries_[lastFound_].name, name)) return &entries_[lastFound_];
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (EqualsNoCase(entries_[i].name, name)) {
            lastFound_ = i;
            return &entries_[i];
        }
    return nullptr;
}

} // namespace tolvern
