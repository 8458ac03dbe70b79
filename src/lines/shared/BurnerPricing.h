// The burner and gas-train prices of an indirect-fired or air-turnover candidate: the burner, the gas or
// oil manifold with its gas-train size, the high-pressure regulator and a combination burner's oil
// manifold, chosen by capacity band from the fuel, firing rate, burner type, voltage and insurance
// requirement on the line's own screen.
#pragma once

#include "program/Program.h"

namespace tolvern {

// Where a line keeps the burner choices: the form holding the fuel, burner-type, gas-train and regulator
// buttons (named alike on both lines), and the name of its high-pressure regulator button.
struct BurnerScreen {
    const char* form;
    const char* highRegulator;
};

// Prices the burner and gas train of one "GOOD" slot by GasCFH and OilGPH; `at575` when the slot's supply
// is 575/3/60, whose burners are listed apart. Writes BurnerItem, ManifoldItem, GasTrainSizeItem,
// HighPressureRegulatorItem and ComboOilManifoldItem as the fuel asks; with no fuel chosen, nothing.
void PriceBurnerAndGasTrain(Program& p, const BurnerScreen& screen, ModelSlot& slot, bool at575);

} // namespace tolvern
