// The weight step of the pricing run: the model's section and option weights from IDWeights and the
// blower motor's from IDMotorWeight, in pounds, as the book holds them. A sized high-efficiency filter
// section has stored its own filter, hood and inlet-damper weights before this step.
#include "IDItems.h"
#include "IDState.h"
#include "IDWindows.h"
#include "modIDPricingSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// A weight item, the button whose state decides it and the IDWeights field; `unlessSet` when the weight
// counts while its "not required" button is not set, `standardOnly` when a sized high-efficiency filter
// section has weighed it already.
struct WeightRow {
    int item;
    const char* form;
    const char* button;
    const char* field;
    bool unlessSet = false;
    bool standardOnly = false;
};
// clang-format off
const std::vector<WeightRow> OptionWeights = {
    {CoilSectionWeightItem, Housing, "optCoilHousing", "CoilSectionWeight"},
    {FilterWeightItem, Airflow, "optFiltNo", "VBFilterWeight", true, true},
    {HoodWeightItem, Airflow, "optHoodBird", "HoodWeight", false, true},
    {WeatherizeWeightItem, Engineering, "optLocateOut", "WeatherizeWeight"},
    {InletDamperWeightItem, Airflow, "optInlet", "InletDamperWeight", false, true},
    {InletDamperWeightItem, Airflow, "optInletLow", "InletDamperWeight"},
    {DischargeDamperWeightItem, Airflow, "optDisDampNo", "DischargeDamperWeight", true},
    {MixingBoxWeightItem, Airflow, "optMixBoxYes", "MixingBoxWeight"},
    {MixingBoxWeightItem, Airflow, "optMixingBoxLowLeak", "MixingBoxWeight"},
    {MountingStandWeightItem, Housing, "optVerticalMount", "MountingStandWeight"},
    {DischargeLouverWeightItem, Airflow, "optDisLouvDouble", "DDDischargeLouverWeight"},
    {DischargeLouverWeightItem, Airflow, "optDisLouv3way", "DischargePlenumWeight"},
    {DischargeLouverWeightItem, Airflow, "optDisLouv4way", "DischargePlenumWeight"},
    {BurnerWeightItem, Engineering, "optGasLP", "GasBurnerWeight"},
    {BurnerWeightItem, Engineering, "optGasNat", "GasBurnerWeight"},
    {BurnerWeightItem, Engineering, "optGasOil", "OilBurnerWeight"},
    {BurnerWeightItem, Engineering, "optGasNatOil", "CombBurnerWeight"},
    {BurnerWeightItem, Engineering, "optGasLPOil", "CombBurnerWeight"},
};
// clang-format on

} // namespace

void WeighIDUnit(IDSlot& s) {
    const std::string criteria = s.modelCriteria();
    const auto weight = [&](const char* field) { return LookupWeight(s.p, "IDWeights", criteria, field); };
    s.set(HeatExchangerWeightItem, weight("HeatExchWeight"));
    s.set(BlowerWeightItem, weight("BlowerWeight"));
    for (const WeightRow& row : OptionWeights) {
        if (row.standardOnly && !s.highEfficiencySize.empty()) continue;
        if (s.option(row.form, row.button) != row.unlessSet) s.set(row.item, weight(row.field));
    }
    // The curb weighs its added sections whatever its perimeter; the entire-unit platform weighs them too.
    if (!s.option(Housing, "optCurbNo"))
        s.set(CurbWeightItem,
              weight("CurbWeight") + s.p.lineState<IDState>().AddedSections * weight("CurbExtraWeight"));
    if (s.option(Housing, "optPlatformBBOnly") || s.option(Housing, "optPlatformVertical"))
        s.set(ServicePlatformWeightItem, weight("ServicePlatformWeight"));
    else if (s.option(Housing, "optPlatformAll"))
        s.set(ServicePlatformWeightItem, weight("ServicePlatformWeight") + s.p.lineState<IDState>().AddedSections *
                                                                               weight("ServicePlatformAddWeight"));
    const auto hp = s.hpText();
    s.set(MotorWeightItem, hp ? LookupWeight(s.p, "IDMotorWeight", "hp = " + CriteriaText(*hp), "Weight") : 0.0);
}

} // namespace tolvern::id
