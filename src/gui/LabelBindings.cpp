// Labels and images: text or picture only; a click or a mouse move on them reaches the model, and the
// keys of a menu item run it or walk the menu.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tolvern {

namespace {

Qt::Alignment Horizontal(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The face here sets some texts a little wider than the original's did: a wrapped caption that would
// need more lines than its label holds is set a little tighter (down to 90 %), so that its end shows.
QFont Fitted(QFont font, const QString& text, const QSize& room) {
    for (int spacing = 100; spacing >= 90; spacing -= 2) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
        if (needed.height() <= room.height()) break;
    }
    return font;
}

// A label that shows the keyboard's focus with the desktop's dotted rectangle, as a menu item needs to.
class FocusLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

class LabelBinding : public ControlBinding {
public:
    LabelBinding(FormWindow& w, Label& c, QWidget* parent)
        : ControlBinding(w, c), label_(c), widget_(new FocusLabel(parent)) {
        widget_->setTextFormat(Qt::PlainText);
        setWidget(widget_, false);
        // A menu item takes the focus from the keyboard only: a click runs it where the user works.
        if (c.menuItem) widget_->setFocusPolicy(Qt::TabFocus);
        routeClicks();
    }

    void sync() override {
        ControlBinding::sync();
        widget_->setText(QString::fromStdString(label_.caption()));
        widget_->setAlignment(Horizontal(label_.alignment) | Qt::AlignTop);
        // A label one line high keeps its text on that line: where the face here is a little wider than
        // the original's, the end of the caption is clipped rather than its last word wrapped out of sight.
        const bool oneLine = widget_->height() < 2 * QFontMetrics(widget_->font()).lineSpacing();
        widget_->setWordWrap(label_.wordWrap && !oneLine);
        if (widget_->wordWrap()) widget_->setFont(Fitted(widget_->font(), widget_->text(), widget_->size()));
        // A transparent label shows its container through it.
        widget_->setAutoFillBackground(!label_.transparent);
        applyColors(widget_, QPalette::Window);
        widget_->setFrameStyle(label_.borderStyle == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    }

protected:
    // On a menu item Enter and Space run it; the arrow keys go round the menu's items as Tab does.
    bool handleEvent(QObject* watched, QEvent* event) override {
        if (watched == widget_ && label_.menuItem && live() && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                act([this] { label_.userClick(); });
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                window_.moveFocus(true);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
                window_.moveFocus(false);
                return true;
            default:
                break;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    Label& label_;
    QLabel* widget_;
};

// Without stretch the picture shows at its own size from the top-left corner.
class ImageBinding : public ControlBinding {
public:
    ImageBinding(FormWindow& w, Image& c, QWidget* parent)
        : ControlBinding(w, c), image_(c), widget_(new QLabel(parent)) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWidget(widget_, false);
        routeClicks();
    }

    void sync() override {
        ControlBinding::sync();
        widget_->setScaledContents(image_.stretch);
        widget_->setPixmap(picture(image_.picture()));
    }

private:
    Image& image_;
    QLabel* widget_;
};

} // namespace

std::unique_ptr<ControlBinding> BindLabel(FormWindow& w, Label& c, QWidget* parent) {
    return std::make_unique<LabelBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindImage(FormWindow& w, Image& c, QWidget* parent) {
    return std::make_unique<ImageBinding>(w, c, parent);
}

} // namespace tolvern
