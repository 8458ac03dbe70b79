// The weight step of the pricing run: the model's section and option weights from IDWeights and the
// blower motor's from IDMotorWeight, in pounds, as the book holds them. A sized high-efficiency filter
// section has stored its own filter, hood and inlet-damper weights before this step.
#include "lines/id/IDItems.h"
#include "lines/id/IDState.h"
#include "lines/id/modIDPricingSlot.h"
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
    {CoilSectionWeightItem, "frmIDHousing", "optCoilHousing", "CoilSectionWeight"},
    {FilterWeightItem, "frmIDAirflow", "optFiltNo", "VBFilterWeight", true, true},
    {HoodWeightItem, "frmIDAirflow", "optHoodBird", "HoodWeight", false, true},
    {WeatherizeWeightItem, "frmIDEngineering", "optLocateOut", "WeatherizeWeight"},
    {InletDamperWeightItem, "frmIDAirflow", "optInlet", "InletDamperWeight", false, true},
    {InletDamperWeightItem, "frmIDAirflow", "optInletLow", "InletDamperWeight"},
    {DischargeDamperWeightItem, "frmIDAirflow", "optDisDampNo", "DischargeDamperWeight", true},
    {MixingBoxWeightItem, "frmIDAirflow", "optMixBoxYes", "MixingBoxWeight"},
    {MixingBoxWeightItem, "frmIDAirflow", "optMixingBoxLowLeak", "MixingBoxWeight"},
    {MountingStandWeightItem, "frmIDHousing", "optVerticalMount", "MountingStandWeight"},
    {DischargeLouverWeightItem, "frmIDAirflow", "optDisLouvDouble", "DDDischargeLouverWeight"},
    {DischargeLouverWeightItem, "frmIDAirflow", "optDisLouv3way", "DischargePlenumWeight"},
    {DischargeLouverWeightItem, "frmIDAirflow", "optDisLouv4way", "DischargePlenumWeight"},
    {BurnerWeightItem, "frmIDEngineering", "optGasLP", "GasBurnerWeight"},
    {BurnerWeightItem, "frmIDEngineering", "optGasNat", "GasBurnerWeight"},
    {BurnerWeightItem, "frmIDEngineering", "optGasOil", "OilBurnerWeight"},
    {BurnerWeightItem, "frmIDEngineering", "optGasNatOil", "CombBurnerWeight"},
    {BurnerWeightItem, "frmIDEngineering", "optGasLPOil", "CombBurnerWeight"},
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
    if (!s.option("frmIDHousing", "optCurbNo"))
        s.set(CurbWeightItem,
              weight("CurbWeight") + s.p.lineState<IDState>().AddedSections * weight("CurbExtraWeight"));
    if (s.option("frmIDHousing", "optPlatformBBOnly") || s.option("frmIDHousing", "optPlatformVertical"))
        s.set(ServicePlatformWeightItem, weight("ServicePlatformWeight"));
    else if (s.option("frmIDHousing", "optPlatformAll"))
        s.set(ServicePlatformWeightItem, weight("ServicePlatformWeight") + s.p.lineState<IDState>().AddedSections *
                                                                               weight("ServicePlatformAddWeight"));
    const auto hp = s.hpText();
    s.set(MotorWeightItem, hp ? LookupWeight(s.p, "IDMotorWeight", "hp = " + CriteriaText(*hp), "Weight") : 0.0);
}

} // namespace tolvern::id
