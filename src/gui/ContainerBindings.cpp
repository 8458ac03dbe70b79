// Frames and picture boxes: the two kinds that hold other controls, which are placed inside them.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"

#include <QFrame>
#include <QPainter>
#include <qdrawutil.h>

namespace tolvern {

namespace {

// A frame: its background, and with a border the etched outline with the caption set into its top edge
// (a frame without a border shows no caption either).
class FramePanel : public QWidget {
public:
    using QWidget::QWidget;
    QString caption;
    bool border = true;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!border) return;
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
        qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true, 1);
        if (caption.isEmpty()) return;
        const QRect text(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, caption);
    }
};

class FrameBinding : public ControlBinding {
public:
    FrameBinding(FormWindow& w, Frame& c, QWidget* parent)
        : ControlBinding(w, c), frame_(c), widget_(new FramePanel(parent)) {
        widget_->setAutoFillBackground(true);
        setWidget(widget_, false);
        routeClicks();
    }

    void sync() override {
        ControlBinding::sync();
        widget_->caption = QString::fromStdString(frame_.caption());
        widget_->border = frame_.borderStyle != 0;
        applyColors(widget_, QPalette::Window);
        widget_->update();
    }

private:
    Frame& frame_;
    FramePanel* widget_;
};

// The inside of a picture box: its picture at its own size from the top-left corner.
class PicturePane : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull()) return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture);
    }
};

// A picture box: the sunken border when it has one, and inside it the picture and the contained
// controls, placed from the inner corner as the toolkit does.
class PictureBoxBinding : public ControlBinding {
public:
    PictureBoxBinding(FormWindow& w, PictureBox& c, QWidget* parent)
        : ControlBinding(w, c), box_(c), widget_(new QFrame(parent)), pane_(new PicturePane(widget_)) {
        widget_->setAutoFillBackground(true);
        pane_->setMouseTracking(true);
        setWidget(widget_, false);
        routeClicks();
    }

    QWidget* inner() const override { return pane_; }

    void sync() override {
        ControlBinding::sync();
        widget_->setFrameStyle(box_.borderStyle != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        widget_->setLineWidth(2);
        pane_->setGeometry(widget_->contentsRect());
        pane_->picture = picture(box_.picture());
        applyColors(widget_, QPalette::Window);
        pane_->update();
    }

private:
    PictureBox& box_;
    QFrame* widget_;
    PicturePane* pane_;
};

} // namespace

std::unique_ptr<ControlBinding> BindFrame(FormWindow& w, Frame& c, QWidget* parent) {
    return std::make_unique<FrameBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindPictureBox(FormWindow& w, PictureBox& c, QWidget* parent) {
    return std::make_unique<PictureBoxBinding>(w, c, parent);
}

} // namespace tolvern
