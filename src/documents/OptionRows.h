// The option lines a document lists, from a table of rows: one row a line (or two or three), chains of
// alternatives of which only the first chosen prints.
#pragma once

#include "program/LineSlot.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tolvern {

// A row prints when its control on `form` is chosen (an option button set, a check box checked, a quantity
// box above 0; a row naming no control always) and its further test of the unit, if any, holds. Rows of one nonzero
// group are alternatives: only the first that holds prints (RowGroups). "{}" in the line stands for the
// text of the box or list `textOf` as typed, or, where that is the row's own quantity box, as the count.
struct OptionRow {
    int group;
    const char* form;
    const char* control;
    const char* line;
    const char* second = nullptr;
    const char* textOf = nullptr;
    bool (*also)(const LineSlot&) = nullptr;
    const char* third = nullptr;
};

// The burner type chosen on `form`, a turndown on a line of its own, as rows of `group`.
std::vector<OptionRow> BurnerTypeRows(int group, const char* form);

// The remote panel chosen on `form` in two lines, or three for the room control outside the heated space,
// as rows of `group`.
std::vector<OptionRow> RemotePanelRows(int group, const char* form);

// One table of the tables in their order.
std::vector<OptionRow> Joined(std::initializer_list<std::vector<OptionRow>> tables);

// The lines of the rows that print for the unit of `s`, in table order.
std::vector<std::string> ChosenOptionLines(const LineSlot& s, const std::vector<OptionRow>& rows);

} // namespace tolvern
