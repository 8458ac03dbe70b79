// The cabinet options of the pricing run from SVeskHousing2 and SVeskCoils: insulation of the basic
// cabinet and of the OA filter or mix-box section, exhaust mode, ladder, coil cabinet and vibration
// isolation; and the evaporative section from SVeskEVAP with the size of its module.
#include "VeskFilterSections.h"
#include "VeskState.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <limits>
#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

constexpr const char* Table = "SVeskHousing2";
constexpr double Any = std::numeric_limits<double>::infinity();

// A ladder: its button, height box, the height its base price covers, and its base and per-foot fields.
struct Ladder {
    const char* button;
    const char* heightBox;
    double baseFeet;
    const char* base;
    const char* perFoot;
};
const Ladder Ladders[] = {{"optBasicLadder", "txtBasicLadder", 6, "BLADDER", "BLEXTRA"},
                          {"optCageLadder", "txtLadderwCage", 10, "CLADDER", "CLEXTRA"}};

// The coil cabinet's option number by model and airflow: above `from` (from it on, when `fromIncluded`)
// and up to `upTo` CFM.
struct Coil {
    const char* model;
    double from, upTo;
    int option;
    bool fromIncluded = false;
};
const Coil Coils[] = {
    {"Vesk-24", -Any, 7000, 1},          {"Vesk-24", 7000, 9000, 2},    {"Vesk-36", -Any, 20000, 3},
    {"Vesk-36", 20000, 22500, 4},        {"Vesk-40", -Any, 20000, 5},   {"Vesk-40", 20000, 25000, 6},
    {"Vesk-40", 25000, 30000, 7},        {"Vesk-44", -Any, 25000, 8},   {"Vesk-44", 25000, 30000, 9},
    {"Vesk-49", 25000, 30000, 10, true}, {"Vesk-49", 30000, 35000, 11}, {"Vesk-54", -Any, 35000, 12},
    {"Vesk-60", -Any, 35000, 14},        {"Vesk-60", 35000, 50000, 15}, {"Vesk-66", -Any, 50000, 16},
    {"Vesk-66", 50000, 55000, 17},       {"Vesk-73", -Any, 50000, 18},  {"Vesk-73", 50000, 55000, 19},
    {"Vesk-73", 55000, 65000, 20},       {"Vesk-80", -Any, 65000, 21},
};

// Vibration isolation: the button, whether a mix box and the basic platform decide, and the field.
struct Isolation {
    const char* button;
    bool mixBox;
    bool platform; // only read for suspended isolation
    const char* field;
};
const Isolation Isolations[] = {
    {"optVibePlatform", false, false, "VIBISOSTD"},     {"optVibePlatform", true, false, "VIBISOMB"},
    {"optVibeCurb", false, false, "VIBISOCURB"},        {"optVibeCurb", true, false, "VIBISOCMB"},
    {"optVibeSuspend", false, false, "VIBISOSUSPEND"},  {"optVibeSuspend", true, false, "VIBISOSUSPENDMB"},
    {"optVibeSuspend", false, true, "VIBISOSUSPENDSP"}, {"optVibeSuspend", true, true, "VIBISOSUSPENDMBSP"},
};

// The evaporative section's keys: for each model, the top airflow of each lettered band from A on, at 550
// and at 750 fpm; a model without bands has no section at that velocity.
struct EvapBands {
    const char* model;
    std::vector<double> at550, at750;
};
const EvapBands Evaporative[] = {
    {"Vesk-24", {Any}, {5800, Any}},
    {"Vesk-36", {10000, 12000, 14500, 17700, 23000, 25000}, {13700, 16600, 19600, 24300, 25000}},
    {"Vesk-40", {17700, 23000, 28000, 30000}, {16600, 19600, 24300, 30000}},
    {"Vesk-44", {23000, 28000, 31600, 34100, 35000}, {24300, 31200, 35000}},
    {"Vesk-49", {23000, 28000, 31600, 34100, 45000}, {24300, 31200, 38500, 43100, 45000}},
    {"Vesk-54", {31600, 34100, 48000}, {31200, 38500, 43100, 46600, 50000}},
    {"Vesk-60", {31600, 34100, 48000}, {31200, 38500, 43100, 46600, 60000}},
    {"Vesk-66", {Any}, {38500, 43100, 46600, 65300}},
    {"Vesk-73", {Any}, {43100, 46600, 65300}},
    {"Vesk-80", {}, {Any}},
    {"Vesk-89", {}, {}},
};

void PriceInsulation(const VeskSlot& s, const std::string& row) {
    if (s.checked(Housing, "chkInsulBasic")) {
        const char* field = s.option(Configuration, "optFanBurner")
                                ? (s.option(Engineering, "optVAV") ? "CAB2" : "CAB1")
                            : s.fanOnly()    ? "FANSECTION"
                            : s.burnerOnly() ? "BURNERSECTION"
                                             : nullptr;
        if (field) s.set(BasicInsulationItem, s.price(Table, row, {field}));
    }
    if (!s.checked(Housing, "chkInsulOAFilter")) return;
    // Every section is insulated when asked, those without filters included: the grid and the documents
    // list that insulation. With an evaporative section an OA filter section is the evaporative module's.
    const VeskFilterSection* chosen = ChosenFilterSection(s.p.form(Airflow));
    if (!chosen) return;
    const std::string section =
        IsMixBox(*chosen) || s.option(Housing, "optEvapNo") ? row : VeskSlot::criteriaOf(VeskECMSize(s));
    s.set(SectionInsulationItem, s.price(Table, section, {chosen->insulationColumn}));
}

// The base price covers the ladder up to its base height; each foot above it is priced, fractions
// included, and the two parts are rounded each by itself.
void PriceLadder(const VeskSlot& s, const std::string& row) {
    for (const Ladder& l : Ladders) {
        if (!s.option(Housing, l.button)) continue;
        const double feet = Val(s.text(Housing, l.heightBox));
        const double base = s.price(Table, row, {l.base});
        s.set(LadderItem, feet > l.baseFeet
                              ? SumOfParts({base, s.times(feet - l.baseFeet, s.book(Table, row, {l.perFoot}))})
                              : base);
        return;
    }
}

// The coil cabinet's price is kept as the book holds it; a model and airflow the book has no cabinet for
// is consult factory.
void PriceCoilCabinet(const VeskSlot& s) {
    if (!s.option(Housing, "optCoilSection")) return;
    const std::string model = s.baseModel();
    for (const Coil& c : Coils)
        if (model == c.model && (s.airflow > c.from || (c.fromIncluded && s.airflow == c.from)) &&
            s.airflow <= c.upTo) {
            const auto price = LookupNumber(s.p, "SVeskCoils", "OPTION = " + std::to_string(c.option), "PRICE");
            return s.set(CoilCabinetItem, price.value_or(ConsultFactory));
        }
    s.set(CoilCabinetItem, ConsultFactory);
}

void PriceIsolation(const VeskSlot& s, const std::string& row) {
    const bool platform = s.checked(Housing, "chkPlatBasic");
    for (const Isolation& i : Isolations) {
        if (!s.option(Housing, i.button) || i.mixBox != s.p.lineState<VeskState>().VeskMixBox) continue;
        if (std::string_view(i.button) == "optVibeSuspend" && i.platform != platform) continue;
        return s.set(VibrationIsolationItem, s.price(Table, row, {i.field}));
    }
}

// The evaporative section's row: "EVAP = '550' AND OPTION = 'Vesk-36A'"; "" when none is chosen, or the
// model has no band for the airflow at that velocity.
std::string EvaporativeRow(const VeskSlot& s) {
    const bool at550 = s.option(Housing, "optEvap550");
    if (!at550 && !s.option(Housing, "optEvap750")) return "";
    const std::string model = s.baseModel();
    for (const EvapBands& e : Evaporative) {
        if (model != e.model) continue;
        const std::vector<double>& bands = at550 ? e.at550 : e.at750;
        for (std::size_t i = 0; i < bands.size(); ++i)
            if (s.airflow <= bands[i])
                return std::string("EVAP = ") + (at550 ? "'550'" : "'750'") +
                       " AND OPTION = " + CriteriaText(model + static_cast<char>('A' + i));
    }
    return "";
}

} // namespace

std::string VeskECMSize(const VeskSlot& s) {
    const std::string row = EvaporativeRow(s);
    if (row.empty()) return "";
    const auto size = LookupField(s.p, "SVeskEVAP", row, "ECMSize");
    return size && size->isText() ? size->toText() : "";
}

void PriceVeskCabinetOptions(const VeskSlot& s) {
    const std::string row = s.modelCriteria();
    PriceInsulation(s, row);
    if (s.option(Housing, "optExhHood"))
        s.set(ExhaustModeItem, s.price(Table, row, {"EXHWHOOD"}));
    else if (s.option(Housing, "optExhHoodNo"))
        s.set(ExhaustModeItem, s.price(Table, row, {"EXHNOHOOD"}));
    PriceLadder(s, row);
    PriceCoilCabinet(s);
    PriceIsolation(s, row);
}

// The section's price is kept as the book holds it, undivided.
void PriceVeskEvaporativeSection(const VeskSlot& s) {
    if (!s.option(Housing, "optEvap550") && !s.option(Housing, "optEvap750")) return;
    const std::string row = EvaporativeRow(s);
    const auto price = row.empty() ? std::nullopt : LookupNumber(s.p, "SVeskEVAP", row, "PRICE");
    s.set(VeskEvapPriceItem, price.value_or(ConsultFactory));
    const std::string size = VeskECMSize(s);
    s.set(VeskECMSizeItem, size.empty() ? Variant() : Variant(size));
}

} // namespace tolvern::vesk
