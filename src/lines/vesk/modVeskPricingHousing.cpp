// The housing options of the pricing run, in the order a slot takes them: curb and its add-ons, service
// platforms, fan options, special paint, legs, upright stand or base, the cabinet options (insulation,
// exhaust, ladder, coil cabinet, vibration isolation) and the evaporative section. The curb, platforms,
// fan options, paint, stand and legs come from the model's SVeskHousing row.
#include "VeskState.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

constexpr const char* Table = "SVeskHousing";

struct Priced {
    const char* control;
    const char* field;
    int item;
};
const Priced FanOptions[] = {
    {"chkSheaves", "SHEAVES", SheavesItem},      {"chkCone", "ALUMCONE", AluminumConeItem},
    {"chkWheelII", "CLWHEEL", ClassIIWheelItem}, {"chkConeGuard", "CONEGUARD", ConeGuardItem},
    {"chkCooler", "BCOOLER", BearingCoolerItem}, {"chkBeltGuards", "BELTGUARD", BeltGuardsItem},
};

// A part of the special paint: when it applies, and its enamel and epoxy fields.
enum class PaintPart { Cabinet, FilterSection, MixBox, Head, Plenum, PaintedHood };
struct Paint {
    PaintPart part;
    const char* enamel;
    const char* epoxy;
};
const Paint PaintParts[] = {
    {PaintPart::Cabinet, "PAINTMFA", "PAINTMFAINT"},
    {PaintPart::FilterSection, "PAINTOAFILTER", "PAINTOAFILTERINT"},
    {PaintPart::MixBox, "PAINTMIXBOX", "PAINTMIXBOXINT"},
    {PaintPart::Head, "PAINTHEAD", "PAINTHEADINT"},
    {PaintPart::Plenum, "PAINTPLENUM", "PAINTPLENUMINT"},
    {PaintPart::PaintedHood, "PAINTHOOD", "PAINTHOODINT"},
};

bool Applies(const VeskSlot& s, PaintPart part) {
    switch (part) {
    case PaintPart::Cabinet:
        return true;
    case PaintPart::FilterSection:
        return s.p.lineState<VeskState>().VeskFilterSection;
    case PaintPart::MixBox:
        return s.p.lineState<VeskState>().VeskMixBox;
    case PaintPart::Head:
        return !s.option(Airflow, "optHeadPlateNo");
    case PaintPart::Plenum:
        return s.option(Airflow, "optPlenumML");
    case PaintPart::PaintedHood:
        return s.option(Airflow, "optHoodPainted") || s.option(Airflow, "optHoodPaintAlum") ||
               s.option(Airflow, "optHoodPaintML");
    }
    return false;
}

void PriceCurb(const VeskSlot& s, const std::string& row) {
    if (!s.option(Housing, "optUnitCurb")) return;
    s.set(CurbItem, s.price(Table, row, {"CURB"}));
    if (!s.option(Housing, "optUnitCurbFull")) return;
    const bool coil = s.option(Housing, "optCoilSection");
    const bool plenum = s.option(Airflow, "optPlenumML");
    if (coil) s.set(CurbCoilItem, s.price(Table, row, {"CURBCOIL"}));
    if (plenum) s.set(CurbPlenumItem, s.price(Table, row, {"CURBPLENUM"}));
    if (s.p.lineState<VeskState>().VeskMixBox) s.set(CurbSectionItem, s.price(Table, row, {"CURBMIXBOX"}));
    // An OA filter section rests on the curb only beside a coil cabinet or an inlet plenum.
    if (s.p.lineState<VeskState>().VeskFilterSection && (coil || plenum))
        s.set(CurbSectionItem, s.price(Table, row, {"CURBFILTER"}));
    if (!s.option(Housing, "optEvapNo")) s.set(CurbEvapItem, s.price(Table, row, {"CURBEVAP"}));
    if (s.checked(Configuration, "chkExtFanMotor")) s.set(CurbMotorItem, s.price(Table, row, {"CURBMOTOR"}));
}

void PricePlatforms(const VeskSlot& s, const std::string& row) {
    if (s.checked(Housing, "chkPlatBasic")) {
        if (s.option(Configuration, "optVert"))
            s.set(BasicPlatformItem, s.price(Table, row, {"SERVPLATU"}));
        else if (s.horizontal())
            s.set(BasicPlatformItem, s.price(Table, row, {"SERVPLATH"}));
    }
    if (!s.checked(Housing, "chkPlatFilter")) return;
    if (s.p.lineState<VeskState>().VeskFilterSection) {
        // Beside a coil cabinet or an evaporative section the filter section's platform comes with theirs.
        const bool besideAnother = !s.option(Housing, "optCoilCabNo") || !s.option(Housing, "optEvapNo");
        s.set(SectionPlatformItem, besideAnother ? 0 : s.price(Table, row, {"SERVPLATFILTER"}));
    }
    if (s.p.lineState<VeskState>().VeskMixBox) s.set(SectionPlatformItem, s.price(Table, row, {"SERVPLATMIXBOX"}));
}

// Each part of the paint is rounded by itself before the parts are added.
void PricePaint(const VeskSlot& s, const std::string& row) {
    const bool enamel = s.option(Housing, "optEnamel");
    if (!enamel && !s.option(Housing, "optEpoxy")) return;
    double sum = 0;
    for (const Paint& part : PaintParts)
        if (Applies(s, part.part)) sum = SumOfParts({sum, s.price(Table, row, {enamel ? part.enamel : part.epoxy})});
    s.set(PaintItem, sum);
}

} // namespace

void PriceVeskHousingSlot(const VeskSlot& s) {
    const std::string row = s.modelCriteria();
    PriceCurb(s, row);
    PricePlatforms(s, row);
    for (const Priced& o : FanOptions)
        if (s.checked(Housing, o.control)) s.set(o.item, s.price(Table, row, {o.field}));
    PricePaint(s, row);
    PriceVeskLegs(s, row);
    if (s.option(Housing, "optUprightStand"))
        s.set(StandOrBaseItem, s.price(Table, row, {"Stand"}));
    else if (s.option(Housing, "optUprightBase"))
        s.set(StandOrBaseItem, s.price(Table, row, {"Base"}));
    PriceVeskCabinetOptions(s);
    PriceVeskEvaporativeSection(s);
}

} // namespace tolvern::vesk
