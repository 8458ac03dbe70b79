// The flex grid: cells, fixed part, the grid's colours, sizes and the selected range.
#include "ViewFixture.h"

#include "gui/Look.h"

#include <QImage>
#include <QTableWidget>

namespace tolvern::test {
namespace {

// Sets up the grid through the program's model and reads the outcome from the Qt table that
// displays it. Changes are made inside userAction and reach the table with view->flush(), so the
// table is checked after a flush; the click test runs the other way, from a table signal to the
// grid's Click event. Widths and heights are set in units of fifteen to a pixel, so 1200 becomes
// 80 and 600 becomes 40. Rows and columns count from 0, and row 0 is fixed and takes the fixed
// colours.
TEST_F(ViewTest, TheGridShowsCellsSizesAndColours) {
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setBackColorFixed(RGB(192, 192, 192));
        grid.setForeColorFixed(RGB(64, 0, 0));
        grid.setColWidth(1, 1200);
        grid.setRowHeight(2, 600);
        grid.setColAlignment(2, Alignment::Right);
        grid.setTextMatrix(0, 1, "Model");
        grid.setRow(2);
        grid.setCol(2);
    });
    view->flush();
    auto* table = widget<QTableWidget>("grdData");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnWidth(1), 80);
    EXPECT_EQ(table->rowHeight(2), 40);
    EXPECT_EQ(table->item(0, 1)->text(), QString("Model"));
    EXPECT_EQ(table->item(0, 1)->background().color(), QColor(192, 192, 192)) << "fixed row";
    EXPECT_EQ(table->item(0, 1)->foreground().color(), QColor(64, 0, 0)) << "fixed row";
    EXPECT_EQ(table->item(1, 1)->background().color(), QColor(255, 255, 255)) << "the grid's own back colour";
    EXPECT_EQ(table->item(1, 1)->foreground().color(), QColor(0, 0, 0)) << "the grid's own fore colour";
    EXPECT_EQ(table->item(2, 2)->background().color(), QColor(255, 255, 255)) << "a single current cell is no range";
    // The item's alignment can carry a vertical flag too, so only the right flag is tested rather
    // than the whole value.
    EXPECT_TRUE(Qt::Alignment(table->item(2, 2)->textAlignment()).testFlag(Qt::AlignRight));
}

TEST_F(ViewTest, TheAreaPastTheCellsShowsTheGridsBackground) {
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setBackColorBkg(RGB(192, 192, 192));
        // 480 units make 32 pixels, which leaves a bare strip 40 pixels wide to the right of the
        // columns.
        grid.setColWidth(2, 480);
    });
    view->flush();
    auto* table = widget<QTableWidget>("grdData");
    // The columns end at 160 of the grid's 200 pixels, the rows at 48 of its 100.
    const QImage shot = table->grab().toImage();
    // The first two probes leave the cells in one direction each: x 180 is past 160 at the height
    // of the first row, and y 80 is past 48 under the first column.
    EXPECT_EQ(QColor(shot.pixel(180, 10)), QColor(192, 192, 192)) << "right of the last column";
    EXPECT_EQ(QColor(shot.pixel(10, 80)), QColor(192, 192, 192)) << "below the last row";
    EXPECT_EQ(QColor(shot.pixel(100, 30)), QColor(255, 255, 255)) << "a cell";
}

TEST_F(ViewTest, TheSelectedRangeShowsInTheGridsSelectionColours) {
    auto* table = widget<QTableWidget>("grdData");
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setBackColorSel(RGB(224, 224, 224));
        grid.setForeColorSel(RGB(64, 0, 0));
        // The current cell is set before the range's other end, because setting it afterwards
        // would collapse the range. This one runs from row 0 to row 2 in column 2, so it begins in
        // the fixed row and only rows 1 and 2 show it.
        grid.setRow(0);
        grid.setCol(2);
        grid.setRowSel(2);
        grid.setColSel(2);
    });
    view->flush();
    for (int r : {1, 2}) {
        EXPECT_EQ(table->item(r, 2)->background().color(), QColor(224, 224, 224)) << "row " << r;
        EXPECT_EQ(table->item(r, 2)->foreground().color(), QColor(64, 0, 0)) << "row " << r;
    }
    EXPECT_EQ(table->item(0, 2)->background().color(), QColor(212, 208, 200)) << "fixed cells are not highlighted";
    EXPECT_EQ(table->item(1, 1)->background().color(), QColor(255, 255, 255)) << "outside the range";
}

TEST_F(ViewTest, SettingTheCurrentCellFromCodeClearsTheHighlightedRange) {
    auto* table = widget<QTableWidget>("grdData");
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setRow(0);
        grid.setCol(1);
        grid.setRowSel(2);
        grid.setColSel(2);
    });
    view->flush();
    EXPECT_EQ(table->item(2, 2)->background().color(), QColor(10, 36, 106)) << "the toolkit's selection colour";
    // Row 0 stays current, so the range shrinks to the fixed cell (0, 2) and all four cells
    // checked below return to white.
    tp.p().userAction([&] { form().grid("grdData").setCol(2); });
    view->flush();
    for (int r : {1, 2})
        for (int c : {1, 2})
            EXPECT_EQ(table->item(r, c)->background().color(), QColor(255, 255, 255)) << r << "," << c;
}

TEST_F(ViewTest, AGridScrollsOnlyWhereItHasScrollBars) {
    auto* table = widget<QTableWidget>("grdData");
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setRows(20);
        // Three columns of 80 pixels need 240, more than the grid's 200, so the content overflows
        // sideways as well as downwards.
        for (int c = 0; c < 3; ++c)
            grid.setColWidth(c, 1200);
    });
    view->flush();
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << "more rows than fit scroll";
    EXPECT_EQ(table->frameWidth(), 1) << "a single line of border";

    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.scrollBars = FlexGrid::ScrollBars::None;
        grid.setTextMatrix(0, 0, "Model"); // a change the view hears of
    });
    view->flush();
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ViewTest, ATextCutAtItsColumnsEdgeIsOfferedWhole) {
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.setColWidth(1, 600);
        // Column 1 is 40 pixels wide here, too narrow for this text but enough for "$5", whose
        // tooltip therefore stays empty.
        grid.setTextMatrix(1, 1, "Carbon Diox Interlock");
        grid.setTextMatrix(2, 1, "$5");
    });
    view->flush();
    auto* table = widget<QTableWidget>("grdData");
    EXPECT_EQ(table->item(1, 1)->toolTip(), QString("Carbon Diox Interlock"));
    EXPECT_EQ(table->item(2, 1)->toolTip(), QString());
}

TEST_F(ViewTest, AClickOnTheGridIsItsClick) {
    tp.p().userAction([&] { form().grid("grdData").Click += [this] { log.push_back("grdData.Click"); }; });
    // The signal is emitted directly, without a mouse event, and the log is read with no flush
    // between, so the handler has to run within the emit, and exactly once.
    emit widget<QTableWidget>("grdData")->cellClicked(1, 1);
    EXPECT_EQ(log, Log{"grdData.Click"});
}

} // namespace
} // namespace tolvern::test
