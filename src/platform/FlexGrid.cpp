// The flex grid: a table of cells with fixed rows and columns, the grid's colours, column widths and
// alignments, row heights, the current cell and the selected range.
#include "platform/Control.h"

#include "platform/Form.h"

#include <algorithm>
#include <stdexcept>

namespace tolvern {

namespace {

// Keeps the grid as parallel vectors: `cells_` and `rowHeights_` have one entry per row, while
// each row of cells, `colWidths_` and `colAlignments_` have one per column. The index checks look
// only at `rows_` and `cols_`, so a count and its vectors must change together. A count or index
// out of range throws std::out_of_range naming the form and the control, before anything is
// altered. The setters call `changed()` last, when the new state is complete.
constexpr int DefaultColWidth = 960;
constexpr int DefaultRowHeight = 240;

} // namespace

FlexGrid::FlexGrid(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::FlexGrid, std::move(name), index, container) {
    setBackColor(RGB(255, 255, 255));
    cells_.assign(static_cast<std::size_t>(rows_), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    colWidths_.assign(static_cast<std::size_t>(cols_), DefaultColWidth);
    colAlignments_.assign(static_cast<std::size_t>(cols_), Alignment::Left);
    rowHeights_.assign(static_cast<std::size_t>(rows_), DefaultRowHeight);
}

void FlexGrid::setRows(int n) {
    if (n < 0) throw std::out_of_range(form().name() + "." + name() + " cannot have " + std::to_string(n) + " rows");
    if (n == rows_) return;
    rows_ = n;
    // Rows that stay keep their text; those cut off lose it. Going from 5 rows to 3 and back to 5
    // gives two blank rows of default height.
    cells_.resize(static_cast<std::size_t>(n), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    rowHeights_.resize(static_cast<std::size_t>(n), DefaultRowHeight);
    // Shrinking from 10 rows to 4 moves a current row of 7 to 3. With no rows left the inner max
    // gives 0 instead of -1, though `checkRow` then refuses row 0 as well.
    row_ = std::min(row_, std::max(n - 1, 0));
    rowSel_ = std::min(rowSel_, std::max(n - 1, 0));
    changed();
}

void FlexGrid::setCols(int n) {
    if (n < 0) throw std::out_of_range(form().name() + "." + name() + " cannot have " + std::to_string(n) + " cols");
    if (n == cols_) return;
    cols_ = n;
    // With no rows this loop does nothing; rows added later are built `cols_` wide by `setRows`.
    for (std::vector<std::string>& r : cells_)
        r.resize(static_cast<std::size_t>(n));
    colWidths_.resize(static_cast<std::size_t>(n), DefaultColWidth);
    colAlignments_.resize(static_cast<std::size_t>(n), Alignment::Left);
    col_ = std::min(col_, std::max(n - 1, 0));
    colSel_ = std::min(colSel_, std::max(n - 1, 0));
    changed();
}

void FlexGrid::setFixedRows(int n) {
    // A count equal to `rows_` is accepted, so the whole grid may be fixed.
    if (n < 0 || n > rows_)
        throw std::out_of_range(form().name() + "." + name() + " cannot have " + std::to_string(n) + " fixed rows");
    fixedRows_ = n;
    changed();
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > cols_)
        throw std::out_of_range(form().name() + "." + name() + " cannot have " + std::to_string(n) + " fixed cols");
    fixedCols_ = n;
    changed();
}

void FlexGrid::setColor(Color& property, Color c) {
    // Setting the colour a property already has reports no change.
    if (property == c) return;
    property = c;
    changed();
}

void FlexGrid::setBackColorFixed(Color c) {
    setColor(backColorFixed_, c);
}
void FlexGrid::setForeColorFixed(Color c) {
    setColor(foreColorFixed_, c);
}
void FlexGrid::setBackColorSel(Color c) {
    setColor(backColorSel_, c);
}
void FlexGrid::setForeColorSel(Color c) {
    setColor(foreColorSel_, c);
}
void FlexGrid::setBackColorBkg(Color c) {
    setColor(backColorBkg_, c);
}

void FlexGrid::setRow(int r) {
    checkRow(r);
    // Moving the current cell collapses the range to it: with cell (2,3) selected through (5,6),
    // `setRow(4)` leaves only (4,3). To select a range, set the row and column first, then
    // `setRowSel` and `setColSel`.
    row_ = rowSel_ = r;
    colSel_ = col_;
    changed();
}

void FlexGrid::setCol(int c) {
    checkCol(c);
    col_ = colSel_ = c;
    rowSel_ = row_;
    changed();
}

void FlexGrid::setRowSel(int r) {
    checkRow(r);
    // The end of the range may lie above the current row, since the two are not put in order.
    rowSel_ = r;
    changed();
}

void FlexGrid::setColSel(int c) {
    checkCol(c);
    colSel_ = c;
    changed();
}

void FlexGrid::checkRow(int r) const {
    if (r < 0 || r >= rows_) throw std::out_of_range(form().name() + "." + name() + " has no row " + std::to_string(r));
}

void FlexGrid::checkCol(int c) const {
    if (c < 0 || c >= cols_)
        throw std::out_of_range(form().name() + "." + name() + " has no column " + std::to_string(c));
}

const std::string& FlexGrid::textMatrix(int r, int c) const {
    checkRow(r);
    checkCol(c);
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void FlexGrid::setTextMatrix(int r, int c, const std::string& text) {
    // Reading through `textMatrix` checks both indexes once. The cast is sound because this method
    // is not const, so the cell itself may be written.
    auto& target = const_cast<std::string&>(textMatrix(r, c));
    if (target == text) return;
    target = text;
    changed();
}

int FlexGrid::colWidth(int c) const {
    checkCol(c);
    return colWidths_[static_cast<std::size_t>(c)];
}

void FlexGrid::setColWidth(int c, int twips) {
    checkCol(c);
    colWidths_[static_cast<std::size_t>(c)] = twips;
    changed();
}

Alignment FlexGrid::colAlignment(int c) const {
    checkCol(c);
    return colAlignments_[static_cast<std::size_t>(c)];
}

void FlexGrid::setColAlignment(int c, Alignment a) {
    checkCol(c);
    colAlignments_[static_cast<std::size_t>(c)] = a;
    changed();
}

int FlexGrid::rowHeight(int r) const {
    checkRow(r);
    return rowHeights_[static_cast<std::size_t>(r)];
}

void FlexGrid::setRowHeight(int r, int twips) {
    checkRow(r);
    rowHeights_[static_cast<std::size_t>(r)] = twips;
    changed();
}

void FlexGrid::clear() {
    // Blanks the text of fixed cells too, but keeps the strings in place, so the counts, sizes,
    // alignments and selection still hold.
    for (std::vector<std::string>& r : cells_)
        for (std::string& c : r)
            c.clear();
    changed();
}

} // namespace tolvern
