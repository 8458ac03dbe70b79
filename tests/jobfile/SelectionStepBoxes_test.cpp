// The text box a step of a line's file names for the length check: a step whose one line writes a box's text
// is held to what that box keeps, as a Text row's box is, only where its table names the box.
#include "jobfile/SelectionRows.h"
#include "lines/at/modATSaveRetrieve.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "lines/id/modIDSaveRetrieve.h"
#include "lines/vesk/modVeskSaveRetrieve.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

// Every step of `rows`, the rows of each layout and group among them.
void AddSteps(SelectionRows rows, std::vector<const RowStep*>& steps) {
    for (const SelectionRow& row : rows) {
        if (row.kind == RowKind::Step) steps.push_back(row.step);
        AddSteps(row.current, steps);
        AddSteps(row.older, steps);
    }
}

std::string Named(const std::pair<const char*, const char*>& box) {
    return box.first == nullptr ? "none" : std::string(box.first) + "." + box.second;
}

// Every step of the four lines' tables (but the supplemental items, whose descriptions are held by their own
// rule) names the one text box of one line among its controls, and a step with none, or with more than one,
// names none: a table that left its box out would save a box that holds more than it keeps.
TEST(StepTextBoxes, AreTheOneTextBoxOfOneLineAmongEachStepsControls) {
    test::TestProgram t;
    std::vector<const RowStep*> steps;
    for (SelectionRows (*rows)() :
         {df::DFSelectionRows, id::IDSelectionRows, at::ATSelectionRows, vesk::VeskSelectionRows})
        AddSteps(rows(), steps);
    std::vector<std::string> faults;
    int named = 0;
    for (const RowStep* step : steps) {
        if (step->supplementalItems) continue;
        std::vector<std::pair<const char*, const char*>> boxes;
        for (const auto& [window, control] : step->controls) {
            const Control& c = t.p().form(window).control(control);
            if (c.kind() == ControlKind::TextBox && !static_cast<const TextBox&>(c).multiLine)
                boxes.emplace_back(window, control);
        }
        const std::string expected = boxes.size() == 1 ? Named(boxes.front()) : "none";
        if (Named(step->textBox) != expected)
            faults.push_back("a step of " + std::to_string(step->controls.size()) + " controls names " +
                             Named(step->textBox) + ", not " + expected);
        named += step->textBox.first != nullptr ? 1 : 0;
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(named, 0);
}

} // namespace
} // namespace tolvern
