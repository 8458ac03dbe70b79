// A window of the headless toolkit: its controls (found by name without regard to letter case), its
// properties, and its Load, Unload, Activate and Deactivate handlers. Forms are created and dropped by Forms.
#pragma once

#include "platform/Control.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvern {

class Forms;

// The text a control shows, as the procedures read it: a text box's or combo box's text, any other control's
// caption.
std::string TextOf(const Control& c);

class Form : public Geometry {
public:
    explicit Form(std::string name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Forms* owner() const { return owner_; }

    // Window properties; the position is on the desktop, in twips.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    bool visible() const { return visible_; }
    // Shows the form and makes it the program's active window, also when it was shown already.
    void show();
    // Hiding the active window leaves the program without one: its Deactivate runs, and the desktop
    // hands the activation on (the view reports that as the user's activation).
    void hide();
    // True shows a hidden form as show() does; a form shown already stays as it is.
    void setVisible(bool v);
    // A disabled form ignores every user action on its controls.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Frame of the window: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog.
    int borderStyle = 2;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    bool centred = false; // shown centred on the screen

    // Adds a control at design time; `container` nullptr puts it on the form.
    template <class T> T& add(std::string name, int index = -1, Control* container = nullptr) {
        auto c = std::make_unique<T>(*this, std::move(name), index, container);
        T& ref = *c;
        owned_.push_back(std::move(c));
        controls_.push_back(&ref);
        tabOrder_.push_back(&ref);
        remember(ref);
        return ref;
    }

    // Finds a control by name and index (-1: not an array element), ignoring letter case.
    Control* find(std::string_view name, int index = -1) const;
    // As find, but a missing control or one of another kind is a programming error (throws std::logic_error).
    Control& control(std::string_view name, int index = -1) const;
    CommandButton& button(std::string_view name, int index = -1) const;
    OptionButton& option(std::string_view name, int index = -1) const;
    CheckBox& check(std::string_view name, int index = -1) const;
    TextBox& textBox(std::string_view name, int index = -1) const;
    ComboBox& combo(std::string_view name, int index = -1) const;
    Label& label(std::string_view name, int index = -1) const;
    Frame& frame(std::string_view name, int index = -1) const;
    Image& image(std::string_view name, int index = -1) const;
    Line& line(std::string_view name, int index = -1) const;
    Shape& shape(std::string_view name, int index = -1) const;
    FlexGrid& grid(std::string_view name, int index = -1) const;
    TabStrip& tabStrip(std::string_view name, int index = -1) const;
    DirList& dirList(std::string_view name, int index = -1) const;
    FileList& fileList(std::string_view name, int index = -1) const;

    // What the procedures read of a control by name, whatever its kind: whether the user chose it (an
    // option button set, a check box checked; no other kind is ever chosen), and the text it shows (a text
    // box's or combo box's text, any other control's caption).
    bool chosen(std::string_view name, int index = -1) const;
    std::string text(std::string_view name, int index = -1) const;
    // The text given for the first chosen control of a group: nullptr, or "" with firstSetText, when none
    // is. The documents print the choice of an option group this way.
    using ChoiceTexts = std::span<const std::pair<const char*, const char*>>;
    const char* firstChosen(ChoiceTexts choices) const;
    std::string firstSetText(ChoiceTexts choices) const;
    std::string firstSetText(std::initializer_list<std::pair<const char*, const char*>> choices) const {
        return firstSetText(ChoiceTexts(choices.begin(), choices.size()));
    }

    // Every control in stacking order, back to front.
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls whose container is `container` (nullptr: the form), back to front.
    std::vector<Control*> children(const Control* container) const;
    void raise(Control& c, bool toFront);

    // The order Tab walks the controls in: the order they were added unless a control was placed.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    // Places the control at `index` of the tab order (at its end when `index` is past it), the others
    // closing up behind it, as the toolkit's TabIndex does.
    void setTabIndex(Control& c, std::size_t index);

    Control* activeControl() const { return active_; }
    void setActiveControl(Control* c); // LostFocus of the old, GotFocus of the new

    // The window's close box, as the user clicks it: asks Unload (which may cancel) and drops the form.
    void userClose();
    // The user switches to this window (clicks it, or picks it on the desktop): a shown, enabled form
    // becomes the program's active window.
    void userActivate();
    // The user presses Escape in this window: its Cancel button (a command button whose `cancel` is set) is
    // clicked, as the user's click would, where the user can reach it; a window without one ignores the key.
    void userEscape();

    // Tells the observer that a property of the form or of one of its controls changed; silent until the
    // form's Load has run (the observer learns the whole form from formLoaded).
    void changed();
    void controlChanged(Control& c);

protected:
    void placed() override { changed(); }
    friend class Forms;
    // Runs when the form is created, before anything else can refer to it.
    virtual void Load() {}
    // Runs when the form is unloaded; setting cancel keeps it loaded.
    virtual void Unload(bool& cancel) { (void)cancel; }
    // Run when the form becomes the program's active window, and when it stops being that because
    // another form of the program became active or it was hidden (not when it is unloaded).
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Runs when the form itself takes the focus: on becoming active while none of its controls can.
    virtual void GotFocus() {}

private:
    // A control's name (viewed in the control, whose name never changes) and index; hashed and compared
    // without regard to letter case, so a look-up needs no folded copy of the name.
    struct ControlKey {
        std::string_view name;
        int index;
    };
    struct ControlKeyHash {
        std::size_t operator()(const ControlKey& k) const;
    };
    struct ControlKeyEqual {
        bool operator()(const ControlKey& a, const ControlKey& b) const;
    };
    void remember(Control& c);

    std::string name_;
    Forms* owner_ = nullptr;
    std::string caption_;
    Color backColor_ = RGB(212, 208, 200);
    bool visible_ = false, enabled_ = true;
    bool loaded_ = false, unloading_ = false; // kept by Forms
    // The controls as they were added, and the same in stacking order: the screens restack their toolbars
    // as they are made, and a pointer of the stack moves in one shift.
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    // The screens find their controls by name on every step. A name and index that several controls share
    // stands for the one added first: a screen restacking its controls never changes what a name finds.
    std::unordered_map<ControlKey, Control*, ControlKeyHash, ControlKeyEqual> byName_;
    Control* active_ = nullptr;
};

} // namespace tolvern
