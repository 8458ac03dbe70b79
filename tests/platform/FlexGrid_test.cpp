// The flex grid: counts that keep the cells, cell texts and formats, sizes, alignments and the current cell.
#include "platform/Form.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

struct FlexGridTest : ::testing::Test {
    Form form{"frmTest"};
    FlexGrid& grd = form.add<FlexGrid>("grdXJSelect");
};

TEST_F(FlexGridTest, StartsWithTwoByTwoAndTheToolkitSizes) {
    EXPECT_EQ(grd.rows(), 2);
    EXPECT_EQ(grd.cols(), 2);
    EXPECT_EQ(grd.fixedRows, 1);
    EXPECT_EQ(grd.fixedCols, 1);
    EXPECT_EQ(grd.colWidth(1), 960);
    EXPECT_EQ(grd.rowHeight(1), 240);
    EXPECT_EQ(grd.textMatrix(1, 1), "");
}

TEST_F(FlexGridTest, ResizingKeepsTheCellsThatRemain) {
    grd.setRows(3);
    grd.setCols(3);
    grd.setTextMatrix(0, 1, "DF-10");
    grd.setTextMatrix(2, 2, "$12,345");
    grd.setColWidth(2, 1500);
    grd.setCols(11);
    grd.setRows(20);
    EXPECT_EQ(grd.textMatrix(0, 1), "DF-10");
    EXPECT_EQ(grd.textMatrix(2, 2), "$12,345");
    EXPECT_EQ(grd.colWidth(2), 1500);
    EXPECT_EQ(grd.colWidth(10), 960);
    EXPECT_EQ(grd.textMatrix(19, 10), "");
    grd.setCols(2);
    EXPECT_EQ(grd.textMatrix(0, 1), "DF-10");
    EXPECT_THROW(grd.textMatrix(2, 2), std::out_of_range);
    EXPECT_THROW(grd.setTextMatrix(20, 0, "x"), std::out_of_range);
}

TEST_F(FlexGridTest, CellFormatsApplyToTheCurrentCell) {
    grd.setRows(4);
    grd.row = 2;
    grd.col = 1;
    grd.setText("C/F");
    grd.setCellBackColor(RGB(255, 255, 0));
    grd.setCellForeColor(RGB(255, 0, 0));
    grd.setCellFontBold(true);
    const FlexGrid::Cell& c = grd.cell(2, 1);
    EXPECT_EQ(c.text, "C/F");
    EXPECT_TRUE(c.hasBack);
    EXPECT_EQ(c.back, RGB(255, 255, 0));
    EXPECT_TRUE(c.hasFore);
    EXPECT_EQ(c.fore, RGB(255, 0, 0));
    EXPECT_TRUE(c.bold);
    EXPECT_FALSE(grd.cell(2, 0).hasBack);
    EXPECT_EQ(grd.text(), "C/F");
}

TEST_F(FlexGridTest, ClearEmptiesEveryCellButKeepsTheShape) {
    grd.setRows(3);
    grd.setTextMatrix(1, 1, "x");
    grd.row = 1;
    grd.col = 1;
    grd.setCellFontBold(true);
    grd.setRowHeight(1, 300);
    grd.clear();
    EXPECT_EQ(grd.textMatrix(1, 1), "");
    EXPECT_FALSE(grd.cell(1, 1).bold);
    EXPECT_EQ(grd.rows(), 3);
    EXPECT_EQ(grd.rowHeight(1), 300);
}

TEST_F(FlexGridTest, AlignmentsPerColumnAndTheCurrentCellFollowsAShrink) {
    grd.setCols(5);
    grd.setColAlignment(3, Alignment::Right);
    EXPECT_EQ(grd.colAlignment(3), Alignment::Right);
    EXPECT_EQ(grd.colAlignment(4), Alignment::Left);
    grd.setRows(6);
    grd.row = grd.rowSel = 5;
    grd.col = grd.colSel = 4;
    grd.setRows(3);
    grd.setCols(2);
    EXPECT_EQ(grd.row, 2);
    EXPECT_EQ(grd.rowSel, 2);
    EXPECT_EQ(grd.col, 1);
    EXPECT_EQ(grd.colSel, 1);
}

} // namespace
} // namespace tolvern
