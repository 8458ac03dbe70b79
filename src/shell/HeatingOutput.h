// The design-condition boxes that the engineering screens of every line share: the heating output worked
// out from the airflow and the temperature rise into the label lblBTUH, the heating values that label
// stands for, and the boxes whose text is selected when they receive the focus.
#pragma once

#include <cstdint>
#include <string>

namespace tolvern {

class Form;
class Program;

// What differs between the lines' heating-output labels.
struct HeatingOutputRule {
    // The widest output the screen's left column holds: a wider one is replaced by "- - reset - -" and the
    // label is black and bold while it fits. 0: the label keeps any width.
    int maxWidth = 0;
};

// The heating output of an airflow in CFM heated by a rise in degrees F, in BTU/h.
inline double HeatingOutputOf(double cfm, double rise) {
    return cfm * rise * 1.08;
}

// Output = HeatingOutputOf(airflow, rise), grouped by thousands, whenever the text of txtCFM or txtTempRise
// changes (typed or set by code); one blank while either box reads as 0, so no earlier output outlives the
// entries it came from, and NoEntriesOutput, the label's first caption, once both boxes are empty. The
// airflow is read without its thousands separators, as every other reading of it, and its box's length
// limit counts what the airflow needs (NumberLength): six digits take their comma, so no airflow a line sells
// is cut to another.
void WireHeatingOutput(Form& f, const HeatingOutputRule& rule);

// For a label that keeps any width, where no reset stands in for an output too wide: txtCFM and
// txtTempRise take no key, paste or deletion of the user's that would make the label show an output a
// selection file cannot hold (HeatingOutputHeld); the box's message says why, and the box keeps what it
// held.
void WireHeatingOutputToFile(Program& p, Form& f);

// Whether a selection file holds the caption as the output of its job: a caption of blanks or none, the
// reset, or an output whose burner input fits the heating values (FitsHeatingValue), "00000" among them.
bool HeatingOutputHeld(const std::string& caption);

// The heating values a BTUH caption stands for: the output it shows, its thousands commas dropped, as a
// whole number of BTU/h, and the input a burner of 80 % efficiency takes for it (rounded half to even),
// both worked in 64 bits. The blank caption (" ", the screen's "no output") is 0 and 0. A caption that does
// not read whole as a number (the reset label, an empty caption, digits past 64 bits) is not readable, and
// both values are then 0.
struct HeatingValueSet {
    std::int64_t output = 0;
    std::int64_t input = 0;
    bool readable = true;
};
HeatingValueSet HeatingValues(const std::string& caption);

// What the label shows in place of an output too wide for its box; a selection file keeps it as shown.
extern const char* const BTUHReset;
// What the label shows while neither box holds a text, as every line's screen starts.
extern const char* const NoEntriesOutput;

// Whether a heating value fits the 32-bit whole number the program's heating values have always been kept
// in; a check refuses one that does not.
bool FitsHeatingValue(std::int64_t value);

// Typing into a design condition (txtCFM, txtTempRise, txtESP) replaces what stood there.
void SelectDesignConditionsOnFocus(Form& f);

} // namespace tolvern
