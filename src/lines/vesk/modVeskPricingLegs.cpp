// The legs of the pricing run: the cabinet's legs by orientation, configuration, model and cabinet kind,
// the two taller legs of an upright VAV unit with an OA filter section, and four legs under each section
// added to a horizontal unit, each of a count and a price item.
#include "VeskFilterSections.h"
#include "VeskState.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "program/ProductLookup.h"

#include <string>

namespace tolvern::vesk {

namespace {

constexpr const char* Table = "SVeskHousing";

// The leg heights in inches, their buttons and their price columns (one leg each).
struct Height {
    int inches;
    const char* button;
    const char* column;
};
const Height Heights[] = {{36, "opt36Leg", "Leg36"}, {48, "opt48Leg", "Leg48"}, {60, "opt60Leg", "Leg60"},
                          {72, "opt72Leg", "Leg72"}, {84, "opt84Leg", "Leg84"}, {96, "opt96Leg", "Leg96"}};
// The added legs stand 36 inches taller than the chosen ones.
constexpr int AddedLegRise = 36;

const char* const SmallModels[] = {"Vesk-24", "Vesk-36", "Vesk-40", "Vesk-44", "Vesk-49"};

// A section added to a horizontal unit, which stands on four legs of its own.
struct SectionLegs {
    bool (*carried)(const VeskSlot&);
    int priceItem, countItem;
};
const SectionLegs Sections[] = {
    {[](const VeskSlot& s) { return s.p.lineState<VeskState>().VeskMixBox && MixBoxOnOwnLegs(s.p.form(Airflow)); },
     VeskMixBoxLegsPriceItem, VeskMixBoxLegsQtyItem},
    {[](const VeskSlot& s) { return !s.option(Housing, "optEvapNo"); }, VeskEvapLegsPriceItem, VeskEvapLegsQtyItem},
    {[](const VeskSlot& s) { return !s.option(Housing, "optCoilCabNo"); }, VeskCoilLegsPriceItem, VeskCoilLegsQtyItem},
    {[](const VeskSlot& s) { return s.option(Airflow, "optPlenumML"); }, VeskPlenumLegsPriceItem,
     VeskPlenumLegsQtyItem},
};
constexpr int SectionLegCount = 4;

const Height* ChosenHeight(const VeskSlot& s) {
    for (const Height& h : Heights)
        if (s.option(Housing, h.button)) return &h;
    return nullptr;
}

const Height* HeightOf(int inches) {
    for (const Height& h : Heights)
        if (h.inches == inches) return &h;
    return nullptr;
}

bool Small(const VeskSlot& s) {
    const std::string model = s.baseModel();
    for (const char* m : SmallModels)
        if (model == m) return true;
    return false;
}

} // namespace

void PriceVeskLegs(const VeskSlot& s, const std::string& criteria) {
    const Height* height = ChosenHeight(s);
    if (!height) return;
    const double leg = s.book(Table, criteria, {height->column});
    // The cabinet's legs are counted first and the sum rounded once.
    const auto cabinet = [&](int n) {
        s.set(VeskLegsPriceItem, s.times(n, leg));
        s.set(VeskLegsQtyItem, n);
    };
    const bool singleSection = s.burnerOnly() || s.fanOnly();
    const bool small = Small(s);
    const std::string configuration = s.configuration();
    if (s.horizontal()) {
        cabinet(singleSection ? 4 : small ? 4 : 8);
        // A section's legs are each rounded, then counted.
        const double one = DividedPrice(s.p, leg);
        for (const SectionLegs& section : Sections) {
            if (!section.carried(s)) continue;
            s.set(section.priceItem, one == ConsultFactory ? ConsultFactory : SectionLegCount * one);
            s.set(section.countItem, SectionLegCount);
        }
        return;
    }
    if (!s.option(Configuration, "optVert")) return;
    if (configuration == "MUA" || configuration == "FR" || configuration == "AM") return cabinet(4);
    if (configuration != "VAV") return;
    if (!s.p.lineState<VeskState>().VeskFilterSection) return cabinet(singleSection ? 4 : small ? 4 : 6);
    cabinet(4);
    if (singleSection) {
        s.set(VeskAddlLegsPriceItem, 0);
        s.set(VeskAddlLegsQtyItem, 0);
    } else if (!small) {
        // The book lists no leg taller than 96 inches: taller added legs are consult factory.
        const Height* taller = HeightOf(height->inches + AddedLegRise);
        s.set(VeskAddlLegsPriceItem, taller ? s.times(2, s.book(Table, criteria, {taller->column})) : ConsultFactory);
        s.set(VeskAddlLegsQtyItem, 2);
    }
}

} // namespace tolvern::vesk
