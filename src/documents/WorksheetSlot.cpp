/*
 * Reads the program's live data on each call and keeps no copy, so a changed control shows in the
 * next reading.
 */
#include "documents/WorksheetSlot.h"

#include "program/ModelItems.h"
#include "program/Program.h"

namespace tolvern {

const Variant& WorksheetSlot::item(int i) const {
    return p.ModelData[slot][i];
}
std::string WorksheetSlot::model() const {
    return item(ModelItem).toText();
}
bool WorksheetSlot::option(const char* form, const char* name) const {
    return p.form(form).option(name).value();
}
// Only 1 counts as checked; the greyed state, 2, does not.
bool WorksheetSlot::checked(const char* form, const char* name) const {
    return p.form(form).check(name).value() == 1;
}
// Any control that is not a combo box is read as a text box.
std::string WorksheetSlot::text(const char* form, const char* name) const {
    const Control& c = p.form(form).control(name);
    return c.kind() == ControlKind::ComboBox ? p.form(form).combo(name).text() : p.form(form).textBox(name).text();
}

} // namespace tolvern
