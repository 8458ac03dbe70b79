// A box as a refusal names it to the user: by the caption beside it or over it, as the screen shows it.
#include "jobfile/SelectionValues.h"
#include "platform/Form.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace tolvern {

std::string CaptionName(const Control& c) {
    std::string name;
    for (char ch : c.caption())
        if (ch != '&' && ch != '\r' && ch != '\n') name += ch;
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    return name;
}

namespace {

// The caption just left of a control on its line (a label, or the choice a box belongs to: "Other" and
// its box), and the nearest label above it that spans it (the heading of its column); the first names it.
// Else a label just right of it on its line ("Qty - Extra Set(s) of Filters" after its box).
struct Captions {
    const Control* left = nullptr;
    const Control* heading = nullptr;
    const Control* right = nullptr;
};

Captions CaptionsOf(const Form& f, const Control& box) {
    Captions found;
    for (const auto& c : f.controls()) {
        const bool label = c->kind() == ControlKind::Label;
        const bool choice = c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox;
        if ((!label && !choice) || c->container() != box.container() || CaptionName(*c).empty()) continue;
        const int right = c->left() + c->width(), bottom = c->top() + c->height();
        if (c->top() < box.top() + box.height() && bottom > box.top() && right <= box.left() + 60 &&
            right >= box.left() - 600 && (found.left == nullptr || right > found.left->left() + found.left->width()))
            found.left = c;
        if (label && c->left() < box.left() + box.width() && right > box.left() && bottom <= box.top() + 60 &&
            (found.heading == nullptr || bottom > found.heading->top() + found.heading->height()))
            found.heading = c;
        if (label && c->top() < box.top() + box.height() && bottom > box.top() &&
            c->left() >= box.left() + box.width() - 60 && c->left() <= box.left() + box.width() + 300 &&
            (found.right == nullptr || c->left() < found.right->left()))
            found.right = c;
    }
    return found;
}

// Whether another caption of the form reads as this one: "Contact:" beside the rep's contact, the customer's
// and the call-ahead one. The caption alone then does not tell its boxes apart.
bool SharedCaption(const Form& f, const Control& caption) {
    const std::string name = CaptionName(caption);
    return std::ranges::count_if(
               f.controls(), [&](const auto& c) { return c->kind() == caption.kind() && CaptionName(*c) == name; }) > 1;
}

// The block a box stands in, as the screen heads it: the heading over it ("Rep Information"), else the caption
// of its frame ("Call Ahead"); empty where it has neither.
std::string BlockName(const Captions& own, const Control& box) {
    if (own.heading) return CaptionName(*own.heading);
    return box.container() != nullptr ? CaptionName(*box.container()) : std::string();
}

// The lines of an address under its heading (the customer's, the project's, a destination's) have no caption
// of their own: each is named by the field it holds, in the words of the customer window's labels.
const char* AddressPart(std::string_view control) {
    constexpr std::pair<std::string_view, const char*> Parts[] = {
        {"Address1", "Address 1"}, {"Address2", "Address 2"}, {"City", "City"},
        {"State", "State"},        {"ZipCode", "Zip"},        {"Zip", "Zip"},
    };
    for (const auto& [ending, part] : Parts)
        if (control.ends_with(ending)) return part;
    return nullptr;
}

} // namespace

std::string BoxName(const Form& f, const char* control) {
    const Control& box = f.control(control);
    const Captions own = CaptionsOf(f, box);
    if (own.left) {
        const std::string block = SharedCaption(f, *own.left) ? BlockName(own, box) : std::string();
        return "the " + (block.empty() ? "" : block + " ") + CaptionName(*own.left) + " box";
    }
    if (own.heading) {
        const char* part = AddressPart(control);
        return "the " + CaptionName(*own.heading) + (part != nullptr ? " " + std::string(part) : "") + " box";
    }
    if (own.right) return "the " + CaptionName(*own.right) + " box";
    // A box alone in a frame of its own is named by the heading over the frame.
    for (const Control* k = box.container(); k != nullptr; k = k->container())
        if (const Control* heading = CaptionsOf(f, *k).heading) return "the " + CaptionName(*heading) + " box";
    return "the box " + std::string(control);
}

} // namespace tolvern
