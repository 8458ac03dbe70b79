/*
 * Binds the shared motor, fuel and exclusive-pair rules to the air-turnover screen, once for its
 * clicks and once for the screen as it stands. Both functions pass the same tables, so the two
 * ways cannot differ in their limits.
 */
#include "ATScreenRules.h"

#include "ATWindows.h"
#include "program/Program.h"
#include "shell/ExclusivePairs.h"
#include "shell/FuelRule.h"
#include "shell/MotorRule.h"

namespace tolvern::at {

namespace {

const MotorRule& At575 = TEFCPremiumMotorOnly;

const FuelControls FuelNames{.regulator = "optinletHighReg"};

} // namespace

void WireATScreenRules(Form& frmAT) {
    WireVoltageMotorRule(frmAT, At575);
    WireFuelRule(frmAT, FuelNames);
    WireExclusivePairs(frmAT, ExhaustFanInterlocks);
}

void ATScreenRules(Program& p) {
    Form& at = p.form(AT);
    ApplySetVoltageMotorRule(at, At575);
    ApplySetFuelRule(at, FuelNames);
    ApplyExclusivePairs(at, ExhaustFanInterlocks);
}

} // namespace tolvern::at
