// The ModelData items of a direct-fired candidate: where the pricing puts each price and weight, and
// where the grid, the totals, the documents and the selection file read them.
#pragma once

#include "program/ModelItems.h"

namespace tolvern::df {

// The items every line shares stand in program/ModelItems.h; these are the direct-fired line's own.

// Unit, motor, drive and finish.
constexpr int TopDischargeItem = 11;
constexpr int MotorAddItem = 12;
constexpr int FinishItem = 51;
constexpr int OppositeHandItem = 71;
constexpr int VAVDriveItem = 280;

// Gas train.
constexpr int GasManifoldItem = 42;
constexpr int HighPressureRegulatorItem = 43;

// Airflow, exhaust and housing options.
constexpr int GreaseLinesItem = 15;
constexpr int DoubleWallItem = 16;
constexpr int CurbItem = 44;
constexpr int ServicePlatformItem = 46;
constexpr int InsulationItem = 47;
constexpr int StandItem = 52;
constexpr int InletDamperItem = 54;
constexpr int DischargeDamperItem = 55;
constexpr int InletHoodItem = 56;
constexpr int FilterSectionItem = 57;
constexpr int DischargeHeadItem = 175;
constexpr int SuspensionFrameItem = 176;
constexpr int SingleStarterItem = 401;
constexpr int DualStarterItem = 402;
constexpr int ExhaustVFDItem = 403;
constexpr int UnitVFDItem = 404;
constexpr int ExhaustVFDByUnitItem = 405;

// Control options.
constexpr int RoomOverrideItem = 26;
constexpr int AuxiliaryRelayItem = 177;
constexpr int FailSafeItem = 178;
constexpr int FreezestatItem = 179;
constexpr int OutsideAirStatItem = 180;
constexpr int LowFireStartItem = 181;
constexpr int PropaneSwitchKitItem = 182;
constexpr int RemoteItem = 183;
constexpr int EnclosureHeaterItem = 281;
constexpr int CanadianItem = 282;
constexpr int CO2DetectorItem = 338;
constexpr int CODetectorItem = 339;
constexpr int GFIItem = 340;
constexpr int SignalConditionerItem = 341;
constexpr int SmokeDetectorItem = 342;
constexpr int LightingBoxItem = 373;
constexpr int CO2InterlockItem = 399;
constexpr int PotentiometerItem = 400;
constexpr int COInterlockItem = 406;
constexpr int BurnerLockoutLightItem = 409;
constexpr int CloggedFilterLightItem = 410;
constexpr int RemoteResetKitItem = 411;

// Weights, in pounds.
constexpr int BaseWeightItem = 150;
constexpr int FilterWeightItem = 154;
constexpr int HoodWeightItem = 155;
constexpr int InletDamperWeightItem = 157;
constexpr int DischargeDamperWeightItem = 158;
constexpr int StandWeightItem = 277;
constexpr int HeadWeightItem = 278;
constexpr int SuspensionWeightItem = 279;

} // namespace tolvern::df
