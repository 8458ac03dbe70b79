// The design-condition boxes that the engineering screens of every line share: the heating output worked
// out from the airflow and the temperature rise into the label lblBTUH, and the boxes whose text is
// selected when they receive the focus.
#pragma once

namespace tolvern {

class Form;
class TextBox;

// What differs between the lines' heating-output labels.
struct HeatingOutputRule {
    // The widest output the screen's left column holds: a wider one is replaced by "- - reset - -" and the
    // label is black and bold while it fits. 0: the label keeps any width.
    int maxWidth = 0;
};

// Output = airflow x rise x 1.08, grouped by thousands, whenever the text of txtCFM or txtTempRise
// changes (typed or set by code); one blank while either box reads as 0, so no earlier output outlives the
// entries it came from. The airflow is read without its thousands separators, as every other reading of it.
void WireHeatingOutput(Form& f, const HeatingOutputRule& rule);

// Typing into a design condition replaces what stood there.
void SelectAllOnFocus(TextBox& box);

} // namespace tolvern
