/*
 * Reads one slot's row of `ModelData`, and the controls of a form found by name; `item` returns a
 * reference, so a caller can change the stored value.
 */
#include "program/LineSlot.h"

#include "program/ModelItems.h"
#include "program/Program.h"

namespace tolvern {

Variant& LineSlot::item(int i) const {
    return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
}
std::string LineSlot::model() const {
    return item(ModelItem).toText();
}
bool LineSlot::option(const char* form, const char* name) const {
    return p.form(form).option(name).value();
}
// Only the value 1 counts as checked.
bool LineSlot::checked(const char* form, const char* name) const {
    return p.form(form).check(name).value() == 1;
}
std::string LineSlot::text(const char* form, const char* name) const {
    return p.form(form).text(name);
}

} // namespace tolvern
