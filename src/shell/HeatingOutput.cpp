#include "shell/HeatingOutput.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace tolvern {

const char* const BTUHReset = "- - reset - -";
const char* const NoEntriesOutput = "00000";

namespace {

constexpr double BurnerEfficiency = 0.8;

// The outputs whose burner input (the output / 0.8, rounded half to even) fits the heating values' 32 bits:
// the range is one wider below 0, as 32 bits are.
const char* const HeldOutputs = "-1,717,986,918 to 1,717,986,917";

// What each design box says of an entry that would make an output past them, of either sign, quoting both
// entries as typed.
std::string CFMRefusal(const std::string& cfm, const std::string& rise) {
    return "Your CFM is " + cfm + ", which with your temperature rise of " + rise +
           " degrees gives a capacity outside those this program can save, " + HeldOutputs +
           " BTUH.  Please re-enter your CFM.";
}
std::string RiseRefusal(const std::string& rise, const std::string& cfm) {
    return "Your temperature rise is " + rise + " degrees, which with your CFM of " + cfm +
           " gives a capacity outside those this program can save, " + HeldOutputs +
           " BTUH.  Please re-enter your temperature rise.";
}

// A product past the range of numbers (exponents typed into both boxes) has no digits to show: it is
// wider than any output, so it reads as the reset an output too wide gets.
std::string OutputCaption(const std::string& cfmText, const std::string& riseText) {
    // Both boxes emptied, the label reads as the screen starts, as a file with neither entry opens it.
    if (cfmText.empty() && riseText.empty()) return NoEntriesOutput;
    const double cfm = ValNoCommas(cfmText);
    const double rise = Val(riseText);
    if (cfm == 0 || rise == 0) return " ";
    const double output = HeatingOutputOf(cfm, rise);
    return std::isfinite(output) ? Format(output, "###,###,###") : BTUHReset;
}

void ShowHeatingOutput(Form& f) {
    f.label("lblBTUH").setCaption(OutputCaption(f.textBox("txtCFM").text(), f.textBox("txtTempRise").text()));
}

// A key or a paste that would show an output no file holds goes nowhere. A deletion (the Delete key, a cut)
// passes no key rule: the box's change takes it back, where the output shown before it was held, judging
// the text ahead of the output the label shows, whichever of the two is wired first. Either way the box
// says why. `caption` is the output the box's text would show, `refusal` the box's message.
void HoldDesignBox(Program& p, TextBox& box, const Label& btuh, std::function<std::string(const std::string&)> caption,
                   std::function<std::string(const std::string&)> refusal) {
    box.KeyPress += [&p, &box, caption, refusal](int& key) {
        const std::string typed = TextAfterKey(box, key);
        if (HeatingOutputHeld(caption(typed))) return;
        key = 0;
        p.MsgBox(refusal(typed));
    };
    auto held = std::make_shared<std::string>(box.text());
    box.Change.guard([&p, &box, &btuh, caption, refusal, held] {
        if (box.hasFocus() && HeatingOutputHeld(btuh.caption()) && !HeatingOutputHeld(caption(box.text()))) {
            const std::string deleted = box.text();
            box.setText(*held);
            p.MsgBox(refusal(deleted));
            return false;
        }
        *held = box.text();
        return true;
    });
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
    f.textBox("txtCFM").Change += [&f] { ShowHeatingOutput(f); };
    f.textBox("txtTempRise").Change += [&f] { ShowHeatingOutput(f); };
    if (rule.maxWidth > 0) {
        Label& btuh = f.label("lblBTUH");
        btuh.Change += [&btuh, max = rule.maxWidth] { WidthRule(btuh, max); };
    }
    f.textBox("txtCFM").lengthOf = NumberLength;
}

void WireHeatingOutputToFile(Program& p, Form& f) {
    TextBox& cfm = f.textBox("txtCFM");
    TextBox& rise = f.textBox("txtTempRise");
    const Label& btuh = f.label("lblBTUH");
    HoldDesignBox(
        p, cfm, btuh, [&rise](const std::string& text) { return OutputCaption(text, rise.text()); },
        [&rise](const std::string& text) { return CFMRefusal(text, rise.text()); });
    HoldDesignBox(
        p, rise, btuh, [&cfm](const std::string& text) { return OutputCaption(cfm.text(), text); },
        [&cfm](const std::string& text) { return RiseRefusal(text, cfm.text()); });
}

bool HeatingOutputHeld(const std::string& caption) {
    // No digits (an output nearer 0 than 1 shows none) stand for no heating values, as the blank does.
    if (caption.find_first_not_of(' ') == std::string::npos || caption == BTUHReset) return true;
    const HeatingValueSet values = HeatingValues(caption);
    return values.readable && FitsHeatingValue(values.input);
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
        box.GotFocus += [&box] {
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.text().size()));
        };
    }
}

} // namespace tolvern
