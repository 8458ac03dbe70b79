// The flex grid as a table: fixed rows and columns drawn as cells of their own colours (no header views),
// column widths and row heights from the model, column alignment, the selected range in the grid's
// selection colours, and the grid's background past its last row and column.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/Look.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace tolvern {

namespace {

const QColor GridLines(128, 128, 128);
// The room between a cell's edge and its text: one pixel, as the toolkit's grid leaves (the texts bring
// their own leading blank), where Qt's styles leave three and would cut a short column's text.
constexpr int CellPadding = 1;

class GridStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Qt's item views put this plus one pixel between a cell's edge and its text.
        if (metric == PM_FocusFrameHMargin) return CellPadding - 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

Qt::Alignment CellAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class GridBinding : public ControlBinding {
public:
    GridBinding(FormWindow& w, FlexGrid& c, QWidget* parent)
        : ControlBinding(w, c), grid_(c), widget_(new QTableWidget(parent)) {
        auto* style = new GridStyle;
        style->setParent(widget_);
        widget_->setStyle(style);
        widget_->horizontalHeader()->hide();
        widget_->verticalHeader()->hide();
        // A width or height of 0 hides the column or row, as in the toolkit.
        widget_->horizontalHeader()->setMinimumSectionSize(0);
        widget_->verticalHeader()->setMinimumSectionSize(0);
        widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        widget_->setSelectionMode(QAbstractItemView::NoSelection);
        widget_->setWordWrap(false);
        widget_->setTextElideMode(Qt::ElideNone); // a long text is cut at the cell's edge, not shortened
        widget_->setCornerButtonEnabled(false);
        widget_->setTabKeyNavigation(false); // Tab goes on to the next control, as the toolkit's grid does
        widget_->setGridStyle(Qt::SolidLine);
        // The toolkit's single border: one line, so that the columns have the grid's whole width.
        widget_->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget_->setLineWidth(1);
        setWidget(widget_, true);
        connect(widget_, &QTableWidget::cellClicked, this, [this] { act([this] { grid_.userClick(); }); });
        connect(widget_, &QTableWidget::cellDoubleClicked, this, [this] { act([this] { grid_.userDblClick(); }); });
    }

    void sync() override {
        ControlBinding::sync();
        const QSignalBlocker block(widget_);
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Base, ToQColor(grid_.backColorBkg())); // past the last row and column
        palette.setColor(QPalette::Mid, GridLines);                       // the style draws the grid lines in this role
        widget_->setPalette(palette);

        using Bars = FlexGrid::ScrollBars;
        const bool across = grid_.scrollBars == Bars::Horizontal || grid_.scrollBars == Bars::Both;
        const bool down = grid_.scrollBars == Bars::Vertical || grid_.scrollBars == Bars::Both;
        widget_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        widget_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

        widget_->setRowCount(grid_.rows());
        widget_->setColumnCount(grid_.cols());
        for (int c = 0; c < grid_.cols(); ++c)
            widget_->setColumnWidth(c, Pixels(grid_.colWidth(c)));
        for (int r = 0; r < grid_.rows(); ++r)
            widget_->setRowHeight(r, Pixels(grid_.rowHeight(r)));

        // A range of more than one cell shows highlighted, fixed cells aside.
        const int r0 = std::min(grid_.row(), grid_.rowSel()), r1 = std::max(grid_.row(), grid_.rowSel());
        const int c0 = std::min(grid_.col(), grid_.colSel()), c1 = std::max(grid_.col(), grid_.colSel());
        const bool range = r0 != r1 || c0 != c1;
        const QFont font = ToQFont(grid_.font());
        for (int r = 0; r < grid_.rows(); ++r)
            for (int c = 0; c < grid_.cols(); ++c) {
                const bool fixed = r < grid_.fixedRows() || c < grid_.fixedCols();
                const bool selected = range && !fixed && r >= r0 && r <= r1 && c >= c0 && c <= c1;
                QTableWidgetItem* item = widget_->item(r, c);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    widget_->setItem(r, c, item);
                }
                item->setText(QString::fromStdString(grid_.textMatrix(r, c)));
                item->setTextAlignment(CellAlignment(grid_.colAlignment(c)));
                const Color back = selected ? grid_.backColorSel() : fixed ? grid_.backColorFixed() : grid_.backColor();
                const Color fore = selected ? grid_.foreColorSel() : fixed ? grid_.foreColorFixed() : grid_.foreColor();
                item->setBackground(ToQColor(back));
                item->setForeground(ToQColor(fore));
                item->setFont(font);
                // A text wider than its column is cut at the cell's edge, as in the toolkit; the cell then
                // offers the whole text when the pointer rests on it.
                const int room = widget_->columnWidth(c) - 2 * CellPadding;
                const bool cut = QFontMetrics(font).horizontalAdvance(item->text()) > room;
                item->setToolTip(cut ? item->text() : QString());
            }
    }

private:
    FlexGrid& grid_;
    QTableWidget* widget_;
};

} // namespace

std::unique_ptr<ControlBinding> BindFlexGrid(FormWindow& w, FlexGrid& c, QWidget* parent) {
    return std::make_unique<GridBinding>(w, c, parent);
}

} // namespace tolvern
