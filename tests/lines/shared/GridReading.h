// What the grid tests of every line read back of a Choice of Units grid: a column's texts top to bottom,
// and a row found by its label.
#pragma once

#include "platform/Form.h"

#include <string>
#include <vector>

namespace tolvern::test {

using Texts = std::vector<std::string>;

inline Texts GridColumn(const FlexGrid& grid, int c) {
    Texts texts;
    for (int r = 0; r < grid.rows(); ++r)
        texts.push_back(grid.textMatrix(r, c));
    return texts;
}

// The first row whose label is `label`, -1 when the grid has none.
inline int GridRowOf(const FlexGrid& grid, const std::string& label) {
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0) == label) return r;
    return -1;
}

// The cells of the candidates' columns on the first row labelled `label`; none when the grid has no such row.
inline Texts GridRow(const FlexGrid& grid, const std::string& label) {
    const int r = GridRowOf(grid, label);
    if (r < 0) return {};
    Texts texts;
    for (int c = 1; c < grid.cols(); ++c)
        texts.push_back(grid.textMatrix(r, c));
    return texts;
}

} // namespace tolvern::test
