// Combo boxes, list boxes and the drive, folder and file lists: the entries and the chosen one come from
// the model; the user's pick reaches it as userChoose (so Click runs there), a key typed into a combo's edit
// part as ComboBox::userType and a paste as ComboBox::userPaste, so the model's rule decides what goes in.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/QtEdit.h"
#include "platform/Reach.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

#include <filesystem>
#include <string>

namespace tolvern {

namespace {

QStringList Entries(const std::vector<std::string>& items) {
    QStringList entries;
    for (const std::string& item : items)
        entries.append(QString::fromStdString(item));
    return entries;
}

QStringList ComboEntries(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

// A key that types its text: one with a character that is no control character, pressed without Ctrl (Qt's
// own editing commands, as a text box's binding leaves them, and the paste key).
bool TypesText(const QKeyEvent& key) {
    const bool command = key.modifiers().testFlag(Qt::ControlModifier) && !key.modifiers().testFlag(Qt::AltModifier);
    return !command && !key.text().isEmpty() && !IsControlCharacter(key.text().front().unicode());
}

// The user picks entry `i` of the model's list.
void Choose(ListControl& list, int i) {
    if (i >= 0 && i < list.listCount()) list.userChoose(list.listItem(i));
}

// Combo boxes and the drive list: a drop-down over the model's entries; an editable one (combo styles
// 0 and 1) hands what the user types to the model.
class ComboBinding : public ControlBinding {
public:
    ComboBinding(FormWindow& w, ListControl& c, QWidget* parent)
        : ControlBinding(w, c), list_(c), widget_(new QComboBox(parent)) {
        widget_->setInsertPolicy(QComboBox::NoInsert);
        setWidget(widget_, true);
        connect(widget_, &QComboBox::activated, this, [this](int i) {
            act([this, i] { Choose(list_, i); });
            if (live()) sync();
        });
    }

    void sync() override {
        ControlBinding::sync();
        const QSignalBlocker block(widget_);
        applyColors(widget_, QPalette::Base);
        applyColors(widget_, QPalette::Button);
        applyDisabledFace(widget_, QPalette::Base);
        applyDisabledFace(widget_, QPalette::Button);
        auto* combo = dynamic_cast<ComboBox*>(&list_);
        const bool editable = combo != nullptr && combo->style != 2;
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            edit_ = widget_->lineEdit();
            if (editable) {
                // As in a text box: nothing dropped in past the program, no menu of Qt's own editing. The
                // combo would hand a right-click on its edit part back to that part with Qt's menu turned on
                // again, so neither part lets the click through.
                QLineEdit* edit = widget_->lineEdit();
                edit->setAcceptDrops(false);
                edit->setContextMenuPolicy(Qt::PreventContextMenu);
                widget_->setContextMenuPolicy(Qt::PreventContextMenu);
                watchPart(edit);
                connect(edit, &QLineEdit::textEdited, this,
                        [this, combo, edit](const QString& now) { userEdited(*combo, *edit, now); });
            }
        }
        const QStringList entries = Entries(list_.list());
        if (ComboEntries(widget_) != entries) {
            widget_->clear();
            widget_->addItems(entries);
        }
        if (widget_->currentIndex() != list_.listIndex()) widget_->setCurrentIndex(list_.listIndex());
        if (editable && widget_->currentText() != QString::fromStdString(combo->text()))
            widget_->setEditText(QString::fromStdString(combo->text()));
    }

protected:
    // A key that types its text and Ctrl+V in the edit part go to the model as the user's typing and paste in
    // place of the selection; Qt's own editing is left the rest (a deletion, a middle click's paste).
    bool handleEvent(QObject* watched, QEvent* event) override {
        auto* combo = watched == edit_ && live() ? dynamic_cast<ComboBox*>(&list_) : nullptr;
        if (combo != nullptr && event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            const bool paste = key.matches(QKeySequence::Paste);
            if (paste || TypesText(key)) {
                const QString shown = QString::fromStdString(combo->text());
                const qsizetype head = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
                const qsizetype end = edit_->hasSelectedText() ? edit_->selectionEnd() : head;
                const QString put = paste ? QApplication::clipboard()->text() : key.text();
                userPut(*combo, *edit_, QtEdit{head, shown.size() - end, put}, paste);
                return true;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    // Qt changed the edit part by itself (a deletion, a middle click's paste, an input method's text): the
    // change goes to the model as a paste in place of the part it replaced.
    void userEdited(ComboBox& combo, QLineEdit& edit, const QString& now) {
        if (!live()) return;
        if (!Unreachable(control_)) {
            const QString shown = QString::fromStdString(combo.text());
            userPut(combo, edit, EditOf(shown, now, edit.cursorPosition()), true);
            return;
        }
        sync();
    }

    // What the user put in place of a part of the edit part's text goes to the model, typed or pasted; the
    // box then shows the model's text with the caret after what went in.
    void userPut(ComboBox& combo, QLineEdit& edit, const QtEdit& change, bool paste) {
        const QString shown = QString::fromStdString(combo.text());
        const QString before = shown.left(change.head), after = shown.right(change.tail);
        const std::size_t start = before.toUtf8().size();
        const std::size_t length = combo.text().size() - start - after.toUtf8().size();
        act([&combo, paste, start, length, text = ModelText(change.put)] {
            if (paste)
                combo.userPaste(text, start, length);
            else
                combo.userType(text, start, length);
        });
        if (window_.form() == nullptr) return;
        sync();
        const QString now = edit.text();
        if (now.size() >= before.size() + after.size() && now.startsWith(before) && now.endsWith(after))
            edit.setCursorPosition(static_cast<int>(now.size() - after.size()));
    }

    ListControl& list_;
    QComboBox* widget_;
    QLineEdit* edit_ = nullptr;
};

// List boxes and file lists.
class ListBinding : public ControlBinding {
public:
    ListBinding(FormWindow& w, ListControl& c, QWidget* parent)
        : ControlBinding(w, c), list_(c), widget_(new QListWidget(parent)) {
        setWidget(widget_, true);
        connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row != list_.listIndex()) act([this, row] { Choose(list_, row); });
            if (live()) sync();
        });
        connect(widget_, &QListWidget::itemDoubleClicked, this, [this] { act([this] { list_.userDblClick(); }); });
    }

    void sync() override {
        ControlBinding::sync();
        const QSignalBlocker block(widget_);
        applyColors(widget_, QPalette::Base);
        const QStringList entries = Entries(list_.list());
        if (entries_ != entries) {
            widget_->clear();
            widget_->addItems(entries);
            entries_ = entries;
        }
        widget_->setCurrentRow(list_.listIndex());
    }

private:
    ListControl& list_;
    QListWidget* widget_;
    QStringList entries_;
};

// The folder list: the open folder's path from the root down, then its sub-folders (the model's
// entries). Double-clicking a folder, or Enter on it, opens it, as the toolkit's folder list does.
class DirListBinding : public ControlBinding {
public:
    DirListBinding(FormWindow& w, DirList& c, QWidget* parent)
        : ControlBinding(w, c), dir_(c), widget_(new QListWidget(parent)) {
        setWidget(widget_, true);
        // A folder above the open one is no entry of the model: the row stays on it until the user opens
        // it or goes on.
        connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
            const int entry = row - static_cast<int>(above_.size());
            if (entry < 0) return;
            if (entry != dir_.listIndex()) act([this, entry] { Choose(dir_, entry); });
            if (live()) sync();
        });
        // The row double-clicked, which may not be the current one.
        connect(widget_, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* item) { open(widget_->row(item)); });
    }

    void sync() override {
        ControlBinding::sync();
        const QSignalBlocker block(widget_);
        applyColors(widget_, QPalette::Base);
        std::vector<std::string> above;
        std::filesystem::path folder;
        for (const auto& part : std::filesystem::path(dir_.path())) {
            folder /= part;
            above.push_back(folder.string());
        }
        if (above != above_ || entries_ != dir_.list()) {
            above_ = above;
            entries_ = dir_.list();
            widget_->clear();
            const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
            const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
            for (std::size_t i = 0; i < above_.size(); ++i) {
                const std::string name = std::filesystem::path(above_[i]).filename().string();
                widget_->addItem(new QListWidgetItem(open, QString::fromStdString(name.empty() ? above_[i] : name)));
            }
            for (const std::string& entry : entries_)
                widget_->addItem(new QListWidgetItem(
                    closed, QString::fromStdString(std::filesystem::path(entry).filename().string())));
        }
        const int aboveCount = static_cast<int>(above_.size());
        widget_->setCurrentRow(dir_.listIndex() >= 0 ? aboveCount + dir_.listIndex() : aboveCount - 1);
    }

protected:
    // Enter opens the folder of the current row, as a double click does.
    bool handleEvent(QObject* watched, QEvent* event) override {
        if (watched == widget_ && live() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                open(widget_->currentRow());
                return true;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    // Opens the folder of a row: one above the open folder, or a sub-folder (the model's chosen entry).
    void open(int row) {
        if (row >= 0 && row < static_cast<int>(above_.size()) - 1)
            act([this, folder = above_[static_cast<std::size_t>(row)]] { dir_.userOpen(folder); });
        else if (row >= static_cast<int>(above_.size()))
            act([this] { dir_.userDblClick(); });
    }

    DirList& dir_;
    QListWidget* widget_;
    std::vector<std::string> above_, entries_;
};

} // namespace

std::unique_ptr<ControlBinding> BindComboBox(FormWindow& w, ComboBox& c, QWidget* parent) {
    return std::make_unique<ComboBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindDriveList(FormWindow& w, DriveList& c, QWidget* parent) {
    return std::make_unique<ComboBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindListBox(FormWindow& w, ListControl& c, QWidget* parent) {
    return std::make_unique<ListBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindDirList(FormWindow& w, DirList& c, QWidget* parent) {
    return std::make_unique<DirListBinding>(w, c, parent);
}

} // namespace tolvern
