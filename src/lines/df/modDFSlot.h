// One direct-fired candidate while a pricing run prices it, and the steps of that run in their order:
// each step reads the option screens afresh and writes its items of the slot.
#pragma once

#include "program/LineSlot.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvern::df {

struct DFSlot : LineSlot {
    double airflow;      // txtCFM without its commas
    double step = 0;     // the model's chart step for the airflow
    std::string voltage; // the text of the set voltage button, "460/3/60"

    // The blower motor horsepower (item 7); nothing when it does not read as a number.
    std::optional<double> motorHP() const;
    bool large() const { return model() == "Lumo-40" || model() == "Lumo-50"; }
    // The configuration set on the Engineering screen: "MUA", "FR", "AM", "VAV", "SC", "SC2" ("" for none).
    std::string configuration() const;
    // A DFOptions price of this model by the price rule: "Model = '...' AND OPTION = '...'".
    double optionPrice(std::string_view code) const;
};

// The steps of one slot, in the order a run takes them.
void PriceDFBaseUnit(DFSlot& s);       // chart step, blower motor horsepower, base unit price
void PriceDFMotorAndFinish(DFSlot& s); // VAV drive, motor add, opposite-hand controls, finish; sets the voltage
void PriceDFGasManifold(DFSlot& s);
void PriceDFAirflowOptions(DFSlot& s); // regulator, airflow, exhaust and starter, housing
void PriceDFControlOptions(DFSlot& s);
void WeighDFUnit(DFSlot& s);

} // namespace tolvern::df
