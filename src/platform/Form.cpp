// A window of the headless toolkit: properties, finding controls by name, stacking and focus.
#include "platform/Form.h"

#include "platform/Forms.h"
#include "platform/NoCase.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tolvern {

namespace {

// Keeps a window's state and finds its controls. Look-ups go through `byName_`: `find` gives null
// for a missing control, `control` throws, and the typed accessors also throw when the kind is
// wrong. `controls_` holds the stacking order and `tabOrder_` a separate order that `setTabIndex`
// rearranges. Showing, hiding and activating change the form first and then tell `owner_`, which
// may be null. Changes reach the owner's observer only once the form is loaded.
const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::CommandButton:
        return "CommandButton";
    case ControlKind::OptionButton:
        return "OptionButton";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::TextBox:
        return "TextBox";
    case ControlKind::ComboBox:
        return "ComboBox";
    case ControlKind::ListBox:
        return "ListBox";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::PictureBox:
        return "PictureBox";
    case ControlKind::Image:
        return "Image";
    case ControlKind::Line:
        return "Line";
    case ControlKind::Shape:
        return "Shape";
    case ControlKind::FlexGrid:
        return "FlexGrid";
    case ControlKind::TabStrip:
        return "TabStrip";
    case ControlKind::DriveList:
        return "DriveList";
    case ControlKind::DirList:
        return "DirList";
    case ControlKind::FileList:
        return "FileList";
    }
    return "control";
}

// A negative index stands for a control without one: "Main", "Text1" and 2 give "Main.Text1(2)",
// while -1 gives "Main.Text1".
std::string FullName(const Form& form, std::string_view name, int index) {
    std::string full = form.name() + "." + std::string(name);
    if (index >= 0) full += "(" + std::to_string(index) + ")";
    return full;
}

// The check on `kind()` is what makes the static_cast valid, so a control's kind must match the
// class it was built as.
template <class T> T& Typed(const Form& form, std::string_view name, int index, ControlKind kind) {
    Control& c = form.control(name, index);
    if (c.kind() != kind)
        throw std::logic_error(FullName(form, name, index) + " is a " + KindName(c.kind()) + ", not a " +
                               KindName(kind));
    return static_cast<T&>(c);
}

} // namespace

Form::Form(std::string name) : Geometry(4800, 3600), name_(std::move(name)) {}

void Form::setCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    changed();
}

void Form::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed();
}

void Form::show() {
    // A visible form that is not the active one goes on, so `show()` also brings it forward.
    // Without an owner, being visible is enough to stop here.
    if (visible_ && (owner_ == nullptr || owner_->active() == this)) return;
    // Shown again, the window starts where it started when first shown: the button last clicked before it
    // was hidden (a toolbar jump) would otherwise take the user's next Enter. The control it had hears
    // nothing, as it heard nothing when the window went.
    if (!visible_) active_ = nullptr;
    // Set before `activate`, so whatever that call runs already finds the form visible.
    visible_ = true;
    changed();
    if (owner_ != nullptr) owner_->activate(*this);
}

void Form::hide() {
    if (!visible_) return;
    // Cleared before `deactivate`, so a nested `hide()` returns at once.
    visible_ = false;
    changed();
    if (owner_ != nullptr) owner_->deactivate(*this);
}

void Form::setVisible(bool v) {
    if (!v)
        hide();
    else if (!visible_)
        show();
}

void Form::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed();
}

std::size_t Form::ControlKeyHash::operator()(const ControlKey& k) const {
    // Must agree with `ControlKeyEqual`: names that differ only in letter case have to hash alike,
    // or a look-up would miss its control.
    const std::uint64_t h = NoCaseHash{}(k.name);
    // Index -1 becomes 0 and leaves the name's hash as it was before the multiplication; index 0
    // becomes 1.
    return static_cast<std::size_t>((h ^ static_cast<std::uint32_t>(k.index + 1)) * 1099511628211ULL);
}

bool Form::ControlKeyEqual::operator()(const ControlKey& a, const ControlKey& b) const {
    return a.index == b.index && EqualsNoCase(a.name, b.name);
}

void Form::remember(Control& c) {
    // The first control under a name and index keeps the entry; a later one with the same key does
    // not replace it.
    byName_.try_emplace(ControlKey{c.name(), c.index()}, &c);
}

Control* Form::find(std::string_view name, int index) const {
    auto it = byName_.find(ControlKey{name, index});
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(std::string_view name, int index) const {
    Control* c = find(name, index);
    if (c == nullptr) throw std::logic_error("there is no control " + FullName(*this, name, index));
    return *c;
}

// clang-format off
CommandButton& Form::button(std::string_view n, int i) const { return Typed<CommandButton>(*this, n, i, ControlKind::CommandButton); }
OptionButton& Form::option(std::string_view n, int i) const { return Typed<OptionButton>(*this, n, i, ControlKind::OptionButton); }
CheckBox& Form::check(std::string_view n, int i) const { return Typed<CheckBox>(*this, n, i, ControlKind::CheckBox); }

// A check box counts only when its value is exactly 1, so 2 gives false. A control of another kind
// gives false, but a missing one throws from `control`.
bool Form::chosen(std::string_view n, int i) const {
    const Control& c = control(n, i);
    switch (c.kind()) {
    case ControlKind::OptionButton:
        return static_cast<const OptionButton&>(c).value();
    case ControlKind::CheckBox:
        return static_cast<const CheckBox&>(c).value() == 1;
    default:
        return false;
    }
}

std::string TextOf(const Control& c) {
    switch (c.kind()) {
    case ControlKind::TextBox:
        return static_cast<const TextBox&>(c).text();
    case ControlKind::ComboBox:
        return static_cast<const ComboBox&>(c).text();
    default:
        return c.caption();
    }
}

std::string Form::text(std::string_view n, int i) const {
    return TextOf(control(n, i));
}

// The order of the list decides when several are chosen. A name the form lacks throws only if the
// search gets that far, since it stops at the first chosen control.
const char* Form::firstChosen(ChoiceTexts choices) const {
    for (const auto& [name, text] : choices)
        if (chosen(name)) return text;
    return nullptr;
}

std::string Form::firstSetText(ChoiceTexts choices) const {
    const char* text = firstChosen(choices);
    // A std::string must not be built from a null pointer, so no choice becomes empty text here.
    return text ? text : "";
}
TextBox& Form::textBox(std::string_view n, int i) const { return Typed<TextBox>(*this, n, i, ControlKind::TextBox); }
ComboBox& Form::combo(std::string_view n, int i) const { return Typed<ComboBox>(*this, n, i, ControlKind::ComboBox); }
Label& Form::label(std::string_view n, int i) const { return Typed<Label>(*this, n, i, ControlKind::Label); }
Frame& Form::frame(std::string_view n, int i) const { return Typed<Frame>(*this, n, i, ControlKind::Frame); }
Image& Form::image(std::string_view n, int i) const { return Typed<Image>(*this, n, i, ControlKind::Image); }
Line& Form::line(std::string_view n, int i) const { return Typed<Line>(*this, n, i, ControlKind::Line); }
Shape& Form::shape(std::string_view n, int i) const { return Typed<Shape>(*this, n, i, ControlKind::Shape); }
FlexGrid& Form::grid(std::string_view n, int i) const { return Typed<FlexGrid>(*this, n, i, ControlKind::FlexGrid); }
TabStrip& Form::tabStrip(std::string_view n, int i) const { return Typed<TabStrip>(*this, n, i, ControlKind::TabStrip); }
DirList& Form::dirList(std::string_view n, int i) const { return Typed<DirList>(*this, n, i, ControlKind::DirList); }
FileList& Form::fileList(std::string_view n, int i) const { return Typed<FileList>(*this, n, i, ControlKind::FileList); }
// clang-format on

std::vector<Control*> Form::children(const Control* container) const {
    // Takes direct children only, in stacking order; a null container gives the controls whose
    // container is null.
    std::vector<Control*> result;
    for (const auto& c : controls_)
        if (c->container() == container) result.push_back(c);
    return result;
}

// The end of `controls_` is the front. From A B C D, raising B gives A C D B, and sending C back
// gives C A B D; the others keep their order. A control that is not in the list is ignored,
// without a change notice.
void Form::raise(Control& c, bool toFront) {
    auto it = std::find(controls_.begin(), controls_.end(), &c);
    if (it == controls_.end()) return;
    if (toFront)
        std::rotate(it, it + 1, controls_.end());
    else
        std::rotate(controls_.begin(), it, it + 1);
    controlChanged(c);
}

void Form::setTabIndex(Control& c, std::size_t index) {
    auto it = std::find(tabOrder_.begin(), tabOrder_.end(), &c);
    if (it == tabOrder_.end()) return;
    tabOrder_.erase(it);
    // The index counts positions after the removal: moving A in A B C D to 2 gives B C A D. An
    // index of 9 is cut to 3, the shortened size, and puts it last.
    tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(std::min(index, tabOrder_.size())), &c);
}

void Form::setActiveControl(Control* c) {
    Control* old = active_;
    if (c == old) return;
    // No control holds the focus while the old one hears LostFocus: a handler that puts the focus back
    // (or elsewhere) wins, and the new control then gets nothing.
    active_ = nullptr;
    if (old != nullptr && old->LostFocus) old->LostFocus();
    // The handler's own call has by then finished the whole move, GotFocus included, so going on
    // would take the focus away again.
    if (active_ != nullptr) return;
    active_ = c;
    changed();
    // Runs last, so a handler sees its control as the active one and may itself move the focus on.
    if (c != nullptr && c->GotFocus) c->GotFocus();
}

void Form::userActivate() {
    // A hidden or disabled form does not come forward when the user picks it.
    if (visible_ && enabled_ && owner_ != nullptr) owner_->activate(*this);
}

void Form::userEscape() {
    // With several cancel buttons, the one furthest back in the stacking order is clicked.
    // Returning straight after the click also keeps the loop from going on over `controls_` once
    // handlers have run.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::CommandButton && static_cast<CommandButton*>(c)->cancel) {
            c->userClick();
            return;
        }
}

void Form::userClose() {
    if (owner_ != nullptr) {
        // The owner unloads by name, and nothing of this form is touched after the call.
        owner_->unload(name_);
        return;
    }
    bool cancel = false;
    Unload(cancel);
}

void Form::changed() {
    // Changes made before the form is loaded are not reported. The null tests must stay in this
    // order, as the observer is reached through the owner.
    if (loaded_ && owner_ != nullptr && owner_->observer() != nullptr) owner_->observer()->formChanged(*this);
}

void Form::controlChanged(Control& c) {
    if (loaded_ && owner_ != nullptr && owner_->observer() != nullptr) owner_->observer()->controlChanged(c);
}

} // namespace tolvern
