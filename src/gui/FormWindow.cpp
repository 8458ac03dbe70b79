// A form's window: frame, title, place, colour and visibility from the form; the controls inside.
#include "gui/FormWindow.h"

#include "gui/ControlBinding.h"
#include "gui/Look.h"
#include "gui/View.h"
#include "platform/Form.h"
#include "platform/Reach.h"
#include "program/Program.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace tolvern {

namespace {

// The original's window frame (classic theme, 96 dots per inch). The form's size includes it, so the
// client area keeps the size the screens were laid out in, whatever frame the desktop draws.
constexpr int CaptionPixels = 19;
int BorderPixels(int borderStyle) {
    switch (borderStyle) {
    case 0:
        return 0;
    case 2:
        return 4; // sizable
    default:
        return 3; // fixed single, fixed dialog
    }
}

} // namespace

FormWindow::FormWindow(View& view, Form& form) : view_(view), form_(&form), client_(new QWidget(this)) {
    client_->setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, ButtonFace);
    frame.setColor(QPalette::Button, ButtonFace);
    setPalette(frame);
    for (const auto& control : form.controls())
        bind(*control);
    for (auto& [control, binding] : bindings_)
        binding->sync();
    restack(nullptr);
    for (const auto& control : form.controls())
        if (control->isContainer()) restack(control);
}

FormWindow::~FormWindow() = default;

void FormWindow::forget() {
    form_ = nullptr;
}

void FormWindow::act(const std::function<void()>& action) {
    if (form_ != nullptr) view_.act(action);
}

bool FormWindow::frameless() const {
    return form_->borderStyle == 0 || (!form_->controlBox && form_->caption().empty());
}

int FormWindow::border() const {
    return BorderPixels(form_->borderStyle);
}

void FormWindow::syncForm() {
    if (form_ == nullptr) return;
    Form& f = *form_;
    syncing_ = true;
    setWindowTitle(QString::fromStdString(f.caption()));

    Qt::WindowFlags flags = f.showInTaskbar ? Qt::Window : Qt::Tool;
    if (frameless()) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (f.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (f.controlBox && f.minButton) flags |= Qt::WindowMinimizeButtonHint;
    }
    if (flags != windowFlags()) setWindowFlags(flags); // hides the window; shown again below

    const int b = border();
    const int caption = frameless() ? 0 : CaptionPixels;
    const QSize outer(Pixels(f.width()), Pixels(f.height()));
    const QSize client(std::max(0, outer.width() - 2 * b), std::max(0, outer.height() - 2 * b - caption));
    client_->setGeometry(frameless() ? b : 0, frameless() ? b : 0, client.width(), client.height());
    // Every window keeps the size its form gives it, sizable border or not: the screens are laid out at
    // that size and show nothing more when larger, so no window offers a maximise button that would only
    // stretch an empty frame (a window manager offers none for a window of fixed size).
    setFixedSize(frameless() ? outer : client);

    QPoint position(Pixels(f.left()), Pixels(f.top()));
    if (f.centred && !placed_ && f.visible()) {
        // Centred on the screen when first shown; the form then knows where it is, as the toolkit's
        // Left and Top do.
        placed_ = true;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        position = area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
        f.move(Twips(position.x()), Twips(position.y()));
    }
    move(position);

    QPalette back = client_->palette();
    back.setColor(QPalette::Window, ToQColor(f.backColor()));
    client_->setPalette(back);
    setEnabled(f.enabled());

    if (f.visible() && isHidden()) {
        // Shown again, the window would go back by its inside, its title bar a bar's height above the
        // place: its frame, as it was when hidden, puts the frame there.
        if (!frame_.isNull()) setGeometry(QRect(position + QPoint(frame_.left(), frame_.top()), geometry().size()));
        show();
        shownFocus_ = true;
    } else if (!f.visible() && !isHidden()) {
        if (windowHandle() != nullptr) frame_ = windowHandle()->frameMargins();
        hide();
    }
    // The program's active window comes to the front with the focus (the offscreen platform has no front).
    if (f.visible() && f.owner() != nullptr && f.owner()->active() == &f && !isActiveWindow() &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    syncing_ = false;
}

ControlBinding& FormWindow::bind(Control& control) {
    if (auto it = bindings_.find(&control); it != bindings_.end()) return *it->second;
    QWidget* parent = control.container() != nullptr ? bind(*control.container()).inner() : client_;
    auto binding = MakeBinding(*this, control, parent);
    ControlBinding& ref = *binding;
    bindings_.emplace(&control, std::move(binding));
    return ref;
}

void FormWindow::syncControl(Control& control) {
    if (form_ == nullptr) return;
    bind(control).sync();
}

// Qt keeps a parent's children in stacking order, back to front, as the model keeps its controls.
void FormWindow::restack(const Control* container) {
    if (form_ == nullptr) return;
    std::vector<QWidget*> wanted;
    for (Control* c : form_->children(container))
        if (QWidget* w = widget(*c)) wanted.push_back(w);
    if (wanted.empty()) return;
    std::vector<QWidget*> now;
    for (QObject* child : wanted.front()->parentWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && std::count(wanted.begin(), wanted.end(), w) != 0)
            now.push_back(w);
    if (now == wanted) return;
    for (QWidget* w : wanted)
        w->raise();
}

void FormWindow::syncFocus() {
    if (form_ == nullptr || isHidden()) return;
    const bool shown = std::exchange(shownFocus_, false);
    Control* active = form_->activeControl();
    QWidget* w = active != nullptr ? widget(*active) : nullptr;
    QWidget* current = focusWidget();
    if (w == nullptr || !w->isVisible() || !w->isEnabled()) {
        // No key lands on what the user cannot reach.
        if (const Control* c = focusedControl(); c != nullptr && !HoldsFocus(*c)) current->clearFocus();
        return;
    }
    // The program's own move shows its focus frame, as a move by Tab does: the user sees where Enter goes.
    // So does a window shown again on the control it had.
    if (current == w || w->isAncestorOf(current)) {
        if (shown && !testAttribute(Qt::WA_KeyboardFocusChange)) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            w->update();
        }
        return;
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::OtherFocusReason);
}

QWidget* FormWindow::widget(const Control& control) const {
    ControlBinding* b = binding(control);
    return b == nullptr ? nullptr : b->widget();
}

ControlBinding* FormWindow::binding(const Control& control) const {
    auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : it->second.get();
}

// The user switched to this window (or the desktop handed it the activation): the form becomes the
// program's active window. What the desktop reports while the view itself shows and hides windows is the
// view's own doing, which act ignores: the model has decided that already.
// A click into another control of an inactive window (after a message box, say) lands before the
// desktop's activation does: that control keeps the focus, not the one the window had when it was left.
bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && form_ != nullptr) {
        leftWith_ = focusedControl();
        left_ = true;
    }
    if (event->type() == QEvent::WindowActivate && form_ != nullptr) {
        Form& f = *form_;
        Control* clicked = focusedControl();
        if (!left_ || clicked == leftWith_ || clicked == f.activeControl()) clicked = nullptr;
        act([&f, clicked] {
            f.userActivate();
            if (clicked != nullptr && clicked->acceptsUser()) clicked->setFocus();
        });
    }
    return QWidget::event(event);
}

// The close box asks the form; the form's Unload decides, and the window goes when the form does. A
// window without a close box cannot be closed (the desktop's Alt+F4 still asks), nor one the program
// has disabled.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_ == nullptr || view_.program().ended() || !form_->controlBox || !form_->enabled()) return;
    Form& f = *form_;
    act([&f] { f.userClose(); });
}

// Tab and Shift+Tab walk the model's tab stops, so the keyboard goes only where the user can see and
// click. While the windows catch up (a focused widget being hidden), the model's focus follows at the end.
bool FormWindow::focusNextPrevChild(bool next) {
    if (form_ == nullptr) return QWidget::focusNextPrevChild(next);
    if (!view_.syncing()) moveFocus(next);
    return true;
}

void FormWindow::moveFocus(bool forward) {
    if (form_ == nullptr) return;
    Control* to = NextTabStop(*form_, focusedControl(), forward);
    QWidget* w = to != nullptr ? widget(*to) : nullptr;
    if (w != nullptr) w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// A page key pressed where no control has the focus still turns the page. Escape that no control took (a
// box, a button and a list leave it to their window) is the window's: its Cancel button's.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!view_.syncing() && pageKey(*event)) return;
    if (form_ != nullptr && !view_.syncing() && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        Form& f = *form_;
        act([&f] { f.userEscape(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::pageKey(const QKeyEvent& key) {
    if (form_ == nullptr || !key.modifiers().testFlag(Qt::ControlModifier)) return false;
    bool forward = true;
    switch (key.key()) {
    case Qt::Key_Tab:
        forward = !key.modifiers().testFlag(Qt::ShiftModifier);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        forward = false;
        break;
    case Qt::Key_PageDown:
        break;
    default:
        return false;
    }
    TabStrip* strip = ShownTabStrip(*form_);
    if (strip == nullptr || strip->tabs().empty()) return true;
    const int pages = static_cast<int>(strip->tabs().size());
    const int page = (strip->selectedTab() - 1 + (forward ? 1 : pages - 1)) % pages + 1;
    act([strip, page] {
        strip->userSelectTab(page);
        if (Control* first = FirstStopOnPage(*strip)) first->setFocus();
    });
    return true;
}

std::vector<Control*> FormWindow::optionGroup(const Control& option) const {
    std::vector<Control*> group;
    if (form_ == nullptr) return group;
    for (Control* c : form_->children(option.container()))
        if (c->kind() == ControlKind::OptionButton && HoldsFocus(*c)) group.push_back(c);
    return group;
}

Control* FormWindow::focusedControl() const {
    for (const QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget())
        for (const auto& [control, b] : bindings_)
            if (b->widget() == w) return &b->control();
    return nullptr;
}

// The user moved the window: the form's Left and Top follow, so the next screen takes its place there.
void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (syncing_ || view_.syncing() || form_ == nullptr || isHidden()) return;
    const QPoint p = pos();
    if (p.x() != Pixels(form_->left()) || p.y() != Pixels(form_->top())) form_->move(Twips(p.x()), Twips(p.y()));
}

// A window without a title bar still has the edge of its border style.
void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (form_ == nullptr || !frameless() || border() == 0) return;
    QPainter painter(this);
    painter.fillRect(rect(), ButtonFace);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

} // namespace tolvern
