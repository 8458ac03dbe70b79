/*
 * Turns typed entries into numbers and display text, with WholeCFM behind each whole airflow,
 * including the one the driver asks for by name.
 */
#include "selection/EntryReadings.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "program/Program.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tolvern {

namespace {

// Guards the cast in WholeCFM, which is undefined for a number outside int; NaN and infinity fail
// too.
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

double AltitudeFeet(const std::string& altitude) {
    return DesignValue{altitude}.number();
}

int WholeCFM(const std::string& cfm) {
    // Rounds before the range test, halves to even: "12,000.5" gives 12000 and "12,001.5" gives
    // 12002.
    const double whole = RoundHalfEven(ValNoCommas(cfm));
    return WholeNumber(whole) ? static_cast<int>(whole) : 0;
}

double DesignValue::number() const {
    return ValNoCommas(typed);
}

int DesignValue::whole() const {
    return WholeCFM(typed);
}

std::string DesignValue::shown() const {
    return Format(Variant(typed), "###,###");
}

DesignValue ReadDesignValue(const Form& screen, std::string_view box) {
    return {screen.textBox(box).text()};
}

void RegisterEntryReadings(Program& p) {
    // The lambda keeps a reference, so the Program must outlive the registration.
    p.registerGlobal("SelCFM", [&p] {
        const UnitLine* line = p.line(p.UnitType);
        const LineScreen* engineering = line ? FindScreen(p, line->engineering) : nullptr;
        // Tested before p.form is used, so that asking for the airflow does not load the screen.
        if (!engineering || !p.forms.isLoaded(engineering->window)) return Variant(0);
        return Variant(ReadDesignValue(p.form(engineering->window), "txtCFM").whole());
    });
}

} // namespace tolvern
