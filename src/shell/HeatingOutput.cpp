#include "shell/HeatingOutput.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "shell/Palette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvern {

const char* const BTUHReset = "- - reset - -";
const char* const NoEntriesOutput = "00000";

namespace {

constexpr double BurnerEfficiency = 0.8;

// A product past the range of numbers (exponents typed into both boxes) has no digits to show: it is
// wider than any output, so it reads as the reset an output too wide gets.
void ShowHeatingOutput(Form& f) {
    const std::string& cfmText = f.textBox("txtCFM").text();
    const std::string& riseText = f.textBox("txtTempRise").text();
    Label& btuh = f.label("lblBTUH");
    // Both boxes emptied, the label reads as the screen starts, as a file with neither entry opens it.
    if (cfmText.empty() && riseText.empty()) {
        btuh.setCaption(NoEntriesOutput);
        return;
    }
    const double cfm = ValNoCommas(cfmText);
    const double rise = Val(riseText);
    if (cfm == 0 || rise == 0) {
        btuh.setCaption(" ");
        return;
    }
    const double output = HeatingOutputOf(cfm, rise);
    btuh.setCaption(std::isfinite(output) ? Format(output, "###,###,###") : BTUHReset);
}

// The label has sized itself to its caption; an output too wide for the left column is replaced.
void WidthRule(Label& btuh, int maxWidth) {
    if (btuh.width() > maxWidth) btuh.setCaption(BTUHReset);
    if (btuh.width() < maxWidth) {
        btuh.setForeColor(palette::Black);
        Font font = btuh.font();
        font.bold = true;
        btuh.setFont(font);
    }
}

} // namespace

void WireHeatingOutput(Form& f, const HeatingOutputRule& rule) {
    f.textBox("txtCFM").Change = [&f] { ShowHeatingOutput(f); };
    f.textBox("txtTempRise").Change = [&f] { ShowHeatingOutput(f); };
    if (rule.maxWidth > 0) {
        Label& btuh = f.label("lblBTUH");
        btuh.Change = [&btuh, max = rule.maxWidth] { WidthRule(btuh, max); };
    }
}

HeatingValueSet HeatingValues(const std::string& caption) {
    if (caption == " ") return {};
    std::string digits = caption;
    std::erase(digits, ',');
    const auto value = ReadWholeNumber(digits);
    // 2^63 is the first whole number past the range; the input is the larger of the two.
    constexpr double Past64Bits = 9223372036854775808.0;
    const double output = value ? RoundHalfEven(*value) : 0;
    const double input = RoundHalfEven(output / BurnerEfficiency);
    if (!value || std::fabs(input) >= Past64Bits) return {0, 0, false};
    return {static_cast<std::int64_t>(output), static_cast<std::int64_t>(input), true};
}

bool FitsHeatingValue(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

void SelectDesignConditionsOnFocus(Form& f) {
    for (const char* name : {"txtCFM", "txtTempRise", "txtESP"}) {
        TextBox& box = f.textBox(name);
        box.GotFocus = [&box] {
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.text().size()));
        };
    }
}

} // namespace tolvern
