#include "selection/EntryReadings.h"

#include "platform/Variant.h"
#include "program/Program.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvern {

namespace {

constexpr int SupplementalItems = 20;

bool WholeNumber(double value) {
    return std::isfinite(value) && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::string AltitudeRefusal(const std::string& altitude) {
    return "Your altitude is " + altitude +
           " feet, which exceeds program limits of 30,000 feet. This issue must be corrected before making a "
           "selection.";
}

std::optional<double> HeatingOutput(const std::string& caption) {
    std::string digits = caption;
    std::erase(digits, ',');
    const auto value = ReadWholeNumber(digits);
    if (!value) return std::nullopt;
    const double whole = RoundHalfEven(*value);
    if (!WholeNumber(whole)) return std::nullopt;
    return whole;
}

int WholeCFM(const std::string& cfm) {
    const double whole = RoundHalfEven(ValNoCommas(cfm));
    return WholeNumber(whole) ? static_cast<int>(whole) : 0;
}

} // namespace tolvern
