// Lines and shapes: drawn figures that take no part in the user's clicks.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/Look.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace tolvern {

namespace {

// Draws the straight lines and geometric shapes of a form. Each binding creates a bare widget that
// holds plain values and paints from them alone. A sync first lets the base class place the
// widget, then copies the control's values over and asks for a repaint. The painting code
// therefore never reads the control, and a changed property shows only after the next sync.
class LineFigure : public QWidget {
public:
    using QWidget::QWidget;
    QPoint from, to;
    QColor color;
    int penWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
};

// A line may run in any direction: its widget is the box around both ends, as wide as the pen.
class LineBinding : public ControlBinding {
public:
    LineBinding(FormWindow& w, Line& c, QWidget* parent)
        : ControlBinding(w, c), line_(c), widget_(new LineFigure(parent)) {
        // Lets the mouse through to whatever lies beneath, so a line crossing a button does not
        // block it.
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setWidget(widget_, false);
    }

    void sync() override {
        ControlBinding::sync();
        widget_->penWidth = std::max(1, line_.borderWidth);
        // The ends are in the container's pixels but painting starts at the widget's corner, so
        // the corner is subtracted. Ends (10,40) and (50,20) become (0,20) and (40,0).
        widget_->from = ends().first - place().topLeft();
        widget_->to = ends().second - place().topLeft();
        widget_->color = ToQColor(line_.foreColor());
        widget_->update();
    }

protected:
    QRect place() const override {
        const auto [a, b] = ends();
        // At least 1, as in sync: a width of 0 would give a horizontal line a box of no height.
        const int pen = std::max(1, line_.borderWidth);
        // QRect takes both corners as inside it, hence the minus 1. With a pen of 3, those ends
        // give (10,20) to (52,42), 43 by 23 pixels.
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()) + pen - 1, std::max(a.y(), b.y()) + pen - 1));
    }

private:
    std::pair<QPoint, QPoint> ends() const {
        return {QPoint(Pixels(line_.x1()), Pixels(line_.y1())), QPoint(Pixels(line_.x2()), Pixels(line_.y2()))};
    }

    Line& line_;
    LineFigure* widget_;
};

class ShapeFigure : public QWidget {
public:
    using QWidget::QWidget;
    int shape = 0;
    bool filled = false;
    int penWidth = 1;
    QColor border, fill;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The pen runs inside the control's box, as the toolkit draws it.
        const int half = penWidth / 2;
        // QPainter strokes the outline centred on the box's edge. In a 100 pixel wide control, a
        // pen of 3 leaves a box 97 wide starting at 1, whose stroke covers pixels 0 to 99.
        QRect box = rect().adjusted(half, half, half - penWidth, half - penWidth);
        // Square, circle and rounded square (1, 3, 5) take the shorter side, centred.
        if (shape == 1 || shape == 3 || shape == 5) {
            const int side = std::min(box.width(), box.height());
            box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        painter.setPen(QPen(border, penWidth));
        // Unfilled, the inside is left unpainted and what lies behind shows through.
        painter.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
        const double radius = std::min(box.width(), box.height()) / 6.0;
        switch (shape) {
        case 2:
        case 3:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(box);
            break;
        case 4:
        case 5:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawRoundedRect(box, radius, radius);
            break;
        // Takes 0, the square already narrowed above, and any unlisted value.
        default:
            painter.drawRect(box);
            break;
        }
    }
};

class ShapeBinding : public ControlBinding {
public:
    ShapeBinding(FormWindow& w, Shape& c, QWidget* parent)
        : ControlBinding(w, c), shape_(c), widget_(new ShapeFigure(parent)) {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setWidget(widget_, false);
    }

    void sync() override {
        ControlBinding::sync();
        widget_->shape = shape_.shape;
        widget_->filled = shape_.filled;
        widget_->penWidth = std::max(1, shape_.borderWidth);
        widget_->border = ToQColor(shape_.foreColor());
        widget_->fill = ToQColor(shape_.backColor());
        widget_->update();
    }

private:
    Shape& shape_;
    ShapeFigure* widget_;
};

} // namespace

// The caller owns the binding; the widget belongs to `parent`.
std::unique_ptr<ControlBinding> BindLine(FormWindow& w, Line& c, QWidget* parent) {
    return std::make_unique<LineBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindShape(FormWindow& w, Shape& c, QWidget* parent) {
    return std::make_unique<ShapeBinding>(w, c, parent);
}

} // namespace tolvern
