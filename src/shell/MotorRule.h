// The voltage-to-motor rule that the engineering screens share: the supply voltage decides which of the
// four motor buttons (ODP and TEFC, premium and standard efficiency) can be chosen, and a set button the
// voltage does not allow moves to one it does.
#pragma once

namespace tolvern {

class Form;

// What one voltage allows, and where a set motor moves: each pair in order, a set `from` sets `to`.
struct MotorRule {
    bool odpPremium, tefcPremium, odpStandard, tefcStandard;
    struct Move {
        const char* from;
        const char* to;
    };
    Move moves[3];
};

// Single-phase motors come in standard efficiency only, three-phase ones in premium only; either way the
// choice keeps its enclosure.
extern const MotorRule SinglePhaseMotors;
extern const MotorRule ThreePhaseMotors;
// Only the TEFC premium motor.
extern const MotorRule TEFCPremiumMotorOnly;

// Enables the motor buttons of optMtrODPHigh, optMtrTEFCHigh, optMtrODPStd, optMtrTEFCStd as the rule
// allows, then moves a set button the rule does not allow.
void ApplyMotorRule(Form& f, const MotorRule& rule);

} // namespace tolvern
