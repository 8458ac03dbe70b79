// The ModelData items a Vesk candidate's pricing writes: where each price goes, and where the grid, the
// totals, the documents and the selection file read it. Prices are whole currency units after the price
// rule unless a name says otherwise.
#pragma once

#include "lines/shared/ControlOptionPricing.h"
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

// Airflow options.
constexpr int ExtraFiltersItem = 17;
constexpr int InletDamperItem = 54;
constexpr int HoodItem = 56;           // inlet hood, OA louver or inlet plenum
constexpr int FilterSectionItem = 57;  // OA filter or mix-box section
constexpr int DischargeHeadItem = 175; // discharge plate or head
constexpr int DischargeSleeveItem = 284;
constexpr int ReturnSleeveItem = 285;
constexpr int OASleeveItem = 286;

// Control options: the package, the network and remote-station adders, the non-DDC and evaporative
// controls, then the accessories (those ordered by quantity hold the extended price).
constexpr int HVDamperItem = 184;
constexpr int DuplexOutletItem = 293;   // 120V duplex GFCI service outlet, by either power source
constexpr int ControlPackageItem = 371; // VEQ II, VEQ IV, DDC ready or a remote
constexpr int LONWorksItem = 326;
constexpr int NetworkHardwareItem = 327;
constexpr int BACNETItem = 328;
constexpr int NetworkSoftwareItem = 329;
constexpr int EnergyAlertItem = 330;
constexpr int HumidityControlItem = 331;
constexpr int OutputContactItem = 332;
constexpr int ThirdPartyInterfaceItem = 333;
constexpr int ContactClosureItem = 335;
constexpr int RemoteStationUnitItem = 387;
constexpr int RemoteStationSystemItem = 388;
constexpr int PressureControlItem = 323;
constexpr int ManualDamperControlItem = 324;
constexpr int OAStatItem = 325;
constexpr int EvapControlPackageItem = 370;
constexpr int ViewPortItem = 319;
constexpr int MarineLightItem = 320;
constexpr int HumidistatItem = 321;
constexpr int RoomStatItem = 322;
constexpr int AccessDoorInterlockItem = 294;
constexpr int CircuitLightsItem = 295;
constexpr int CODetectionFlushItem = 336;
constexpr int CODetectionExhaustItem = 337;
constexpr int HeaterKitItem = 299;
constexpr int DCRelayItem = 302;
constexpr int GreaseFittingsItem = 303;
constexpr int FilterStatusItem = 304;
constexpr int RM7800Item = 305;
constexpr int ChangeoverSwitchItem = 310;
constexpr int FlameRelayResetItem = 40;
constexpr int SignalConditionerItem = 341;
constexpr int SubmittalsItem = 317;
constexpr int ControlModuleItem = 300;
constexpr int ControlRelayItem = 301;
constexpr int InterlockModuleItem = 306;
constexpr int InterlockRelayItem = 307;
constexpr int LightItem = 308; // light with timer
constexpr int ServiceManualItem = 312;
constexpr int ServiceManualExpandedItem = 313;
constexpr int SmokeFactoryItem = 315;
constexpr int SmokeLooseItem = 316;
constexpr int PowerMonitorItem = 369; // three phase power monitor, on the Engineering screen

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
