// When a row of a table holds (a grid row, a worksheet line, a document's option line), read from the
// controls of one form, so that every table of every line says it the same way.
#pragma once

#include <vector>

namespace tolvern {

class Control;
class Program;

// What a control must show: always, an option button set or not set, a check box checked, a box whose
// leading number is above 0, or chosen as its kind is chosen (any of the three).
enum class If { Always, Set, NotSet, Checked, Counted, Chosen };

struct ControlTest {
    If when;
    const char* control;
};

// Holds when any of its tests holds; a condition without tests always holds. The tests may mix their kinds:
// "this button set, or that one not set".
struct Condition {
    const char* form = "";
    std::vector<ControlTest> anyOf{};
};

// An option button set, a check box checked, or a box or list whose leading number is above 0.
bool IsChosen(const Control& c);

bool Holds(Program& p, const Condition& condition);

} // namespace tolvern
