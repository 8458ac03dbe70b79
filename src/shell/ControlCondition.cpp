#include "shell/ControlCondition.h"

#include "program/Program.h"

#include <algorithm>

namespace tolvern {

bool IsChosen(const Form& f, const char* control) {
    const ControlKind kind = f.control(control).kind();
    if (kind == ControlKind::TextBox || kind == ControlKind::ComboBox) return Val(f.text(control)) > 0;
    return f.chosen(control);
}

bool Holds(Program& p, const Condition& condition) {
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
            return IsChosen(f, t.control);
        case If::Always:
            break;
        }
        return true;
    });
}

} // namespace tolvern
