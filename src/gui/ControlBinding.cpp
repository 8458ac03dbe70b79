// What every binding shares: place, visibility, enabling, font and tooltip; the focus and the mouse
// moves the user makes on any control; and the choice of binding by the control's kind.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/Look.h"
#include "gui/View.h"
#include "platform/Reach.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace tolvern {

namespace {

const QColor DisabledText(128, 128, 128);

} // namespace

ControlBinding::ControlBinding(FormWindow& window, Control& control) : window_(window), control_(control) {}

void ControlBinding::setWidget(QWidget* widget, bool takesFocus) {
    bound_ = widget;
    widget->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // A grid, a list or a note takes its clicks in the viewport inside it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watchPart(area->viewport());
}

void ControlBinding::watchPart(QWidget* part) {
    parts_.push_back(part);
    part->installEventFilter(this);
}

QRect ControlBinding::place() const {
    const int x = Pixels(control_.left());
    const int y = Pixels(control_.top());
    return {x, y, std::max(0, Pixels(control_.left() + control_.width()) - x),
            std::max(0, Pixels(control_.top() + control_.height()) - y)};
}

void ControlBinding::sync() {
    bound_->setGeometry(place());
    bound_->setFont(ToQFont(control_.font()));
    bound_->setToolTip(QString::fromStdString(control_.toolTipText()));
    bound_->setEnabled(control_.enabled());
    bound_->setVisible(control_.visible());
}

void ControlBinding::act(const std::function<void()>& action) const {
    window_.act(action);
}

bool ControlBinding::live() const {
    return window_.form() != nullptr && !window_.view().syncing();
}

QPixmap ControlBinding::picture(const std::string& file) const {
    return window_.view().picture(file);
}

void ControlBinding::applyColors(QWidget* w, int backRole) const {
    QPalette palette = w->palette();
    palette.setColor(static_cast<QPalette::ColorRole>(backRole), ToQColor(control_.backColor()));
    // A disabled control shows its text in the toolkit's grey, whatever its fore colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor fore = group == QPalette::Disabled ? DisabledText : ToQColor(control_.foreColor());
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, fore);
    }
    w->setPalette(palette);
}

void ControlBinding::applyDisabledFace(QWidget* w, int role) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Disabled, static_cast<QPalette::ColorRole>(role), ButtonFace);
    w->setPalette(palette);
}

// What lies under a frame in front, or in part under the open menu panel, takes no click, no key and no
// turn of the wheel, not even on the part of it that shows beside them. Qt gives a clicked widget the focus
// before its events reach this filter: the focus goes back where it was, so the next key lands where the
// user left it (on the panel's item), not on the refused control nor on the window's first box.
bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    const bool part = watched == bound_ || std::find(parts_.begin(), parts_.end(), watched) != parts_.end();
    if (part && live()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!Unreachable(control_)) break;
            window_.syncFocus();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            if (Unreachable(control_)) return true;
            break;
        default:
            break;
        }
    }
    if (watched == bound_ && live() && event->type() == QEvent::KeyPress &&
        window_.pageKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return handleEvent(watched, event);
}

bool ControlBinding::handleEvent(QObject* watched, QEvent* event) {
    if (watched != bound_ || !live()) return false;
    if (event->type() == QEvent::FocusIn) {
        // A click on what the user cannot reach moves no focus: the press puts Qt's back (above).
        if (!control_.hasFocus() && !Unreachable(control_)) act([this] { control_.setFocus(); });
        return false;
    }
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr) return false;
    const QPoint p = mouse->position().toPoint();
    const bool left = mouse->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (control_.MouseMove) act([this, p] { control_.userMouseMove(Twips(p.x()), Twips(p.y())); });
        break;
    case QEvent::MouseButtonPress:
        if (routeClicks_ && left) doubleClicked_ = false;
        break;
    case QEvent::MouseButtonRelease:
        // The second release of a double click is no Click of its own.
        if (routeClicks_ && left && bound_->rect().contains(p)) {
            if (doubleClicked_)
                doubleClicked_ = false;
            else
                act([this] { control_.userClick(); });
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (routeClicks_ && left) {
            doubleClicked_ = true;
            act([this] { control_.userDblClick(); });
        }
        break;
    default:
        break;
    }
    return false;
}

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& w, Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ControlKind::CommandButton:
        return BindCommandButton(w, static_cast<CommandButton&>(c), parent);
    case ControlKind::OptionButton:
        return BindOptionButton(w, static_cast<OptionButton&>(c), parent);
    case ControlKind::CheckBox:
        return BindCheckBox(w, static_cast<CheckBox&>(c), parent);
    case ControlKind::TextBox:
        return BindTextBox(w, static_cast<TextBox&>(c), parent);
    case ControlKind::ComboBox:
        return BindComboBox(w, static_cast<ComboBox&>(c), parent);
    case ControlKind::ListBox:
    case ControlKind::FileList:
        return BindListBox(w, static_cast<ListControl&>(c), parent);
    case ControlKind::DriveList:
        return BindDriveList(w, static_cast<DriveList&>(c), parent);
    case ControlKind::DirList:
        return BindDirList(w, static_cast<DirList&>(c), parent);
    case ControlKind::Label:
        return BindLabel(w, static_cast<Label&>(c), parent);
    case ControlKind::Image:
        return BindImage(w, static_cast<Image&>(c), parent);
    case ControlKind::Frame:
        return BindFrame(w, static_cast<Frame&>(c), parent);
    case ControlKind::PictureBox:
        return BindPictureBox(w, static_cast<PictureBox&>(c), parent);
    case ControlKind::Line:
        return BindLine(w, static_cast<Line&>(c), parent);
    case ControlKind::Shape:
        return BindShape(w, static_cast<Shape&>(c), parent);
    case ControlKind::FlexGrid:
        return BindFlexGrid(w, static_cast<FlexGrid&>(c), parent);
    case ControlKind::TabStrip:
        return BindTabStrip(w, static_cast<TabStrip&>(c), parent);
    }
    return nullptr;
}

} // namespace tolvern
