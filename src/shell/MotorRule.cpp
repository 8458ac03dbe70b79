/*
 * Picks a rule by voltage and applies it to the motor buttons, through the same two functions on a
 * click and on a direct call.
 */
#include "shell/MotorRule.h"

#include "platform/Form.h"
#include "shell/Voltages.h"

#include <string_view>

namespace tolvern {

// The empty third move has a null from, which ApplyMotorRule skips.
const MotorRule SinglePhaseMotors{
    false, false, true, true, {{"optMtrODPHigh", "optMtrODPStd"}, {"optMtrTEFCHigh", "optMtrTEFCStd"}, {}}};
const MotorRule ThreePhaseMotors{
    true, true, false, false, {{"optMtrODPStd", "optMtrODPHigh"}, {"optMtrTEFCStd", "optMtrTEFCHigh"}, {}}};
const MotorRule TEFCPremiumMotorOnly{
    false,
    true,
    false,
    false,
    {{"optMtrODPStd", "optMtrTEFCHigh"}, {"optMtrTEFCStd", "optMtrTEFCHigh"}, {"optMtrODPHigh", "optMtrTEFCHigh"}}};

void ApplyMotorRule(Form& f, const MotorRule& rule) {
    f.option("optMtrODPStd").setEnabled(rule.odpStandard);
    f.option("optMtrTEFCStd").setEnabled(rule.tefcStandard);
    f.option("optMtrODPHigh").setEnabled(rule.odpPremium);
    f.option("optMtrTEFCHigh").setEnabled(rule.tefcPremium);
    // Moves follow the enabling, so a target is already enabled when set; with no motor set, none
    // is chosen.
    for (const MotorRule::Move& m : rule.moves)
        if (m.from && f.option(m.from).value()) f.option(m.to).setValue(true);
}

const MotorRule& VoltageMotorRule(const Voltage& v, const MotorRule& at575) {
    // Tested before the phase, which would otherwise decide and ignore at575.
    if (std::string_view(v.code) == "5753") return at575;
    return v.phase == 1 ? SinglePhaseMotors : ThreePhaseMotors;
}

void WireVoltageMotorRule(Form& f, const MotorRule& at575) {
    // The handler refers to the rule without copying it, so at575 must outlive the handler.
    for (const Voltage& v : Voltages)
        f.option(v.button).Click += [&f, &rule = VoltageMotorRule(v, at575)] { ApplyMotorRule(f, rule); };
}

void ApplySetVoltageMotorRule(Form& f, const MotorRule& at575) {
    for (const Voltage& v : Voltages)
        if (f.option(v.button).value()) return ApplyMotorRule(f, VoltageMotorRule(v, at575));
}

} // namespace tolvern
