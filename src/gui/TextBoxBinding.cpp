// Text boxes. Every key that would change the text goes to the model (TextBox::userKey, userDelete and
// userPaste), so KeyPress and Change run there exactly as under test; the box then shows the model's text
// and caret. What Qt still changes by itself goes to the model as a paste too, or is put back.
// Qt keeps only what changes no text: moving the caret, selecting, copying, the focus.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/Look.h"
#include "gui/QtEdit.h"
#include "platform/Reach.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>

namespace tolvern {

namespace {

// Positions: the model counts bytes of its UTF-8 text, Qt counts UTF-16 units, and a multi-line box
// shows the model's CR LF as one line break.
int Utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Walks the model's text one shown character at a time, until `stop` says where.
template <class Stop> std::pair<int, int> Walk(const std::string& text, bool joinCrLf, Stop stop) {
    int bytes = 0, units = 0;
    const int size = static_cast<int>(text.size());
    while (bytes < size && !stop(bytes, units)) {
        const auto lead = static_cast<unsigned char>(text[static_cast<std::size_t>(bytes)]);
        if (joinCrLf && lead == '\r' && bytes + 1 < size && text[static_cast<std::size_t>(bytes) + 1] == '\n') {
            bytes += 2;
            units += 1;
            continue;
        }
        const int length = Utf8Length(lead);
        bytes += length;
        units += length == 4 ? 2 : 1;
    }
    return {std::min(bytes, size), units};
}

int ShownPosition(const std::string& text, int bytes, bool joinCrLf) {
    return Walk(text, joinCrLf, [&](int b, int) { return b >= bytes; }).second;
}

int ModelPosition(const std::string& text, int units, bool joinCrLf) {
    return Walk(text, joinCrLf, [&](int, int u) { return u >= units; }).first;
}

QString Shown(const std::string& text, bool joinCrLf) {
    QString shown = QString::fromStdString(text);
    if (joinCrLf) shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

class TextBoxBinding : public ControlBinding {
public:
    TextBoxBinding(FormWindow& w, TextBox& c, QWidget* parent) : ControlBinding(w, c), box_(c) {
        auto caretMoved = [this] { userMovedCaret(); };
        if (c.multiLine) {
            area_ = new QPlainTextEdit(parent);
            area_->setTabChangesFocus(true);
            area_->setAcceptDrops(false);
            area_->setContextMenuPolicy(Qt::NoContextMenu);
            area_->setUndoRedoEnabled(false);
            setWidget(area_, true);
            connect(area_, &QPlainTextEdit::cursorPositionChanged, this, caretMoved);
            connect(area_, &QPlainTextEdit::selectionChanged, this, caretMoved);
            connect(area_, &QPlainTextEdit::textChanged, this, [this] { qtChangedText(); });
        } else {
            line_ = new QLineEdit(parent);
            line_->setContextMenuPolicy(Qt::NoContextMenu);
            line_->setAcceptDrops(false);
            setWidget(line_, true);
            connect(line_, &QLineEdit::cursorPositionChanged, this, caretMoved);
            connect(line_, &QLineEdit::selectionChanged, this, caretMoved);
            connect(line_, &QLineEdit::textChanged, this, [this] { qtChangedText(); });
        }
    }

    void sync() override {
        ControlBinding::sync();
        syncing_ = true;
        QWidget* w = widget();
        applyColors(w, QPalette::Base);
        applyDisabledFace(w, QPalette::Base);
        const Qt::Alignment align = box_.alignment == Alignment::Right    ? Qt::AlignRight
                                    : box_.alignment == Alignment::Center ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft;
        const QString shown = Shown(box_.text(), multi());
        bool textChanged = false;
        if (line_ != nullptr) {
            line_->setReadOnly(box_.locked);
            line_->setAlignment(align | Qt::AlignVCenter);
            if (line_->text() != shown) line_->setText(shown);
        } else {
            area_->setReadOnly(box_.locked);
            if (box_.locked) area_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            area_->setLineWrapMode((box_.scrollBars & 1) != 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            area_->setHorizontalScrollBarPolicy((box_.scrollBars & 1) != 0 ? Qt::ScrollBarAlwaysOn
                                                                           : Qt::ScrollBarAlwaysOff);
            area_->setVerticalScrollBarPolicy((box_.scrollBars & 2) != 0 ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
            textChanged = showText(shown);
            QTextOption option = area_->document()->defaultTextOption();
            if (option.alignment() != align) {
                option.setAlignment(align);
                area_->document()->setDefaultTextOption(option);
            }
        }
        // The caret and selection are set only where they differ, so a selection the user is making
        // keeps the end it grows from.
        const auto [start, length] = shownSelection();
        const int wantStart = ShownPosition(box_.text(), box_.selStart(), multi());
        const int wantEnd = ShownPosition(box_.text(), box_.selStart() + box_.selLength(), multi());
        if (start != wantStart || length != wantEnd - wantStart) setShownSelection(wantStart, wantEnd);
        // After a change (a long paste) the box shows the caret, where the user goes on.
        if (textChanged) area_->ensureCursorVisible();
        syncing_ = false;
    }

protected:
    bool handleEvent(QObject* watched, QEvent* event) override {
        if (watched == widget() && live()) {
            if (event->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(event))) return true;
            if (event->type() == QEvent::InputMethod) {
                inputMethod(*static_cast<QInputMethodEvent*>(event));
                return true;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    bool multi() const { return area_ != nullptr; }

    // True when the key is the model's (or must not reach Qt's own editing); false lets Qt have it.
    bool key(QKeyEvent* e) {
        if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) return false;
        if (e->matches(QKeySequence::Paste)) {
            // One change of the model for the whole paste, as the toolkit makes it: a long text fed key by
            // key would cost a change (and a redraw) per character.
            act([this, text = ModelText(QApplication::clipboard()->text())] { box_.userPaste(text); });
            return true;
        }
        if (e->matches(QKeySequence::Cut)) {
            if (!box_.locked && box_.selLength() > 0) {
                QApplication::clipboard()->setText(selectedText());
                act([this] { box_.userDelete(); });
            }
            return true;
        }
        switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        // Qt's own editing commands (undo, delete a word ...) would change the text behind the model's back.
        if (e->modifiers().testFlag(Qt::ControlModifier) && !e->modifiers().testFlag(Qt::AltModifier)) return true;
        switch (e->key()) {
        case Qt::Key_Delete:
            act([this] { box_.userDelete(); });
            break;
        case Qt::Key_Backspace:
            act([this] { box_.userKey(KeyBackspace); });
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            act([this] { box_.userKey(KeyEnter); });
            break;
        default:
            type(e->text());
            break;
        }
        return true;
    }

    // What an input method composes is typed as keys once it is committed (the text it shows meanwhile is
    // not the model's, so it is not shown). A commit that replaces text beside the caret (a word the method
    // corrects) selects that text first, so the keys type over it, or Delete removes it.
    void inputMethod(const QInputMethodEvent& e) {
        if (e.replacementLength() > 0) {
            const int from = std::max(0, shownCaret() + e.replacementStart());
            const int selStart = ModelPosition(box_.text(), from, multi());
            const int selEnd = ModelPosition(box_.text(), from + e.replacementLength(), multi());
            act([this, text = ModelText(e.commitString()), selStart, selEnd] {
                box_.setSelStart(selStart);
                box_.setSelLength(selEnd - selStart);
                if (text.empty())
                    box_.userDelete();
                else
                    box_.userKeys(text);
            });
            return;
        }
        type(e.commitString());
    }

    // The keys a text typed stands for, as the model takes them.
    void type(const QString& text) {
        if (text.isEmpty()) return;
        act([this, typed = ModelText(text)] { box_.userKeys(typed); });
    }

    // Puts only what differs into the box: a key in a long note changes a character of the shown
    // document rather than laying the whole text out again.
    // Returns whether the text changed.
    bool showText(const QString& shown) {
        const QString current = area_->toPlainText();
        if (current == shown) return false;
        const qsizetype most = std::min(current.size(), shown.size());
        qsizetype head = 0;
        while (head < most && current[head] == shown[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head && current[current.size() - 1 - tail] == shown[shown.size() - 1 - tail])
            ++tail;
        QTextCursor cursor(area_->document());
        cursor.setPosition(static_cast<int>(head));
        cursor.setPosition(static_cast<int>(current.size() - tail), QTextCursor::KeepAnchor);
        cursor.insertText(shown.mid(head, shown.size() - head - tail));
        return true;
    }

    int shownCaret() const { return line_ != nullptr ? line_->cursorPosition() : area_->textCursor().position(); }

    // The selection as Qt shows it: start and length in UTF-16 units.
    std::pair<int, int> shownSelection() const {
        if (line_ != nullptr) {
            if (!line_->hasSelectedText()) return {line_->cursorPosition(), 0};
            return {line_->selectionStart(), line_->selectionLength()};
        }
        const QTextCursor cursor = area_->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }

    void setShownSelection(int start, int end) {
        if (line_ != nullptr) {
            if (end > start)
                line_->setSelection(start, end - start);
            else
                line_->setCursorPosition(start);
            return;
        }
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        area_->setTextCursor(cursor);
    }

    QString selectedText() const {
        if (line_ != nullptr) return line_->selectedText();
        return area_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
    }

    // The user moved the caret or selected: the model's SelStart and SelLength follow, so that the next
    // key applies where the user sees the caret.
    void userMovedCaret() {
        if (syncing_ || !live()) return;
        const auto [start, length] = shownSelection();
        const int selStart = ModelPosition(box_.text(), start, multi());
        const int selLength = ModelPosition(box_.text(), start + length, multi()) - selStart;
        if (selStart == box_.selStart() && selLength == box_.selLength()) return;
        box_.setSelStart(selStart);
        box_.setSelLength(selLength);
    }

    // Qt changed the shown text by itself: a middle click pasting the primary selection, a drag moving the
    // selected text out to another program, an assistive tool writing into the box. The change reaches the
    // model as one paste over the part it replaced (a removal as Delete of it), judged as Ctrl+V is: the
    // length the box takes, its number rules, one Change. Then the box shows what the model holds, the
    // old text where the model refused it.
    void qtChangedText() {
        if (syncing_ || window_.form() == nullptr) return;
        const QString shown = Shown(box_.text(), multi());
        const QString now = line_ != nullptr ? line_->text() : area_->toPlainText();
        if (now == shown) return;
        if (live() && !Unreachable(control_)) {
            const QtEdit edit = EditOf(shown, now, shownCaret());
            const int start = ModelPosition(box_.text(), static_cast<int>(edit.head), multi());
            const int end = ModelPosition(box_.text(), static_cast<int>(shown.size() - edit.tail), multi());
            act([this, start, end, text = ModelText(edit.put)] {
                box_.setSelStart(start);
                box_.setSelLength(end - start);
                if (text.empty())
                    box_.userDelete();
                else
                    box_.userPaste(text);
            });
            if (window_.form() == nullptr) return;
        }
        sync();
    }

    TextBox& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    bool syncing_ = false;
};

} // namespace

std::unique_ptr<ControlBinding> BindTextBox(FormWindow& w, TextBox& c, QWidget* parent) {
    return std::make_unique<TextBoxBinding>(w, c, parent);
}

} // namespace tolvern
