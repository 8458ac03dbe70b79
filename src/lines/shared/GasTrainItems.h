// The ModelData items of a unit's burner and gas train, which the indirect-fired and the air-turnover
// lines price the same way and show in the same places.
#pragma once

#include "program/ModelItems.h"

namespace tolvern {

constexpr int ManifoldItem = 42;              // gas manifold (gas and combination fuels) or oil manifold (oil)
constexpr int HighPressureRegulatorItem = 43; // high-pressure gas regulator
constexpr int BurnerItem = 345;               // the burner
constexpr int ComboOilManifoldItem = 408;     // the oil manifold of a combination burner
// GasTrainSizeItem (198): the gas manifold's gas-train size, as the price book writes it.

} // namespace tolvern
