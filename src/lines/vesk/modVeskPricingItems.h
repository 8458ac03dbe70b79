// The ModelData items a Vesk candidate's pricing writes: where each price goes, and where the grid, the
// totals, the documents and the selection file read it. Prices are whole currency units after the price
// rule unless a name says otherwise.
#pragma once

#include "lines/shared/GasTrainItems.h"
#include "lines/shared/MotorPricing.h"
#include "program/ModelItems.h"

namespace tolvern::vesk {

// The gas-train sizes of the two burner variants, written by the selection.
constexpr int GasTrainSizeNP1Item = 374; // -NP1 gas-train size; "N/A" on a fan-only candidate
constexpr int GasTrainSizeNP2Item = 375;

// Base unit, motor, burner and gas train.
constexpr int ExtFanMotorItem = 372; // external fan motor with belt guard
constexpr int FanMotorItem = BlowerMotorItem;
constexpr int MotorKitItem = 344;   // capacitor, soft start or variable frequency drive
constexpr int CodeOptionItem = 346; // CM 248, Minnesota or Canadian burner code option
constexpr int WiringItem = 368;     // NFPA79 wiring
constexpr int GasTrainItem = ManifoldItem;
using tolvern::BurnerItem;
using tolvern::HighPressureRegulatorItem;

// Airflow options.
constexpr int ExtraFiltersItem = 17;
constexpr int InletDamperItem = 54;
constexpr int HoodItem = 56;           // inlet hood, OA louver or inlet plenum
constexpr int FilterSectionItem = 57;  // OA filter or mix-box section
constexpr int DischargeHeadItem = 175; // discharge plate or head
constexpr int DischargeSleeveItem = 284;
constexpr int ReturnSleeveItem = 285;
constexpr int OASleeveItem = 286;

// Control options.
constexpr int HVDamperItem = 184;
constexpr int DuplexOutletItem = 293; // 120V duplex GFCI service outlet, by either power source

// Housing options.
constexpr int CurbItem = 44;
constexpr int CurbShipAheadItem = 45;
constexpr int BasicPlatformItem = 46;
constexpr int BasicInsulationItem = 47;
constexpr int VibrationIsolationItem = 48;
constexpr int PaintItem = 51;
constexpr int StandOrBaseItem = 52;
constexpr int SheavesItem = 287;
constexpr int AluminumConeItem = 288;
constexpr int ClassIIWheelItem = 289;
constexpr int ConeGuardItem = 290;
constexpr int BearingCoolerItem = 291;
constexpr int BeltGuardsItem = 292;
constexpr int SectionPlatformItem = 347; // platform of the OA filter or mix-box section
constexpr int VeskLegsPriceItem = 348;
constexpr int VeskLegsQtyItem = 349;
constexpr int VeskAddlLegsPriceItem = 350;
constexpr int VeskAddlLegsQtyItem = 351;
constexpr int VeskMixBoxLegsPriceItem = 352;
constexpr int VeskMixBoxLegsQtyItem = 353;
constexpr int VeskEvapLegsPriceItem = 354;
constexpr int VeskEvapLegsQtyItem = 355;
constexpr int VeskCoilLegsPriceItem = 356;
constexpr int VeskCoilLegsQtyItem = 357;
constexpr int VeskPlenumLegsPriceItem = 358;
constexpr int VeskPlenumLegsQtyItem = 359;
constexpr int VeskEvapPriceItem = 360; // the book price as read, not divided
constexpr int SectionInsulationItem = 361;
constexpr int ExhaustModeItem = 362;
constexpr int LadderItem = 363;
constexpr int CoilCabinetItem = 367; // the book price as read, not divided
constexpr int VeskECMSizeItem = 389; // the evaporative module's size, a base model designation
constexpr int CurbMotorItem = 390;
constexpr int CurbEvapItem = 391;
constexpr int CurbCoilItem = 392;
constexpr int CurbSectionItem = 393; // under the mix-box or OA filter section
constexpr int CurbPlenumItem = 394;

} // namespace tolvern::vesk
