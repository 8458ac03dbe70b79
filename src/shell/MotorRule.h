// The voltage-to-motor rule that the engineering screens share: the supply voltage decides which of the
// four motor buttons (ODP and TEFC, premium and standard efficiency) can be chosen, and a set button the
// voltage does not allow moves to one it does.
#pragma once

namespace tolvern {

class Form;
struct Voltage;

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

// The rule each voltage applies: single-phase and three-phase motors by its phase, and at 575/3/60 the
// line's own rule `at575` (three-phase motors on one line, the TEFC premium motor only on the others).
const MotorRule& VoltageMotorRule(const Voltage& v, const MotorRule& at575);

// Each voltage button of the screen applies its rule when it is set, by the user or by code.
void WireVoltageMotorRule(Form& f, const MotorRule& at575);

// Applies the rule of the voltage button that is set, as its click would; nothing when none is.
void ApplySetVoltageMotorRule(Form& f, const MotorRule& at575);

} // namespace tolvern
