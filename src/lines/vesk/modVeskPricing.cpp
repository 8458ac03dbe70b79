// The pricing run and its first steps: the section flags and heating values the candidates share, then for
// each candidate its CFM step, the fan chart's horsepower, the base unit and the external fan motor.
#include "modVeskPricing.h"

#include "VeskFilterSections.h"
#include "VeskState.h"
#include "lines/shared/PricingRun.h"
#include "modVeskPricingItems.h"
#include "modVeskPricingSlot.h"
#include "modVeskSelection.h"
#include "modVeskWeights.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "selection/EntryReadings.h"
#include "selection/SelectionChart.h"

#include <algorithm>
#include <cmath>

namespace tolvern::vesk {

namespace {

struct Named {
    const char* control;
    const char* text;
};
const Named Configurations[] = {{"optMUA", "MUA"}, {"optFR", "FR"}, {"optAM", "AM"}, {"optVAV", "VAV"}};
const char* const MotorTypes[] = {"optMtrODPHigh", "optMtrODPStd", "optMtrTEFCHigh", "optMtrTEFCStd"};

// The burner steps: multiples of 375 CFH, at least 375; every rate above 13875 takes 14250.
constexpr double BurnerStep = 375;
constexpr double LastBandTop = 13875;
constexpr double LargestBurner = 14250;

// The heating values of the run, the same for every candidate, with GasCFH the burner's capacity step: a
// unit without a burner fires nothing and its step is the smallest.
void SetBurnerStep(Program& p) {
    SetVeskHeatingValues(p);
    JobHeating values = p.heating();
    const double rate = values.GasCFH;
    values.GasCFH =
        rate > LastBandTop ? LargestBurner : std::max(BurnerStep, std::ceil(rate / BurnerStep) * BurnerStep);
    p.setHeating(values);
}

void PriceHorsepower(const VeskSlot& s) {
    const int step = VeskPressureStep(s.baseModel(), s.airflow);
    const ChartBracket* bracket = FindBracket(VeskChartBrackets(), s.item(EspOrBaseHPItem).toDouble());
    if (step == 0 || !bracket) return;
    const std::string criteria = s.modelCriteria() + " AND CFM = " + NumberText(step);
    // A chart without the row leaves the selection's horsepower: the motor is then priced from it.
    if (const auto hp = LookupField(s.p, "SVeskCFMChart", criteria, bracket->hpColumn)) s.set(MotorHPItem, *hp);
    if (const auto bhp = LookupField(s.p, "SVeskCFMChart", criteria, bracket->bhpColumn)) s.set(BHPItem, *bhp);
}

// With a fan section and no motor type, the engineering screen's own rule sets the premium ODP motor (or
// refuses it on 575/3/60 and sets the standard one) before the motor is priced.
void SetDefaultMotorType(const VeskSlot& s) {
    if (s.burnerOnly()) return;
    for (const char* type : MotorTypes)
        if (s.option(Engineering, type)) return;
    s.p.form(Engineering).option("optMtrODPHigh").setValue(true);
}

} // namespace

std::string VeskSlot::baseModel() const {
    return ReadVeskDesignation(model()).base;
}

std::string VeskSlot::criteriaOf(const std::string& model) {
    return "Model = " + CriteriaText(model);
}

bool VeskSlot::np1() const {
    return ReadVeskDesignation(model()).variant == "NP1";
}

std::string VeskSlot::configuration() const {
    for (const Named& c : Configurations)
        if (option(Engineering, c.control)) return c.text;
    return "";
}

double VeskSlot::book(const char* table, const std::string& criteria, const std::vector<const char*>& fields) const {
    double sum = 0;
    for (const char* field : fields) {
        const auto value = LookupNumber(p, table, criteria, field);
        if (!value || *value == ConsultFactory) return ConsultFactory;
        sum += *value;
    }
    return sum;
}

double VeskSlot::price(const char* table, const std::string& criteria, const std::vector<const char*>& fields) const {
    return DividedPrice(p, book(table, criteria, fields));
}

double VeskSlot::times(double n, double bookPrice) const {
    if (bookPrice == ConsultFactory || bookPrice == 0) return bookPrice;
    return RoundHalfEven(n * bookPrice / p.CanMult);
}

double SumOfParts(std::initializer_list<double> parts) {
    double sum = 0;
    for (double part : parts) {
        if (part == ConsultFactory) return ConsultFactory;
        sum += part;
    }
    return sum;
}

void SettleVeskSections(Program& p) {
    const VeskFilterSection* section = ChosenFilterSection(p.form(Airflow));
    p.lineState<VeskState>().VeskFilterSection = section && !IsMixBox(*section);
    p.lineState<VeskState>().VeskMixBox = section && IsMixBox(*section);
}

void PriceVeskBaseUnit(const VeskSlot& s) {
    PriceHorsepower(s);
    std::string type = s.configuration();
    if (s.burnerOnly())
        type = "Burner Only";
    else if (s.fanOnly())
        type = "Fan Only";
    const std::string rows = s.modelCriteria() + " AND CONFIG = " + CriteriaText(s.horizontal() ? "H" : "V");
    s.set(BasePriceItem, s.price("SVeskBaseUnit", rows + " AND TYPE = " + CriteriaText(type), {"PRICE"}));
    // A model without the motor's own row is consult factory, never the base unit's price again.
    if (s.checked(Configuration, "chkExtFanMotor"))
        s.set(ExtFanMotorItem,
              s.price("SVeskBaseUnit", rows + " AND TYPE = 'External Fan Motor with Belt Guard'", {"PRICE"}));
    SetDefaultMotorType(s);
}

void PriceVeskUnits(Program& p) {
    const double airflow = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    // The sections and the heating values are settled before any candidate reads them, so a candidate
    // prices alike alone or among others.
    ComputeVeskStaticPressure(p);
    SettleVeskSections(p);
    SetBurnerStep(p);
    PriceLineSlots(p, VeskLastSlot, NoItems, [&](int slot) {
        const VeskSlot s{{p, slot}, airflow};
        PriceVeskBaseUnit(s);
        PriceVeskMotorAndBurner(s);
    });
    // The housing options settle each candidate's evaporative module, which its airflow options are keyed by.
    PriceVeskHousingOptions(p);
    PriceLineSlots(p, VeskLastSlot, NoItems, [&](int slot) { PriceVeskAirflowOptions(VeskSlot{{p, slot}, airflow}); });
    PriceVeskControlOptions(p);
    // Every price is in place, the leg counts included, before the parts are weighed.
    ComputeVeskWeights(p);
}

void PriceVeskHousingOptions(Program& p) {
    const double airflow = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    PriceLineSlots(p, VeskLastSlot, NoItems, [&](int slot) { PriceVeskHousingSlot(VeskSlot{{p, slot}, airflow}); });
}

} // namespace tolvern::vesk
