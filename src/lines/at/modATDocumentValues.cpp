/*
 * Takes the voltage from the screen's form and the motor count from the model name alone.
 */
#include "modATDocumentValues.h"

#include "ATWindows.h"
#include "documents/WorksheetHeader.h"
#include "program/Program.h"

namespace tolvern::at {

Variant GetATVoltageText(Program& p) {
    return ChosenVoltageText(p.form(AT));
}

int ATBlowerMotors(const std::string& model) {
    const auto hyphen = model.find('-');
    // Without the npos test, npos + 1 would wrap to 0 and read the name's first character.
    if (hyphen == std::string::npos || hyphen + 1 >= model.size()) return 1;
    const char digit = model[hyphen + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 1;
}

} // namespace tolvern::at
