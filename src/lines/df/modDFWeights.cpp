// The weight step of the pricing run: the model's weights from DFWeights for the airflow and housing
// options chosen, in pounds, never divided.
#include "DFItems.h"
#include "DFWindows.h"
#include "modDFSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

// The weight of an option chosen: the column of the first set button of its group (an empty column name:
// the fixed weight), 0 when none is. The filter, hood and dampers weigh alike whatever their kind, so
// their one button is the "not required" one, and the column counts while it is not set.
struct Choice {
    const char* form;
    const char* control;
    const char* column;
    double fixed = 0;
};
struct WeightRow {
    int item;
    bool unlessSet; // the weight counts unless the one button of `choices` is set
    std::vector<Choice> choices;
};

const std::vector<WeightRow> Weights = {
    {FilterWeightItem, true, {{Airflow, "optFiltNo", "FilterWeight"}}},
    {HoodWeightItem, true, {{Airflow, "optHoodNo", "HoodWeight"}}},
    {InletDamperWeightItem, true, {{Airflow, "optInletNo", "InletDamperWeight"}}},
    {DischargeDamperWeightItem, true, {{Airflow, "optDisDampNo", "DischargeDamperWeight"}}},
    {HeadWeightItem,
     false,
     {{Airflow, "optHead1Way", "OneWayHeadWeight"},
      {Airflow, "optHead3Way", "ThreeWayHeadWeight"},
      {Airflow, "optHeadSplashPlate", "SplashPlateWeight"}}},
    {SuspensionWeightItem, false, {{Housing, "optSFrame", "SuspensionWeight"}}},
    {StandWeightItem,
     false,
     {{Housing, "optVertMountingStand", "StandWeight"},
      {Housing, "optLegs46", "Legs46Weight"},
      {Housing, "opt53Stand", "", 130},
      {Housing, "optLegs24", "Legs24Weight"},
      {Housing, "optLegs36", "Legs36Weight"},
      {Housing, "optLegs48", "Legs48Weight"},
      {Housing, "optLegs60", "Legs60Weight"},
      {Housing, "optLegs72", "Legs72Weight"},
      {Housing, "optLegs84", "Legs84Weight"},
      {Housing, "optLegs96", "Legs96Weight"}}},
};

} // namespace

void WeighDFUnit(DFSlot& s) {
    const std::string criteria = "Model = " + CriteriaText(s.model());
    const auto weight = [&](const Choice& c) {
        return *c.column ? LookupWeight(s.p, "DFWeights", criteria, c.column) : c.fixed;
    };
    s.set(BaseWeightItem, LookupWeight(s.p, "DFWeights", criteria, "BaseWeight"));
    for (const WeightRow& row : Weights) {
        s.set(row.item, 0);
        if (row.unlessSet) {
            const Choice& only = row.choices.front();
            if (!s.option(only.form, only.control)) s.set(row.item, weight(only));
            continue;
        }
        for (const Choice& c : row.choices) {
            if (s.option(c.form, c.control)) {
                s.set(row.item, weight(c));
                break;
            }
        }
    }
}

} // namespace tolvern::df
