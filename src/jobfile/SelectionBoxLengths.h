// The text boxes a line's file writes, held to the length each keeps (its MaxLength, counted as the user's
// keys count it): whatever put a longer text there, a save refuses it naming the box, and an opening refuses
// the file naming the line, so every job the screens make opens again.
#pragma once

#include "jobfile/SelectionRows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

// A text box of the rows written that holds more than it keeps: the line (from 0) a refusal names (its one
// line, a supplemental item's description line, or the line where a text of several lines begins), the box,
// and its name as the user knows it.
struct OverlongBox {
    int line;
    const TextBox* box;
    std::string name;
    bool block; // a text of several lines, which the refusal shows from the box
};
// The first such box of the rows `written`; none when each box keeps its text.
std::optional<OverlongBox> FirstOverlongBox(Program& p, const std::vector<WrittenRow>& written);
// The most the box keeps, as a refusal says it: "it takes 2 characters at most".
std::string MostItTakes(const TextBox& box);

// The text box a step's one line writes, as its table names it; none where it writes no box's text.
const TextBox* StepTextBox(Program& p, const RowStep& step);
// Whether a row writes the supplemental items, four lines to an item.
bool HoldsItems(const SelectionRow& row);
// A supplemental item's box as a refusal names it: "the list price" of item 3 is "the list price of
// supplemental item 3".
std::string ItemBoxName(std::string_view box, int n);
// The names of the items' boxes, four to an item in the order a file holds them (description, list price,
// static pressure, weight), made once.
const std::vector<std::string>& ItemBoxes();

} // namespace tolvern
