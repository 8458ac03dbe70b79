// The control kinds of the headless toolkit but the text box, the lists and the grid: common properties,
// focus, buttons, option groups, check boxes, the passive kinds and the tab strip.
#include "platform/Control.h"

#include "platform/Form.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace tolvern {

namespace {

// Changes a control's state and raises the events that go with it, for code and for a simulated
// user alike. The simple setters store a value through Assign and call changed() when it differs,
// which hands the control to its form; focus and stacking are asked of the form too. The click
// methods first check acceptsUser(), then take the focus where the kind allows it, then set a
// value or run Click. New values are stored before handlers run, so a handler reads the state it
// is told about.
constexpr Color White = RGB(255, 255, 255);

} // namespace

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : Geometry(0, 0), form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

// The simple properties: set, and tell the view when the value really changed.
template <class T> static bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

void Control::setVisible(bool v) {
    if (Assign(visible_, v)) changed();
}
void Control::setEnabled(bool v) {
    if (Assign(enabled_, v)) changed();
}
void Control::setForeColor(Color c) {
    if (Assign(foreColor_, c)) changed();
}
void Control::setBackColor(Color c) {
    if (Assign(backColor_, c)) changed();
}
void Control::setFont(const Font& f) {
    if (!Assign(font_, f)) return;
    captionChanged();
    changed();
}
void Control::setCaption(const std::string& c) {
    // An equal caption ends here, so a Change handler that sets the same caption again does not go
    // round forever.
    if (!Assign(caption_, c)) return;
    captionChanged();
    changed();
    if (kind_ == ControlKind::Label) Change();
}
void Control::setToolTipText(const std::string& t) {
    if (Assign(toolTip_, t)) changed();
}
void Control::setPicture(const std::string& p) {
    if (Assign(picture_, p)) changed();
}

void Control::zOrder(int position) {
    // Only 0 asks for the front; any other number, not just 1, is passed on as false.
    form_.raise(*this, position == 0);
}

void Control::setFocus() {
    form_.setActiveControl(this);
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

bool Control::acceptsUser() const {
    // Starts at the control itself and climbs outward, so a button whose own enabled() is true is
    // still out of reach inside a disabled frame.
    for (const Control* c = this; c != nullptr; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return form_.enabled();
}

bool Control::takesFocus() const {
    switch (kind_) {
    case ControlKind::Label:
        return static_cast<const Label*>(this)->menuItem;
    case ControlKind::Frame:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::Shape:
        return false;
    default:
        return true;
    }
}

void Control::userClick() {
    if (!acceptsUser()) return;
    // takesFocus() is true for a menu item, so the kind is tested as well; without that, clicking
    // a menu item would move the focus.
    if (takesFocus() && kind_ != ControlKind::Label) setFocus();
    Click();
}

void Control::userDblClick() {
    if (acceptsUser()) DblClick();
}

void Control::userMouseMove(int x, int y) {
    if (acceptsUser() && MouseMove) MouseMove(0, 0, x, y);
}

void Control::changed() {
    form_.controlChanged(*this);
}

CommandButton::CommandButton(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::CommandButton, std::move(name), index, container) {}

void CommandButton::setDisabledPicture(const std::string& p) {
    if (Assign(disabledPicture_, p)) changed();
}

OptionButton::OptionButton(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::OptionButton, std::move(name), index, container) {}

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    // The siblings are cleared first and this button is set after them, so Click finds exactly one
    // button of the group set. An observer told of a cleared sibling sees this one still unset.
    if (v) {
        // Clearing the group's other buttons runs none of their handlers.
        for (Control* c : form().children(container())) {
            if (c->kind() != ControlKind::OptionButton || c == this) continue;
            auto& other = static_cast<OptionButton&>(*c);
            if (other.value_) {
                other.value_ = false;
                other.changed();
            }
        }
    }
    value_ = v;
    changed();
    if (v) Click();
}

void OptionButton::userClick() {
    if (!acceptsUser()) return;
    setFocus();
    // setValue(true) returns early on a button already set and fires Click itself on one that is
    // not, so each branch runs Click once.
    if (value_)
        Click();
    else
        setValue(true);
}

void OptionButton::setDownPicture(const std::string& p) {
    if (Assign(downPicture_, p)) changed();
}

CheckBox::CheckBox(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::CheckBox, std::move(name), index, container) {}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    changed();
    Click();
}

void CheckBox::userClick() {
    if (!acceptsUser()) return;
    setFocus();
    // A grayed box (2) becomes checked: clicks take it from 2 to 1, then to 0. The new value
    // differs each time, so setValue fires Click.
    setValue(value_ == 1 ? 0 : 1);
}

Label::Label(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Label, std::move(name), index, container) {}

void Label::captionChanged() {
    if (!autoSize) return;
    // A fixed single border takes two pixels (of 15 twips) on every side.
    const int border = borderStyle == 1 ? 60 : 0;
    int widest = 0, lines = 0;
    const std::string& text = caption();
    // The bound is inclusive so that an empty caption still counts as one line and a closing line
    // feed adds an empty one: "A\n" gives two. The last line sets start past size(), which ends
    // the loop.
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // A carriage return left from CR LF would otherwise be measured as a character of the
        // catch-all class.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        widest = std::max(widest, TextWidth(line, font()));
        start = end + 1;
    }
    // The top-left corner stays put whatever the alignment. "OK" in the default font with a border
    // becomes 215 + 60 wide and 198 + 60 high.
    move(left(), top(), widest + border, lines * TextHeight(font()) + border);
}

namespace {

// Advance widths in thousandths of the font size, regular and bold, per class of character.
struct WidthClass {
    const char* characters; // nullptr: every character no other row names
    int regular, bold;
};
// The first matching row wins, so the nullptr row must stay last or it would hide those after it.
// M and W are missing from the capitals because they have a wider row of their own.
constexpr WidthClass WidthClasses[] = {
    {"0123456789", 546, 637}, {" ", 313, 293},    {".,:;'|!ijl", 250, 320},
    {"-()[]/frt", 363, 416},  {"mwMW", 840, 960}, {"ABCDEFGHIJKLNOPQRSTUVXYZ", 650, 720},
    {nullptr, 520, 590},
};

int WidthPerMille(char c, bool bold) {
    for (const WidthClass& w : WidthClasses)
        if (w.characters == nullptr || std::string_view(w.characters).find(c) != std::string_view::npos)
            return bold ? w.bold : w.regular;
    // Not reached while the table ends in the nullptr row, which matches every character.
    return 0;
}

} // namespace

// "OK" at 8.25 points, regular: 650 + 650 = 1300 thousandths, times 8.25 * 20 / 1000 is 214.5,
// rounded to 215 twips.
int TextWidth(const std::string& text, const Font& font) {
    long perMille = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a character of several bytes counts
    // once, by its lead byte, in the catch-all class.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) perMille += WidthPerMille(c, font.bold);
    // One point is 20 twips.
    return static_cast<int>(std::lround(perMille * font.size * 20 / 1000));
}

int TextHeight(const Font& font) {
    // A line is 1.2 times the font size: 8.25 points are 165 twips, giving 198.
    return static_cast<int>(std::lround(font.size * 20 * 1.2));
}

Frame::Frame(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Frame, std::move(name), index, container) {}

PictureBox::PictureBox(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::PictureBox, std::move(name), index, container) {}

Image::Image(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Image, std::move(name), index, container) {}

Line::Line(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Line, std::move(name), index, container) {}

Shape::Shape(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::Shape, std::move(name), index, container) {
    // White differs from the default grey, so changed() already reaches the form while this
    // constructor runs.
    setBackColor(White);
}

TabStrip::TabStrip(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::TabStrip, std::move(name), index, container) {}

void TabStrip::setTabs(std::vector<std::string> captions) {
    tabs_ = std::move(captions);
    // Selection returns to 1 without a Click, and stays 1 even when the new list is empty.
    selected_ = 1;
    changed();
}

void TabStrip::selectTab(int i) {
    // Tested before the range, so asking for the current number never throws, even on a strip
    // without tabs.
    if (i == selected_) return;
    if (i < 1 || i > static_cast<int>(tabs_.size()))
        throw std::out_of_range(form().name() + "." + name() + " has no tab " + std::to_string(i));
    selected_ = i;
    changed();
    Click();
}

void TabStrip::userSelectTab(int i) {
    // A pick outside the tabs is ignored here, where selectTab throws.
    if (!acceptsUser() || i < 1 || i > static_cast<int>(tabs_.size())) return;
    setFocus();
    if (i != selected_) {
        selected_ = i;
        changed();
    }
    // Unlike selectTab, this fires Click for the tab already selected too; the view is told only
    // of a real change.
    Click();
}

} // namespace tolvern
