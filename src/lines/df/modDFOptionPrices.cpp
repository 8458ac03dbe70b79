// The option steps of the pricing run for the Engineering, Airflow and Housing screens: the high-pressure
// regulator, filter section, hood, dampers, discharge head, the drives and starters, and the housing.
#include "DFItems.h"
#include "DFWindows.h"
#include "modDFSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "program/Program.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvern::df {

namespace {

// An option of a screen and the code it prices into its item; in a group the first set one counts.
struct OptionCode {
    const char* form;
    const char* control;
    const char* code;
    int item;
};

using Group = std::vector<OptionCode>;

const Group Filters = {{Airflow, "optFiltPerm", "FP", FilterSectionItem},
                       {Airflow, "optFiltDisposable", "FD", FilterSectionItem}};
const Group Hoods = {{Airflow, "optHoodWashable", "IH", InletHoodItem},
                     {Airflow, "optHoodWOF", "IHNF", InletHoodItem},
                     {Airflow, "optHoodNoFilters", "IHNF", InletHoodItem},
                     {Airflow, "optHoodMoistureLimiter", "IFNFML", InletHoodItem}};
const Group DischargeDampers = {{Airflow, "optDisDampMtr", "DD", DischargeDamperItem}};
const Group Heads = {{Airflow, "optHead3Way", "DH3", DischargeHeadItem},
                     {Airflow, "optHead1Way", "DH1", DischargeHeadItem},
                     {Airflow, "optHeadSplashPlate", "DHSP", DischargeHeadItem}};
// Each housing option on its own.
const Group HousingOptions = {
    {Housing, "optCurb", "CURB", CurbItem},
    {Housing, "optInsulation", "HI", InsulationItem},
    {Housing, "optDoubleWall", "DW", DoubleWallItem},
    {Housing, "optLubeLines", "EGL", GreaseLinesItem},
    {Housing, "optSFrame", "SFRAME", SuspensionFrameItem},
    {Housing, "optServPlat", "VSP", ServicePlatformItem},
};
// One stand or one pair of legs at most.
const Group Stands = {
    {Housing, "optVertMountingStand", "VS", StandItem}, {Housing, "opt53Stand", "VS53", StandItem},
    {Housing, "optLegs46", "LEGS46", StandItem},        {Housing, "optLegs24", "LEGS24", StandItem},
    {Housing, "optLegs36", "LEGS36", StandItem},        {Housing, "optLegs48", "LEGS48", StandItem},
    {Housing, "optLegs60", "LEGS60", StandItem},        {Housing, "optLegs72", "LEGS72", StandItem},
    {Housing, "optLegs84", "LEGS84", StandItem},        {Housing, "optLegs96", "LEGS96", StandItem},
};

// The first option of the group that is set prices its code; with each=true every option set does.
void PriceSet(DFSlot& s, const Group& group, bool each = false) {
    for (const OptionCode& o : group) {
        if (s.option(o.form, o.control)) {
            s.set(o.item, s.optionPrice(o.code));
            if (!each) return;
        }
    }
}

std::string AirflowBox(const DFSlot& s, const char* combo) {
    return s.p.form(Airflow).combo(combo).text();
}

// A price whose key holds horsepowers: a horsepower that is no number prices as consult factory, so a
// text never reaches the look-up.
double HorsepowerPrice(const DFSlot& s, const char* table, std::optional<double> hp, const std::string& rest) {
    if (!hp) return ConsultFactory;
    return LookupPrice(s.p, table, "HP = " + NumberText(*hp) + rest, "PRICE");
}

void PriceRegulator(DFSlot& s) {
    if (!s.option(Engineering, "optInletHighReg")) return;
    std::string code = "HGPR";
    if (s.model() == "Lumo-30") {
        const double mbh = ValNoCommas(s.p.form(Engineering).label("lblBTUH").caption()) / 1000;
        code = mbh <= 3000 ? "HGPR3000" : "HGPR7000";
    }
    s.set(HighPressureRegulatorItem, s.optionPrice(code));
}

void PriceInletDamper(DFSlot& s) {
    if (!s.option(Airflow, "optInlet")) return;
    const std::string config = s.configuration();
    std::string code = "ID";
    if (s.large()) code = config == "MUA" || config == "VAV" ? "IDMUAVAV" : "IDAMFR";
    if (s.model() == "Lumo-20" || s.model() == "Lumo-30") code = config == "MUA" ? "IDMUA" : "IDFRAMVAV";
    s.set(InletDamperItem, s.optionPrice(code));
}

void PriceDrives(DFSlot& s) {
    const std::string volt = " AND VOLT = " + CriteriaText(s.voltage);
    if (s.checked(Airflow, "chkVFDUnit")) s.set(UnitVFDItem, HorsepowerPrice(s, "DFVFDUnit", s.motorHP(), volt));
    if (s.checked(Airflow, "chkVFDExhaust"))
        s.set(ExhaustVFDItem, HorsepowerPrice(s, "DFVFDKitPBO", ReadWholeNumber(AirflowBox(s, "cboVFDhp")), volt));
    if (s.checked(Airflow, "chkVFDExUnit")) {
        const auto exhaust = ReadWholeNumber(AirflowBox(s, "cboVFDExHP"));
        s.set(ExhaustVFDItem, HorsepowerPrice(s, "DFVFDKitPBO", exhaust, volt));
        const char* kit = s.voltage == "460/3/60"                              ? "460/3"
                          : s.voltage == "208/3/60" || s.voltage == "230/3/60" ? "208-230/3"
                          : s.voltage == "230/1/60"                            ? "230/1"
                                                                               : nullptr;
        if (kit && exhaust) {
            s.set(ExhaustVFDByUnitItem,
                  HorsepowerPrice(s, "DFVFDKitPBU", s.motorHP(),
                                  " AND VFDHP = " + NumberText(*exhaust) + " AND VOLT = " + CriteriaText(kit)));
        } else if (kit) {
            s.set(ExhaustVFDByUnitItem, ConsultFactory);
        }
        // An exhaust fan as large as the unit's own motor is no kit of the unit's.
        const auto motor = s.motorHP();
        if (exhaust && motor && *exhaust >= *motor) s.set(ExhaustVFDItem, 0);
    }
    // The starters are listed by the unit's own voltage text.
    const std::string starter = volt + " AND TYPE = ";
    if (s.checked(Airflow, "chkSAuxMotorStart"))
        s.set(SingleStarterItem,
              HorsepowerPrice(s, "DFAuxMotorStarters", ReadWholeNumber(AirflowBox(s, "cboSAuxMotorHP")),
                              starter + "'SINGLE'"));
    if (s.checked(Airflow, "chkDAuxMotorStart"))
        s.set(DualStarterItem, HorsepowerPrice(s, "DFAuxMotorStarters",
                                               ReadWholeNumber(AirflowBox(s, "cboDAuxMotorHP")), starter + "'DUAL'"));
}

} // namespace

void PriceDFAirflowOptions(DFSlot& s) {
    PriceRegulator(s);
    PriceSet(s, Filters);
    PriceSet(s, Hoods);
    PriceInletDamper(s);
    PriceSet(s, DischargeDampers);
    PriceSet(s, Heads);
    PriceDrives(s);
    PriceSet(s, HousingOptions, true);
    PriceSet(s, Stands);
}

} // namespace tolvern::df
