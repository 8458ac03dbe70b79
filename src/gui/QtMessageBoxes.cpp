// A message box as the user sees it: the text, the icon, the buttons in the original's order, the title,
// and the default button, over the window the user acted in; the button the user presses is the answer.
#include "gui/QtMessageBoxes.h"

#include "gui/FormWindow.h"
#include "platform/Form.h"
#include "platform/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace tolvern {

namespace {

using Buttons = std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>>;

Buttons ButtonsOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::OK:
        return {{QMessageBox::Ok, MsgAnswer::OK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAnswer::Abort},
                {QMessageBox::Retry, MsgAnswer::Retry},
                {QMessageBox::Ignore, MsgAnswer::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgAnswer::Retry}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MsgAnswer::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The text with a break allowed between any two characters of a word too wide for a line of the box (a
// long file name), which would otherwise run past its edge; other words wrap at their blanks.
QString Breakable(const QString& text, const QFont& font) {
    constexpr int WidestWord = 300; // pixels: below the narrowest line a message box wraps to
    const QFontMetrics metrics(font);
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= WidestWord) {
            out += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i)
                out += (i > 0 && !word[i].isLowSurrogate() ? QString(QChar(0x200B)) : QString()) + word[i];
        }
        while (end < text.size() && text[end].isSpace())
            out += text[end++];
        start = end;
    }
    return out;
}

// The window the user acted in: the program's active form's. A box without a parent window would be handed
// to the desktop's hidden group leader and could come up with no window active, deaf to Return; over the
// window it belongs to, the desktop gives it the keyboard. None before the first window shows. The window
// stays while the box is open: a form goes only after the action that shows the box has ended.
QWidget* ActedIn() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWindow*>(w);
        const Form* f = window != nullptr ? window->form() : nullptr;
        if (f != nullptr && window->isVisible() && f->owner() != nullptr && f->owner()->active() == f) return window;
    }
    return nullptr;
}

} // namespace

MsgAnswer QtMessageBoxes::show(const Message& m) {
    QWidget* owner = ActedIn();
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(m.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(
        Breakable(QString::fromStdString(m.text).replace(QLatin1String("\r\n"), QLatin1String("\n")), box.font()));
    box.setIcon(IconOf(m.icon));
    const Buttons buttons = ButtonsOf(m.buttons);
    std::vector<QPushButton*> shown;
    for (const auto& [standard, answer] : buttons)
        shown.push_back(box.addButton(standard));
    const auto chosen = static_cast<std::size_t>(m.defaultButton - 1);
    if (chosen < shown.size()) box.setDefaultButton(shown[chosen]);
    box.exec();
    // Once the box is gone the desktop picks the window to activate, and it need not be the one the box came
    // up over: one that gives none back to a tool window (the selection dialog) activates the screen behind,
    // the dialog left open and deaf to the keys. The window the user acted in takes the keyboard back.
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (box.clickedButton() == shown[i]) return buttons[i].second;
    // Closed without a button (only where the box has a way out): the answer of its way out.
    return DefaultAnswer(m);
}

} // namespace tolvern
