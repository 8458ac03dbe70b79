#include "shell/MotorRule.h"

#include "platform/Form.h"

namespace tolvern {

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
    for (const MotorRule::Move& m : rule.moves)
        if (m.from && f.option(m.from).value()) f.option(m.to).setValue(true);
}

} // namespace tolvern
