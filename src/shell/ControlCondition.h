// When a row of a table holds (a grid row, a worksheet line, a document's option line), read from the
// controls of one form, so that every table of every line says it the same way.
#pragma once

#include <bitset>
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

// The alternatives of a table: rows of one nonzero group (1 to 63) stand in for one another, so the first
// whose condition holds is the only one taken, wherever the others stand in the table.
class RowGroups {
public:
    // Whether a row of `group` may still be taken.
    bool open(int group) const { return group == 0 || !taken_.test(static_cast<std::size_t>(group)); }
    void take(int group) {
        if (group != 0) taken_.set(static_cast<std::size_t>(group));
    }

private:
    std::bitset<64> taken_;
};

} // namespace tolvern
