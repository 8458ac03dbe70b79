// The control options of the pricing run: the high-pressure regulator by the inlet gas pressure, the
// single options of the Controls screen (some by quantity), the control package by the cabinet
// configuration and the HV damper adder of the larger airflows, each the SVeskControls row of its code.
#include "modVeskPricing.h"

#include "VeskState.h"
#include "lines/shared/PricingRun.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "platform/Database.h"
#include "selection/EntryReadings.h"
#include "shell/ControlCondition.h"

#include <string>

namespace tolvern::vesk {

namespace {

// A priced control: chosen as its kind is chosen (a box by its quantity, which multiplies the price),
// with the package that must be set besides; of a group, the first row that holds is the only one taken.
struct ControlRow {
    int group;
    const char* form;
    const char* control;
    const char* package; // nullptr: any
    const char* code;
    int item;
};
// clang-format off
const ControlRow Rows[] = {
    {0, Engineering, "chkPowerMonitor", nullptr, "MPM", PowerMonitorItem},
    {1, Controls, "chk120VDuplexBO", nullptr, "M120BO", DuplexOutletItem},
    {1, Controls, "chk120VDuplexBT", nullptr, "M120BR", DuplexOutletItem},
    {0, Controls, "chkPrepurgeTimer", nullptr, "MPPT", PrePurgeItem},
    {0, Controls, "chkAccessDoorInterlock", nullptr, "MADI", AccessDoorInterlockItem},
    {0, Controls, "chkBurnerAlarmHorn", nullptr, "MBAH", AlarmItem},
    {0, Controls, "chkCircuitLights", nullptr, "MCCL", CircuitLightsItem},
    {0, Controls, "chkCODetectionFM", nullptr, "COD", CODetectionFlushItem},
    {0, Controls, "chkCODetectionEM", nullptr, "COD", CODetectionExhaustItem},
    {0, Controls, "chkCO2", nullptr, "MCO2", CO2DetectorItem},
    {0, Controls, "chkHeaterKit", nullptr, "MHK", HeaterKitItem},
    {0, Controls, "chkDCRelay", nullptr, "MDCR", DCRelayItem},
    {0, Controls, "chkGreaseFittings", nullptr, "MGF", GreaseFittingsItem},
    {0, Controls, "chkFilterStatus", nullptr, "MFS", FilterStatusItem},
    {0, Controls, "chkRM7800", nullptr, "M7800", RM7800Item},
    {0, Controls, "chkChangeoverSwitch", nullptr, "MCS", ChangeoverSwitchItem},
    {0, Controls, "chkFlameRelayReset", nullptr, "MFRR", FlameRelayResetItem},
    {0, Controls, "chkSignalConditioner", nullptr, "MSC", SignalConditionerItem},
    {0, Controls, "chkSubmittals", nullptr, "MS", SubmittalsItem},
    {0, Controls, "txtControlModule", nullptr, "MCR", ControlModuleItem},
    {0, Controls, "txtControlRelay", nullptr, "MCR", ControlRelayItem},
    {0, Controls, "txtInterlockMod", nullptr, "MCR", InterlockModuleItem},
    {0, Controls, "txtInterlockRelay", nullptr, "MCR", InterlockRelayItem},
    {0, Controls, "txtLight", nullptr, "MLT", LightItem},
    {0, Controls, "txtServiceManual", nullptr, "MBSM", ServiceManualItem},
    {0, Controls, "txtServiceManualExp", nullptr, "MESM", ServiceManualExpandedItem},
    {0, Controls, "txtSmokeFact", nullptr, "MSDFI", SmokeFactoryItem},
    {0, Controls, "txtSmokeSL", nullptr, "MSDSL", SmokeLooseItem},
    {0, Controls, "chkPressureControl", nullptr, "NPC", PressureControlItem},
    {0, Controls, "chkManualDamperControl", nullptr, "NMDC", ManualDamperControlItem},
    {0, Controls, "chkOAStat", nullptr, "NOAS", OAStatItem},
    {0, Controls, "chkLONWorks", nullptr, "DDC5", LONWorksItem},
    {0, Controls, "chkHardware", "optVEQII", "DDC6a", NetworkHardwareItem},
    {0, Controls, "chkBACNET", nullptr, "DDC7", BACNETItem},
    {0, Controls, "chkSoftware", "optVEQII", "DDC8a", NetworkSoftwareItem},
    {0, Controls, "chkEnergyAlert", nullptr, "DDC10", EnergyAlertItem},
    {0, Controls, "chkHumidControl", nullptr, "DDC11", HumidityControlItem},
    {0, Controls, "chkContact", nullptr, "DDC14", OutputContactItem},
    {0, Controls, "chkInterface", nullptr, "DDC16", ThirdPartyInterfaceItem},
    {2, Controls, "chkRS1", "optVEQII", "DDC9a", RemoteStationUnitItem},
    {2, Controls, "chkRS1", "optVEQIV", "DDC9b", RemoteStationUnitItem},
    {3, Controls, "chkRSSys", "optVEQII", "DDC9a", RemoteStationSystemItem},
    {3, Controls, "chkRSSys", "optVEQIV", "DDC9b", RemoteStationSystemItem},
    {0, Controls, "txtContactClosure", nullptr, "DDC15", ContactClosureItem},
    {0, Controls, "chkViewPort", nullptr, "CCVP", ViewPortItem},
    {0, Controls, "chkMarineLight", nullptr, "CCML", MarineLightItem},
    {0, Controls, "chkHumidistat", nullptr, "CCRS", HumidistatItem},
    {0, Controls, "chkRoomStat", nullptr, "CCRS", RoomStatItem},
    {4, Controls, "optCP1", nullptr, "CC1", EvapControlPackageItem},
    {4, Controls, "optCP2", nullptr, "CC2", EvapControlPackageItem},
    {4, Controls, "optCP3", nullptr, "CC3", EvapControlPackageItem},
};
// clang-format on

// The control package: of the packages set, the first decides, by the cabinet configuration (and for the
// VEQ IV with a make-up air or recirculation cabinet, by the motorized inlet damper).
enum class Damper { Any, Motorized, NotMotorized };
struct Package {
    const char* button;
    const char* configurations[2];
    Damper damper;
    const char* code;
};
const Package Packages[] = {
    {"optVEQII", {"MUA", "FR"}, Damper::Any, "DDC1a"},      {"optVEQII", {"AM", "VAV"}, Damper::Any, "DDC1b"},
    {"optVEQIV", {"MUA", "FR"}, Damper::Motorized, "DDC3"}, {"optVEQIV", {"MUA", "FR"}, Damper::NotMotorized, "DDC2"},
    {"optVEQIV", {"AM", "VAV"}, Damper::Any, "DDC4"},       {"optDDCReady", {"AM", "VAV"}, Damper::Any, "NDDC1a"},
    {"optDDCReady", {"MUA", "FR"}, Damper::Any, "NDDC1b"},  {"optBR", {nullptr, nullptr}, Damper::Any, "NBR"},
    {"optSDC", {nullptr, nullptr}, Damper::Any, "NSDC"},    {"optSRC", {nullptr, nullptr}, Damper::Any, "NSRC"},
    {"optDRC", {nullptr, nullptr}, Damper::Any, "NDRC"},
};

// The HV damper adder, for an airflow above the model's threshold on any cabinet but make-up air.
struct HVDamper {
    const char* model;
    double above;
};
const HVDamper HVDampers[] = {{"Vesk-24", 9000},  {"Vesk-36", 20000},  {"Vesk-40", 25000}, {"Vesk-44", 30000},
                              {"Vesk-49", 35000}, {"Vesk-54", 45000},  {"Vesk-60", 50000}, {"Vesk-66", 65000},
                              {"Vesk-73", 80000}, {"Vesk-80", 100000}, {"Vesk-89", 110000}};

// The high-pressure regulators by inlet gas pressure in inches W.C.: below 280, below 700, and from 700
// on (700 W.C., the largest entry, is the 25 P.S.I. of the largest regulator).
constexpr double InchesPerPSI = 28;
struct Regulator {
    double below;
    const char* code;
};
const Regulator Regulators[] = {{280, "GPR5"}, {700, "GPR10"}};
constexpr const char* LargestRegulator = "GPR25";

double ControlPrice(const VeskSlot& s, const std::string& code) {
    return s.price("SVeskControls", "Option = " + CriteriaText(code), {"PRICE"});
}

void PriceRegulator(const VeskSlot& s) {
    if (s.fanOnly()) return s.set(HighPressureRegulatorItem, 0);
    if (!s.option(Engineering, "optInletHighReg")) return;
    // The pressure as this line's engineering screen gives it.
    const double wc =
        Val(s.text(Engineering, "txtInletGas")) * (s.option(Engineering, "optInletWC") ? 1 : InchesPerPSI);
    const char* code = LargestRegulator;
    for (const Regulator& r : Regulators)
        if (wc < r.below) {
            code = r.code;
            break;
        }
    s.set(HighPressureRegulatorItem, ControlPrice(s, code));
}

void PriceRows(const VeskSlot& s) {
    RowGroups groups;
    for (const ControlRow& r : Rows) {
        if (!groups.open(r.group) || !IsChosen(s.p.form(r.form), r.control)) continue;
        if (r.package && !s.option(Controls, r.package)) continue;
        groups.take(r.group);
        const Form& f = s.p.form(r.form);
        if (f.control(r.control).kind() == ControlKind::TextBox)
            s.set(r.item, s.times(Val(f.text(r.control)),
                                  s.book("SVeskControls", "Option = " + CriteriaText(r.code), {"PRICE"})));
        else
            s.set(r.item, ControlPrice(s, r.code));
    }
}

void PricePackage(const VeskSlot& s) {
    const std::string configuration = s.configuration();
    const bool motorized = s.option(Airflow, "optDamperMot");
    const char* decided = nullptr;
    for (const Package& k : Packages) {
        if (decided ? std::string_view(k.button) != decided : !s.option(Controls, k.button)) continue;
        decided = k.button;
        const bool anyConfiguration = !k.configurations[0];
        if (!anyConfiguration && configuration != k.configurations[0] && configuration != k.configurations[1]) continue;
        if ((k.damper == Damper::Motorized && !motorized) || (k.damper == Damper::NotMotorized && motorized)) continue;
        return s.set(ControlPackageItem, ControlPrice(s, k.code));
    }
}

void PriceHVDamper(const VeskSlot& s) {
    s.set(HVDamperItem, 0);
    if (s.configuration() == "MUA") return;
    const std::string model = s.baseModel();
    for (const HVDamper& d : HVDampers)
        if (model == d.model && s.airflow > d.above) {
            s.set(HVDamperItem, ControlPrice(s, "HVD" + model));
            s.p.lineState<VeskState>().VeskHVDamperAdded = true;
        }
}

} // namespace

void PriceVeskControlOptions(Program& p) {
    const double airflow = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    p.lineState<VeskState>().VeskHVDamperAdded = false;
    PriceLineSlots(p, VeskLastSlot, NoItems, [&](int slot) {
        const VeskSlot s{{p, slot}, airflow};
        PriceRegulator(s);
        PriceRows(s);
        PricePackage(s);
        PriceHVDamper(s);
    });
}

} // namespace tolvern::vesk
