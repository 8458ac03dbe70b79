// The columns of the Vesk weight table and the designations that choose them.
#include "modVeskWeightColumns.h"

#include "VeskWindows.h"
#include "modVeskPricingItems.h"
#include "modVeskSelection.h"
#include "modVeskWeights.h"
#include "program/ModelItems.h"

#include <array>
#include <string_view>

namespace tolvern::vesk {

namespace {

constexpr std::array<const char*, 11> Models = {"Vesk-24", "Vesk-36", "Vesk-40", "Vesk-44", "Vesk-49", "Vesk-54",
                                                "Vesk-60", "Vesk-66", "Vesk-73", "Vesk-80", "Vesk-89"};
// The evaporative modules stop at Vesk-73; one module serves the two largest models and is weighed in the
// first of their columns.
constexpr std::size_t ModuleSizes = 9;
constexpr std::string_view LargestModule = "Vesk-80/Vesk-89";

std::optional<std::string> Column(std::string_view designation, std::size_t models, bool module) {
    if (module && designation == LargestModule) return "WVesk-80";
    for (std::size_t i = 0; i < models; ++i)
        if (designation == Models[i]) return std::string("W") + Models[i];
    return std::nullopt;
}

} // namespace

WeightColumns::WeightColumns(Program& p, const ModelSlot& slot)
    : base_(ReadVeskDesignation(slot[ModelItem].toText()).base), ecm_(slot[VeskECMSizeItem].toText()),
      evaporative_(!p.form(Housing).option("optEvapNo").value()) {}

std::optional<std::string> WeightColumns::of(Designation d) const {
    switch (d) {
    case Designation::BaseModel:
        return Column(base_, Models.size(), false);
    case Designation::AirflowKey:
        return evaporative_ ? Column(ecm_, Models.size(), true) : Column(base_, Models.size(), false);
    case Designation::ECMSize:
        return Column(ecm_, ModuleSizes, true);
    }
    return std::nullopt;
}

} // namespace tolvern::vesk
