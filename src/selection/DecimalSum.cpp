// The decimal sum: the binary sum taken to the places its numbers are listed with.
#include "selection/DecimalSum.h"

#include "platform/Variant.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tolvern {

namespace {

// The places after the point of a number as written: "9,999.99" has 2, "12" none, "1.5E-05" 6.
int PlacesOf(std::string_view number) {
    const auto power = number.find_first_of("Ee");
    int exponent = 0;
    if (power != std::string_view::npos) {
        std::string_view digits = number.substr(power + 1);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        number = number.substr(0, power);
    }
    const auto point = number.find('.');
    const int written = point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
    return std::max(written - exponent, 0);
}

} // namespace

void DecimalSum::add(double value) {
    add(value, PlacesOf(NumberText(value)));
}

void DecimalSum::add(std::string_view typed) {
    add(ValNoCommas(typed), PlacesOf(typed));
}

void DecimalSum::add(double value, int places) {
    sum_ += value;
    places_ = std::max(places_, places);
}

double DecimalSum::total() const {
    return RoundHalfEven(sum_, places_);
}

} // namespace tolvern
