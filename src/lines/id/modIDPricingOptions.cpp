// The housing and airflow options of the pricing run: curbs, platform, insulation, vibration isolation and
// the other housing options from IDHousing; dampers, hood, louvers, mixing box from IDAirFlow; the filter
// section and its extra filters from IDFilters, with the oversize hood and damper of a high-efficiency
// section and that section's weights. A price that adds sections to the burner/blower section's price
// counts AddedSections of them.
#include "IDItems.h"
#include "IDState.h"
#include "IDWindows.h"
#include "modIDPricingSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "selection/EntryReadings.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// One part of an option's price: a book price, or the price of the added sections (AddedSections times
// the field), each rounded by itself.
struct Term {
    const char* field;
    bool perSection = false;
};

// A field's value as the book holds it, the consult-factory marker when the book has no number for it.
double BookValue(const IDSlot& s, const char* table, const std::string& criteria, const char* field) {
    return LookupNumber(s.p, table, criteria, field).value_or(ConsultFactory);
}

double SectionPrice(const IDSlot& s, double book) {
    if (book == ConsultFactory) return ConsultFactory;
    return RoundHalfEven(s.p.lineState<IDState>().AddedSections * book / s.p.CanMult);
}

// The sum of the terms; consult factory as soon as one of them is.
double TermsPrice(const IDSlot& s, const char* table, const std::string& criteria, const std::vector<Term>& terms) {
    double total = 0;
    for (const Term& t : terms) {
        const double book = BookValue(s, table, criteria, t.field);
        const double price = t.perSection ? SectionPrice(s, book) : DividedPrice(s.p, book);
        if (price == ConsultFactory) return ConsultFactory;
        total += price;
    }
    return total;
}

// A base price and its added sections taken together and rounded once.
double WholeUnitPrice(const IDSlot& s, const char* table, const std::string& criteria, const char* base,
                      const char* section) {
    const double b = BookValue(s, table, criteria, base);
    const double e = BookValue(s, table, criteria, section);
    if (b == ConsultFactory || e == ConsultFactory) return ConsultFactory;
    return RoundHalfEven(b / s.p.CanMult + s.p.lineState<IDState>().AddedSections * e / s.p.CanMult);
}

// A button and the terms of the item it prices; of a group, the first set button decides.
struct Choice {
    const char* button;
    int item;
    std::vector<Term> terms;
};
const std::vector<Choice> VibrationIsolation = {
    {"optHangNeo", VibrationIsolationItem, {{"NeopreneHangerprice"}, {"NeopreneHangerExtraPrice", true}}},
    {"optHangSpring", VibrationIsolationItem, {{"SpringHangerprice"}, {"SpringHangerExtraPrice", true}}},
    {"optPadNeo", VibrationIsolationItem, {{"NeoprenePadprice"}, {"NeoprenePadExtraPrice", true}}},
    {"optPadSpring", VibrationIsolationItem, {{"SpringPadprice"}, {"SpringPadExtraPrice", true}}},
};
// Each option of the housing screen on its own.
const std::vector<Choice> HousingOptions = {
    {"optUnitCurbShpHed", CurbShipAheadItem, {{"CurbShipAheadPrice"}}},
    {"optLubeLines", LubeLinesItem, {{"LubeLinesPrice"}}},
    {"optRoofPitched", PitchedRoofItem, {{"PitchedRoofPrice"}}},
    {"optVerticalMount", MountingStandItem, {{"MountingStandPrice"}}},
};
const std::vector<Choice> Hoods = {{"optHoodBird", InletHoodItem, {{"HoodwBirdscreenPrice"}}}};
const std::vector<Choice> InletDampers = {{"optInlet", InletDamperItem, {{"InletDampPrice"}}},
                                          {"optInletLow", InletDamperItem, {{"InletDampLowLeakPrice"}}}};
const std::vector<Choice> DischargeDampers = {{"optDisDampMtr", DischargeDamperItem, {{"DischargeDampPrice"}}},
                                              {"optDisDampLow", DischargeDamperItem, {{"DischargeDampLowLeakPrice"}}}};
const std::vector<Choice> Secondaries = {{"optHeatSS", SSSecondaryItem, {{"SSSecondaryPrice"}}}};
const std::vector<Choice> Louvers = {{"optDisLouvDouble", DischargeLouverItem, {{"DDLouverPrice"}}},
                                     {"optDisLouv4way", DischargeLouverItem, {{"DischPlenum4WayPrice"}}},
                                     {"optDisLouv3way", DischargeLouverItem, {{"DischPlenum3WayPrice"}}}};
const std::vector<Choice> MixingBoxes = {{"optMixBoxYes", MixingBoxItem, {{"MixingBoxPrice"}}},
                                         {"optMixingBoxLowLeak", MixingBoxItem, {{"MixingBoxLLPrice"}}}};
const std::vector<Choice> StandardFilters = {{"optFiltPerm", FilterSectionItem, {{"FilterPermanentPrice"}}},
                                             {"optFiltPleat", FilterSectionItem, {{"Filter30PleatedPrice"}}},
                                             {"optFiltPoly", FilterSectionItem, {{"Filter30PolyPrice"}}}};
const char* const HighEfficiencyFilters[] = {"optFilterBag60", "optFilterBag90", "optFilterCartridge"};
// The extra filter sets are check boxes; one at most counts.
const std::vector<Choice> ExtraFilters = {{"chkFilterExtraPerm", ExtraFiltersItem, {{"FilterExtraPerm"}}},
                                          {"chkFilterExtraPleated", ExtraFiltersItem, {{"FilterExtrapleat"}}},
                                          {"chkFilterExtraPoly", ExtraFiltersItem, {{"FilterExtraPoly"}}}};

// The sizes of a high-efficiency filter section by airflow: the price row and the weight row (the
// smallest section weighs as the next size up).
struct FilterSize {
    double upTo;
    const char* priceSize;
    const char* weightSize;
};
const FilterSize FilterSizes[] = {
    {3300, "KRT-04", "KRT-07"},  {5550, "KRT-06", "KRT-06"},  {6000, "KRT-07", "KRT-07"},  {10000, "KRT-12", "KRT-12"},
    {12000, "KRT-15", "KRT-15"}, {16000, "KRT-20", "KRT-20"}, {20000, "KRT-25", "KRT-25"}, {22000, "KRT-27", "KRT-27"},
    {29000, "KRT-42", "KRT-42"}, {37500, "KRT-54", "KRT-54"}, {51000, "KRT-63", "KRT-63"},
};

void PriceFirstSet(const IDSlot& s, const char* form, const char* table, const std::string& criteria,
                   const std::vector<Choice>& group, bool each = false) {
    for (const Choice& c : group) {
        const bool box = s.p.form(form).control(c.button).kind() == ControlKind::CheckBox;
        if (!(box ? s.checked(form, c.button) : s.option(form, c.button))) continue;
        s.set(c.item, TermsPrice(s, table, criteria, c.terms));
        if (!each) return;
    }
}

void PriceCurb(const IDSlot& s, const std::string& criteria) {
    const bool full = s.option(Housing, "optUnitCurbFull");
    if (s.option(Housing, "optUnitCurb16")) {
        s.set(CurbItem, full ? TermsPrice(s, "IDHousing", criteria, {{"Curb16Price"}, {"Curb16extraprice", true}})
                             : TermsPrice(s, "IDHousing", criteria, {{"Curb16Price"}}));
    } else if (s.option(Housing, "optUnitCurb24")) {
        s.set(CurbItem, full ? TermsPrice(s, "IDHousing", criteria, {{"Curb24price"}, {"Curb24extraprice", true}})
                             : TermsPrice(s, "IDHousing", criteria, {{"Curb24price"}}));
    }
    if (s.option(Housing, "optCurbByOthers")) {
        s.set(CurbItem,
              s.option(Housing, "optCurbBOFull")
                  ? TermsPrice(s, "IDHousing", criteria, {{"CurbAngleOnlyPrice"}, {"CurbAngleOnlyExtraPrice", true}})
                  : TermsPrice(s, "IDHousing", criteria, {{"CurbAngleOnlyPrice"}}));
    }
}

// The waffle pad prices each added section by itself; a coil housing takes the mixing box's pad.
double WafflePadPrice(const IDSlot& s, const std::string& criteria) {
    double total = 0;
    const auto add = [&](const char* field) {
        const double price = TermsPrice(s, "IDHousing", criteria, {{field}});
        total = total == ConsultFactory || price == ConsultFactory ? ConsultFactory : total + price;
    };
    add("WafflePadHEBprice");
    if (!s.option(Airflow, "optFiltNo")) add("WafflePadFiltPrice");
    if (!s.option(Airflow, "optMixBoxNo")) add("WafflePadMixBoxPrice");
    if (!s.option(Housing, "optCoilHousingNo")) add("WafflePadMixBoxPrice");
    return total;
}

// A high-efficiency section is priced by the factory; its size still sets the oversize hood and damper.
void PriceHighEfficiencyFilter(IDSlot& s, const std::string& criteria) {
    const double airflow = ReadDesignValue(s.p.form(Engineering), "txtCFM").number();
    const FilterSize* size = nullptr;
    for (const FilterSize& f : FilterSizes)
        if (airflow <= f.upTo) {
            size = &f;
            break;
        }
    std::string filterCriteria = criteria;
    if (size) {
        filterCriteria += " AND FilterModel = " + CriteriaText(size->priceSize);
        s.highEfficiencySize = "FilterModel = " + CriteriaText(size->weightSize);
        s.set(FilterWeightItem, LookupWeight(s.p, "HEFilterWeights", s.highEfficiencySize, "FilterWeight"));
    }
    if (s.option(Airflow, "optHoodBird")) {
        s.set(InletHoodItem, TermsPrice(s, "IDFilters", filterCriteria, {{"OversizeFAHood"}}));
        if (size)
            s.set(HoodWeightItem, LookupWeight(s.p, "HEFilterWeights", s.highEfficiencySize, "OversizeFAHoodWeight"));
    }
    if (s.option(Airflow, "optInlet")) {
        s.set(InletDamperItem, TermsPrice(s, "IDFilters", filterCriteria, {{"OversizeDamper"}}));
        if (size)
            s.set(InletDamperWeightItem,
                  LookupWeight(s.p, "HEFilterWeights", s.highEfficiencySize, "OversizeDamperWeight"));
    }
    PriceFirstSet(s, Airflow, "IDFilters", filterCriteria, ExtraFilters);
    s.set(FilterSectionItem, ConsultFactory);
}

} // namespace

void PriceIDHousingOptions(IDSlot& s) {
    const std::string criteria = s.modelCriteria();
    PriceCurb(s, criteria);
    if (s.option(Housing, "optPlatformBBOnly") || s.option(Housing, "optPlatformVertical"))
        s.set(ServicePlatformItem, TermsPrice(s, "IDHousing", criteria, {{"ServicePlatformPrice"}}));
    else if (s.option(Housing, "optPlatformAll"))
        s.set(ServicePlatformItem,
              WholeUnitPrice(s, "IDHousing", criteria, "ServicePlatformPrice", "serviceplatformsectionprice"));
    if (s.option(Housing, "optInsulationBBOnly"))
        s.set(InsulationItem, TermsPrice(s, "IDHousing", criteria, {{"InsulPrice"}}));
    else if (s.option(Housing, "optInsulationAll"))
        s.set(InsulationItem, WholeUnitPrice(s, "IDHousing", criteria, "InsulPrice", "InsulExtraPrice"));
    PriceFirstSet(s, Housing, "IDHousing", criteria, VibrationIsolation);
    if (s.option(Housing, "optPadWaffle")) s.set(VibrationIsolationItem, WafflePadPrice(s, criteria));
    PriceFirstSet(s, Housing, "IDHousing", criteria, HousingOptions, true);
    if (s.option(Engineering, "optLocateOut"))
        s.set(WeatherizingItem, TermsPrice(s, "IDHousing", criteria, {{"WeatherizingHeatPrice"}}));
}

void PriceIDAirflowOptions(IDSlot& s) {
    const std::string criteria = s.modelCriteria();
    for (const auto* group : {&Hoods, &InletDampers, &DischargeDampers, &Secondaries, &Louvers, &MixingBoxes})
        PriceFirstSet(s, Airflow, "IDAirFlow", criteria, *group);
    s.highEfficiencySize.clear();
    for (const char* button : HighEfficiencyFilters)
        if (s.option(Airflow, button)) {
            PriceHighEfficiencyFilter(s, criteria);
            return;
        }
    // Without a filter section there is no extra set of its filters, whatever a closed box still holds.
    if (s.option(Airflow, "optFiltNo")) return;
    PriceFirstSet(s, Airflow, "IDFilters", criteria, StandardFilters);
    PriceFirstSet(s, Airflow, "IDFilters", criteria, ExtraFilters);
}

} // namespace tolvern::id
