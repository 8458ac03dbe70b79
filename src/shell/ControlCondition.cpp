/*
 * Decides whether a table row holds by reading the controls of one form as they stand, stopping at
 * the first test that passes.
 */
#include "shell/ControlCondition.h"

#include "program/Program.h"

#include <algorithm>

namespace tolvern {

bool IsChosen(const Control& c) {
    switch (c.kind()) {
    case ControlKind::OptionButton:
        return static_cast<const OptionButton&>(c).value();
    case ControlKind::CheckBox:
        return static_cast<const CheckBox&>(c).value() == 1;
    default:
        // Every other kind is read as a TextBox, so the control must be one or derive from it.
        return Val(static_cast<const TextBox&>(c).text()) > 0;
    }
}

bool Holds(Program& p, const Condition& condition) {
    // Returns before the form is looked up, so a condition without tests needs no form name.
    if (condition.anyOf.empty()) return true;
    Form& f = p.form(condition.form);
    return std::any_of(condition.anyOf.begin(), condition.anyOf.end(), [&](const ControlTest& t) {
        switch (t.when) {
        case If::Set:
            return f.option(t.control).value();
        case If::NotSet:
            return !f.option(t.control).value();
        case If::Checked:
            return f.check(t.control).value() == 1;
        case If::Counted:
            return Val(f.textBox(t.control).text()) > 0;
        case If::Chosen:
            return IsChosen(f.control(t.control));
        // Leaves the switch for the true below.
        case If::Always:
            break;
        }
        return true;
    });
}

} // namespace tolvern
