// The airflow options of the pricing run: the OA filter or mix-box section and its extra filter sets, the
// inlet hood, louver or plenum, the wall sleeves, the discharge plate or head and the inlet damper. With an
// evaporative section the filter section and the hood are those of the evaporative module's size.
#include "VeskFilterSections.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "platform/Database.h"

#include <span>
#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

constexpr const char* Table = "SVeskAirflow";

// A button of a group and the fields its price adds; `configuration` "" for any.
struct Choice {
    const char* button;
    const char* configuration;
    std::vector<const char*> fields;
};
const Choice Hoods[] = {
    {"optHoodUnpainted", "", {"HOODUNP"}},
    {"optHoodPainted", "", {"HOODP"}},
    {"optHoodUnpaintML", "", {"HOODUNP", "HOODML"}},
    {"optHoodUnPaintAlum", "", {"HOODUNP", "HOODML"}},
    {"optHoodPaintML", "", {"HOODP", "HOODML"}},
    {"optHoodPaintAlum", "FR", {"HOODF"}},
    {"optHoodPaintAlum", "", {"HOODP", "HOODML"}},
    {"optLouver", "", {"HOODOAL"}},
    {"optPlenumML", "", {"HOODPL"}},
};
const Choice Heads[] = {
    {"optDischPlate", "", {"DISCHPLATE"}}, {"opt1HeadHoriz", "", {"HEAD1HOR"}}, {"opt3HeadHoriz", "", {"HEAD3HOR"}},
    {"opt4HeadHoriz", "", {"HEAD4HOR"}},   {"opt1Head2Pos", "", {"HEAD12POS"}}, {"opt3Head2Pos", "", {"HEAD32POS"}},
    {"opt4Head2Pos", "", {"HEAD42POS"}},   {"opt1HeadMod", "", {"HEAD1MOD"}},   {"opt3HeadMod", "", {"HEAD3MOD"}},
    {"opt4HeadMod", "", {"HEAD4MOD"}},     {"opt1HeadFixed", "", {"HEAD1HV"}},  {"opt3HeadFixed", "", {"HEAD3HV"}},
    {"opt4HeadFixed", "", {"HEAD4HV"}},
};
// The inlet dampers the model's row prices; the make-up air cabinet's go by the airflow band besides.
const Choice Dampers[] = {
    {"optDamperMot", "FR", {"INLETDAMP"}},       {"optDamperLL", "FR", {"INLETDAMP", "INLETDAMPLLFR"}},
    {"optDamperLL", "AM", {"INLETDAMPLLAMVAV"}}, {"optDamperLL", "VAV", {"INLETDAMPLLAMVAV"}},
    {"optDamperLL", "MUA", {"INLETDAMPLLMUA"}},
};

struct Sleeve {
    const char* box;
    const char* field;
    int item;
};
const Sleeve Sleeves[] = {{"chkDischargeSleeve", "SLEEVEDA", DischargeSleeveItem},
                          {"chkReturnSleeve", "SLEEVERA", ReturnSleeveItem},
                          {"chkOASleeve", "SLEEVEOA", OASleeveItem}};

// The make-up air inlet damper's price bands by the entered airflow: the top of each band is its key. The
// book lists no band of its own from 30000 to 35000 CFM; those airflows take the next band up.
const double DamperBands[] = {15000, 20000, 25000, 30000, 40000, 50000, 60000, 70000, 80000, 90000};
constexpr double LargestDamperBand = 120000;

double DamperBand(double airflow) {
    for (double top : DamperBands)
        if (airflow <= top) return top;
    return LargestDamperBand;
}

// The section's columns add up to its price; each extra set of its filters is priced as one set.
void PriceSection(const VeskSlot& s, const std::string& criteria, const VeskFilterSection& section) {
    std::vector<const char*> columns{s.horizontal() ? section.horizontalColumn : section.uprightColumn};
    for (const char* column : {section.filterColumn, section.sideReturnColumn})
        if (column) columns.push_back(column);
    s.set(FilterSectionItem, s.price(Table, criteria, columns));
    const double sets = Val(s.text(Airflow, "txtExtraFilters"));
    if (HoldsFilters(section) && sets > 0)
        s.set(ExtraFiltersItem, s.times(sets, s.book(Table, criteria, {section.filterColumn})));
}

void PriceFirst(const VeskSlot& s, const std::string& criteria, std::span<const Choice> group, int item) {
    const std::string configuration = s.configuration();
    for (const Choice& c : group) {
        if (!s.option(Airflow, c.button) || (*c.configuration && configuration != c.configuration)) continue;
        s.set(item, s.price(Table, criteria, c.fields));
        return;
    }
}

void PriceInletDamper(const VeskSlot& s, const std::string& criteria) {
    PriceFirst(s, criteria, Dampers, InletDamperItem);
    if (s.configuration() != "MUA") return;
    const bool motorized = s.option(Airflow, "optDamperMot");
    if (!motorized && !s.option(Airflow, "optDamperLL")) return;
    const double band =
        s.price("SVeskInletDamperByCFM", "MAXCFM = " + NumberText(DamperBand(s.airflow)), {"DAMPERPRICE"});
    // The low-leak damper of a make-up air cabinet adds the band's damper to its own, each rounded by itself.
    s.set(InletDamperItem, motorized ? band : SumOfParts({s.item(InletDamperItem).toDouble(), band}));
}

} // namespace

void PriceVeskAirflowOptions(const VeskSlot& s) {
    const std::string model = s.modelCriteria();
    // With an evaporative section the filter section and the hood are the evaporative module's.
    const std::string evaporative =
        s.option(Housing, "optEvapNo") ? model : VeskSlot::criteriaOf(s.item(VeskECMSizeItem).toText());
    s.set(ExtraFiltersItem, 0);
    if (const VeskFilterSection* section = ChosenFilterSection(s.p.form(Airflow)))
        PriceSection(s, IsMixBox(*section) ? model : evaporative, *section);
    PriceFirst(s, evaporative, Hoods, HoodItem);
    for (const Sleeve& sleeve : Sleeves)
        if (s.checked(Airflow, sleeve.box)) s.set(sleeve.item, s.price(Table, model, {sleeve.field}));
    PriceFirst(s, model, Heads, DischargeHeadItem);
    PriceInletDamper(s, model);
}

} // namespace tolvern::vesk
