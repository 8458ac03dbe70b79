// The ModelData items of an air-turnover candidate: where the pricing puts each price and weight, and where
// the totals, the grid, the documents and the selection file read them. Prices are whole currency units
// after the price rule, weights pounds as the book holds them.
#pragma once

#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/GasTrainItems.h"
#include "lines/shared/MotorPricing.h"
#include "program/ModelItems.h"

namespace tolvern::at {

// The items every line shares (ModelItems.h), the burner and gas train (GasTrainItems.h), the blower motors
// and their disconnect (MotorPricing.h) and the control options (ControlOptionPricing.h) keep their shared
// names; these are the line's own.

// The model's heat module, written by the selection beside the model designation.
constexpr int HeatTypeItem = 8; // the heat type, such as "45-1.0"

// Housing options and the filter section.
constexpr int VibrationIsolationItem = 48;
constexpr int FilterSectionItem = 57;
constexpr int SSSecondaryItem = 76;
constexpr int FieldExtensionsItem = 77; // all the 48-inch field-assembled extensions together

// Weights, in pounds.
constexpr int BaseWeightItem = 150;
constexpr int SecondWeightItem = 151; // counted by the totals; this line weighs nothing into it

} // namespace tolvern::at
