// Which column of SVeskWeights weighs a part of a Vesk candidate: the column of a model, chosen by the
// candidate's base model, by the evaporative module's size, or by the model the inlet air comes through.
#pragma once

#include "program/Program.h"

#include <optional>
#include <string>

namespace tolvern::vesk {

inline constexpr const char* WeightTable = "SVeskWeights";

enum class Designation {
    BaseModel,
    // The evaporative module's size while an evaporative section is chosen, else the base model: the hood,
    // plenum and filter stand in front of the module.
    AirflowKey,
    ECMSize
};

class WeightColumns {
public:
    WeightColumns(Program& p, const ModelSlot& slot);
    // "W" and the designation's model; nothing for a designation without a column.
    std::optional<std::string> of(Designation d) const;

private:
    std::string base_, ecm_;
    bool evaporative_;
};

} // namespace tolvern::vesk
