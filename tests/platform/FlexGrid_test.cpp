// The flex grid: counts that keep the cells, cell texts, sizes, alignments, the grid's colours,
// and the current cell with its selected range.
#include "platform/Form.h"

#include "platform/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// Checks a grid by setting it through one call and reading it back through others, above all where
// one setter has effects on other state. The fixture gives each test a new grid on a form of its
// own, so sizes, texts and the current cell start from the defaults. Row and column, with rowSel
// and colSel as the far corner, form one shared state that resizing and moving both adjust.
// Announcements are tested apart from the fixture, because there the form has to come from a Forms
// that has an observer.
struct FlexGridTest : ::testing::Test {
    Form form{"frmTest"};
    FlexGrid& grd = form.add<FlexGrid>("grdXJSelect");
};

// With one fixed row and one fixed column, cell (1, 1) is the only one outside the fixed part.
TEST_F(FlexGridTest, StartsWithTwoByTwoAndTheToolkitSizes) {
    EXPECT_EQ(grd.rows(), 2);
    EXPECT_EQ(grd.cols(), 2);
    EXPECT_EQ(grd.fixedRows(), 1);
    EXPECT_EQ(grd.fixedCols(), 1);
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
    // Cells must be carried over by row and column. In a flat store kept row by row, cell (2, 2)
    // would sit at 8 with 3 columns but at 24 with 11.
    grd.setCols(11);
    grd.setRows(20);
    EXPECT_EQ(grd.textMatrix(0, 1), "DF-10");
    EXPECT_EQ(grd.textMatrix(2, 2), "$12,345");
    EXPECT_EQ(grd.colWidth(2), 1500);
    EXPECT_EQ(grd.colWidth(10), 960);
    EXPECT_EQ(grd.textMatrix(19, 10), "");
    grd.setCols(2);
    EXPECT_EQ(grd.textMatrix(0, 1), "DF-10");
    // Column 2 went with the shrink to 2 columns, so reading it throws instead of returning an
    // empty text. Row 20 is likewise one past the last of 20 rows.
    EXPECT_THROW(grd.textMatrix(2, 2), std::out_of_range);
    EXPECT_THROW(grd.setTextMatrix(20, 0, "x"), std::out_of_range);
}

TEST_F(FlexGridTest, TheTextIsTheCurrentCells) {
    grd.setRows(4);
    grd.setRow(2);
    grd.setCol(1);
    grd.setText("C/F");
    EXPECT_EQ(grd.textMatrix(2, 1), "C/F");
    EXPECT_EQ(grd.textMatrix(2, 0), "");
    EXPECT_EQ(grd.text(), "C/F");
}

TEST_F(FlexGridTest, ClearEmptiesEveryCellButKeepsTheShape) {
    grd.setRows(3);
    grd.setTextMatrix(1, 1, "x");
    grd.setRowHeight(1, 300);
    // Only the texts go; the row count and the height of 300 stay.
    grd.clear();
    EXPECT_EQ(grd.textMatrix(1, 1), "");
    EXPECT_EQ(grd.rows(), 3);
    EXPECT_EQ(grd.rowHeight(1), 300);
}

TEST_F(FlexGridTest, AlignmentsPerColumnAndTheCurrentCellFollowsAShrink) {
    grd.setCols(5);
    grd.setColAlignment(3, Alignment::Right);
    EXPECT_EQ(grd.colAlignment(3), Alignment::Right);
    EXPECT_EQ(grd.colAlignment(4), Alignment::Left);
    grd.setRows(6);
    grd.setRow(5);
    grd.setCol(4);
    // The current cell (5, 4) would lie outside after the shrink. It is pulled back to the last
    // row and column left, 2 and 1, and the far corner comes with it.
    grd.setRows(3);
    grd.setCols(2);
    EXPECT_EQ(grd.row(), 2);
    EXPECT_EQ(grd.rowSel(), 2);
    EXPECT_EQ(grd.col(), 1);
    EXPECT_EQ(grd.colSel(), 1);
}

TEST_F(FlexGridTest, SettingRowOrColFromCodeCollapsesTheSelectedRangeToTheCurrentCell) {
    grd.setRows(12);
    grd.setCols(5);
    // A whole column chosen, as the Choice of Units screen highlights one.
    grd.setRow(0);
    grd.setCol(3);
    // The far corner has to be set after setRow and setCol, since each of those collapses the
    // range.
    grd.setRowSel(11);
    grd.setColSel(3);
    EXPECT_EQ(grd.rowSel(), 11);
    EXPECT_EQ(grd.colSel(), 3);
    grd.setRow(4);
    EXPECT_EQ(grd.row(), 4);
    EXPECT_EQ(grd.rowSel(), 4);
    EXPECT_EQ(grd.colSel(), 3);
    grd.setRowSel(11);
    grd.setColSel(1);
    // The range ran from (4, 3) to (11, 1). Setting the column leaves just cell (4, 2), so both
    // far values change.
    grd.setCol(2);
    EXPECT_EQ(grd.col(), 2);
    EXPECT_EQ(grd.colSel(), 2);
    EXPECT_EQ(grd.rowSel(), 4) << "setting the column collapses the rows of the range too";
    // Setting the far corner moves nothing else.
    grd.setRowSel(0);
    // The far corner is now (0, 4), above and to the right of the current cell (4, 2): a range may
    // run upwards.
    grd.setColSel(4);
    EXPECT_EQ(grd.row(), 4);
    EXPECT_EQ(grd.col(), 2);
    EXPECT_EQ(grd.rowSel(), 0);
}

TEST_F(FlexGridTest, TheCurrentCellAndTheRangeStayInsideTheGrid) {
    grd.setRows(3);
    grd.setCols(3);
    // With three rows the valid ones are 0 to 2. A refused call leaves the state as it was, as the
    // reads at the end check.
    EXPECT_THROW(grd.setRow(3), std::out_of_range);
    EXPECT_THROW(grd.setCol(-1), std::out_of_range);
    EXPECT_THROW(grd.setRowSel(3), std::out_of_range);
    EXPECT_THROW(grd.setColSel(3), std::out_of_range);
    EXPECT_THROW(grd.setFixedRows(4), std::out_of_range);
    EXPECT_EQ(grd.row(), 0);
    EXPECT_EQ(grd.colSel(), 0);
}

TEST_F(FlexGridTest, TheGridsColoursStartAsTheToolkitsAndAreSetOneByOne) {
    EXPECT_EQ(grd.backColor(), RGB(255, 255, 255));
    EXPECT_EQ(grd.backColorFixed(), RGB(212, 208, 200));
    EXPECT_EQ(grd.foreColorFixed(), RGB(0, 0, 0));
    EXPECT_EQ(grd.backColorSel(), RGB(10, 36, 106));
    EXPECT_EQ(grd.foreColorSel(), RGB(255, 255, 255));
    EXPECT_EQ(grd.backColorBkg(), RGB(128, 128, 128));
    // Five different colours, so a setter that wrote to another's colour would show in the reads
    // below.
    grd.setBackColorFixed(RGB(1, 2, 3));
    grd.setForeColorFixed(RGB(4, 5, 6));
    grd.setBackColorSel(RGB(7, 8, 9));
    grd.setForeColorSel(RGB(10, 11, 12));
    grd.setBackColorBkg(RGB(13, 14, 15));
    EXPECT_EQ(grd.backColorFixed(), RGB(1, 2, 3));
    EXPECT_EQ(grd.foreColorFixed(), RGB(4, 5, 6));
    EXPECT_EQ(grd.backColorSel(), RGB(7, 8, 9));
    EXPECT_EQ(grd.foreColorSel(), RGB(10, 11, 12));
    EXPECT_EQ(grd.backColorBkg(), RGB(13, 14, 15));
}

// Records which controls the forms report as changed, as the view hears of them.
struct ChangeLog : FormObserver {
    // One entry for each call, so a change announced twice shows as two names.
    std::vector<std::string> changes;
    void formLoaded(Form&) override {}
    void formUnloaded(Form&) override {}
    void formChanged(Form&) override {}
    void controlChanged(Control& c) override { changes.push_back(c.name()); }
};

TEST(FlexGridChanges, TheCurrentCellTheRangeTheFixedPartAndTheColoursAreAnnounced) {
    Forms forms;
    ChangeLog log;
    forms.setObserver(&log);
    forms.registerForm("frmTest", [] {
        auto f = std::make_unique<Form>("frmTest");
        // Four rows make room for the setRowSel(3) step; the default two columns are enough for
        // setCol(1).
        f->add<FlexGrid>("grdXJSelect").setRows(4);
        return f;
    });
    FlexGrid& grd = forms.get("frmTest").grid("grdXJSelect");
    // The steps build on each other, and each sets a value different from the current one:
    // setCol(1) leaves colSel at 1, so setColSel(0) is a real change.
    const std::vector<std::function<void()>> steps = {
        [&] { grd.setRow(1); },
        [&] { grd.setCol(1); },
        [&] { grd.setRowSel(3); },
        [&] { grd.setColSel(0); },
        [&] { grd.setFixedRows(0); },
        [&] { grd.setFixedCols(0); },
        [&] { grd.setBackColorFixed(1); },
        [&] { grd.setForeColorFixed(1); },
        [&] { grd.setBackColorSel(1); },
        [&] { grd.setForeColorSel(1); },
        [&] { grd.setBackColorBkg(1); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Drops the entries of earlier steps. Exactly one name must follow, even where one call
        // moves both the current cell and the range.
        log.changes.clear();
        steps[i]();
        EXPECT_EQ(log.changes, std::vector<std::string>{"grdXJSelect"}) << "step " << i;
    }
}

} // namespace
} // namespace tolvern
