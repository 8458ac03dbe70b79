// The ModelData items of an indirect-fired candidate: where the pricing puts each price and weight, and
// where the grid, the totals, the documents and the selection file read them. Prices are whole currency
// units after the price rule, weights pounds.
#pragma once

#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/GasTrainItems.h"
#include "lines/shared/MotorPricing.h"
#include "program/ModelItems.h"

namespace tolvern::id {

// The items every line shares stand in program/ModelItems.h and the shared pricing headers; these are
// the indirect-fired line's own.

// Base unit, motor, drives and disconnect.
constexpr int HeatExchangerItem = 72;
constexpr int BlowerItem = 73;

// Control options.
constexpr int BurnerThermostatItem = 25;
constexpr int LowLimitItem = 28;
constexpr int CloggedFilterItem = 31;
constexpr int MagnahelicSLItem = 62;
constexpr int MagnahelicInstalledItem = 63;
constexpr int EconomizerItem = 75;
constexpr int PhotohelicSLItem = 78;
constexpr int PhotohelicMountedItem = 79;

// Housing options.
constexpr int LubeLinesItem = 15;
constexpr int CurbItem = 44;
constexpr int CurbShipAheadItem = 45;
constexpr int ServicePlatformItem = 46;
constexpr int InsulationItem = 47;
constexpr int VibrationIsolationItem = 48;
constexpr int PitchedRoofItem = 50;
constexpr int MountingStandItem = 52;
constexpr int WeatherizingItem = 53;

// Airflow options.
constexpr int ExtraFiltersItem = 17;
constexpr int InletDamperItem = 54;
constexpr int DischargeDamperItem = 55;
constexpr int InletHoodItem = 56;
constexpr int FilterSectionItem = 57; // consult factory for the bag and cartridge filters
constexpr int DischargeLouverItem = 58;
constexpr int MixingBoxItem = 74;
constexpr int SSSecondaryItem = 76;

// Weights, in pounds.
constexpr int MotorWeightItem = 151;
constexpr int BlowerWeightItem = 152;
constexpr int CoilSectionWeightItem = 153;
constexpr int FilterWeightItem = 154;
constexpr int HoodWeightItem = 155;
constexpr int WeatherizeWeightItem = 156;
constexpr int InletDamperWeightItem = 157;
constexpr int DischargeDamperWeightItem = 158;
constexpr int CurbWeightItem = 159;
constexpr int ServicePlatformWeightItem = 160;
constexpr int DischargeLouverWeightItem = 161;
constexpr int MountingStandWeightItem = 162;
constexpr int HeatExchangerWeightItem = 170;
constexpr int MixingBoxWeightItem = 171;
constexpr int BurnerWeightItem = 172;

// Adjustable drives come with every motor up to this size: listed "Std" and charged nothing.
constexpr double LargestStdDrivesHP = 10;
// From this motor size a fused disconnect cannot be mounted: it ships loose, and is priced and listed so.
constexpr double LooseDisconnectHP = 20;

} // namespace tolvern::id
