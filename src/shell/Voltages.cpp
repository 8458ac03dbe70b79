/*
 * Finds the first table entry whose option is set, and cuts a voltage's text before its last
 * slash.
 */
#include "shell/Voltages.h"

#include "platform/Form.h"

namespace tolvern {

const Voltage* ChosenVoltage(const Form& engineering) {
    for (const Voltage& v : Voltages)
        if (engineering.option(v.button).value()) return &v;
    return nullptr;
}

std::string VoltageAndPhase(const Voltage& v) {
    const std::string text = v.text;
    return text.substr(0, text.rfind('/'));
}

} // namespace tolvern
