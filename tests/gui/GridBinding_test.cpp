// The flex grid: cells, fixed part, colours, sizes and the selected range.
#include "ViewFixture.h"

#include "gui/Look.h"

#include <QTableWidget>

namespace tolvern::test {
namespace {

TEST_F(ViewTest, TheGridShowsCellsSizesAndColours) {
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.backColorFixed = RGB(192, 192, 192);
        grid.setColWidth(1, 1200);
        grid.setRowHeight(2, 600);
        grid.setColAlignment(2, Alignment::Right);
        grid.setTextMatrix(0, 1, "Model");
        grid.row = grid.rowSel = 2;
        grid.col = grid.colSel = 2;
        grid.setCellBackColor(RGB(255, 255, 0));
        grid.setCellFontBold(true);
    });
    view->flush();
    auto* table = widget<QTableWidget>("grdData");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnWidth(1), 80);
    EXPECT_EQ(table->rowHeight(2), 40);
    EXPECT_EQ(table->item(0, 1)->text(), QString("Model"));
    EXPECT_EQ(table->item(0, 1)->background().color(), QColor(192, 192, 192)) << "fixed row";
    EXPECT_EQ(table->item(1, 1)->background().color(), QColor(255, 255, 255)) << "the grid's own back colour";
    EXPECT_EQ(table->item(2, 2)->background().color(), QColor(255, 255, 0));
    EXPECT_TRUE(table->item(2, 2)->font().bold());
    EXPECT_TRUE(Qt::Alignment(table->item(2, 2)->textAlignment()).testFlag(Qt::AlignRight));
}

TEST_F(ViewTest, TheSelectedRangeShowsHighlightedThoughTheGridDoesNotAnnounceIt) {
    auto* table = widget<QTableWidget>("grdData");
    const QColor plain = table->item(1, 2)->background().color();
    tp.p().userAction([&] {
        FlexGrid& grid = form().grid("grdData");
        grid.row = 0;
        grid.col = 2;
        grid.rowSel = 2;
        grid.colSel = 2;
    });
    view->flush();
    EXPECT_NE(table->item(1, 2)->background().color(), plain);
    EXPECT_EQ(table->item(1, 2)->background(), table->item(2, 2)->background());
    EXPECT_EQ(table->item(1, 1)->background().color(), plain) << "outside the range";
}

TEST_F(ViewTest, AClickOnTheGridIsItsClick) {
    tp.p().userAction([&] { form().grid("grdData").Click = [this] { log.push_back("grdData.Click"); }; });
    emit widget<QTableWidget>("grdData")->cellClicked(1, 1);
    EXPECT_EQ(log, Log{"grdData.Click"});
}

} // namespace
} // namespace tolvern::test
