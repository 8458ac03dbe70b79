// Lists and combo boxes: the model's entries, the user's pick as the model's, typing into a combo.
#include "ViewFixture.h"

#include "platform/Reach.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tolvern::test {
namespace {

TEST_F(ViewTest, APickInADropDownListIsTheModelsChoice) {
    auto* pick = widget<QComboBox>("cboPick");
    EXPECT_FALSE(pick->isEditable()) << "style 2 is a list only";
    EXPECT_EQ(pick->count(), 2);
    emit pick->activated(1);
    EXPECT_EQ(form().combo("cboPick").listIndex(), 1);
    EXPECT_EQ(form().combo("cboPick").text(), "Two");
    emit pick->activated(1); // the same entry again: Click again
    EXPECT_EQ(log, (Log{"cboPick.Click", "cboPick.Click"}));
}

TEST_F(ViewTest, TypingIntoAComboSetsItsText) {
    auto* kind = widget<QComboBox>("cboKind");
    ASSERT_TRUE(kind->isEditable());
    kind->lineEdit()->setText("10");
    emit kind->lineEdit()->textEdited("10");
    EXPECT_EQ(form().combo("cboKind").text(), "10");
    EXPECT_EQ(log, Log{"cboKind.Change"});
    // Keys as the user presses them, through every filter the edit part has: a Change a key.
    log.clear();
    QTest::keyClicks(kind->lineEdit(), "5x");
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), "105x");
    EXPECT_EQ(log, (Log{"cboKind.Change", "cboKind.Change"}));
}

// A paste into a combo's edit part is a one-line box's paste: its first line, in place of the selection, the
// caret after it, one Change; a drop or Qt's own editing menu has no way in.
TEST_F(ViewTest, APasteIntoAComboIsItsFirstLine) {
    auto* kind = widget<QComboBox>("cboKind");
    ASSERT_TRUE(kind->isEditable());
    QLineEdit* edit = kind->lineEdit();
    EXPECT_FALSE(edit->acceptDrops());
    tp.p().userAction([&] { form().combo("cboKind").setText("AB"); });
    view->flush();
    log.clear();
    edit->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\r\nsecond line"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), "AxyB");
    EXPECT_EQ(edit->text(), QString("AxyB"));
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret after what was pasted";
    EXPECT_EQ(log, Log{"cboKind.Change"});

    // What Qt puts in by itself, as a middle click's paste does where the desktop has a primary selection.
    edit->setCursorPosition(0);
    edit->insert(QStringLiteral("1\n2"));
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), "1AxyB");
    EXPECT_EQ(edit->text(), QString("1AxyB"));
}

// What no key types stays out of a combo's paste: a paragraph separator ends the line as a line feed does,
// and DEL and a control character of the second set are left out as the other control characters are, the
// caret after what went in.
TEST_F(ViewTest, APasteIntoAComboStopsAtAParagraphSeparatorAndLeavesOutDel) {
    QLineEdit* edit = widget<QComboBox>("cboKind")->lineEdit();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\u007Fb\u0085c") + QChar(0x2029) + QStringLiteral("second"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), "abc");
    EXPECT_EQ(edit->text(), QString("abc"));
    EXPECT_EQ(edit->cursorPosition(), 3);
}

// Ctrl+V over a selection replaces it, and after an emoji put beside another the caret stands after the one
// put in, never inside a character.
TEST_F(ViewTest, AComboPasteReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    QLineEdit* edit = widget<QComboBox>("cboKind")->lineEdit();
    tp.p().userAction([&] { form().combo("cboKind").setText("ABCD"); });
    view->flush();
    edit->setSelection(1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), "AxD");
    EXPECT_EQ(edit->cursorPosition(), 2);

    const QString grin = QString::fromUcs4(U"\U0001F600");
    tp.p().userAction([&] { form().combo("cboKind").setText(grin.toStdString()); });
    view->flush();
    edit->setCursorPosition(2);
    edit->insert(grin);
    view->flush();
    EXPECT_EQ(form().combo("cboKind").text(), (grin + grin).toStdString());
    EXPECT_EQ(edit->cursorPosition(), 4);
}

// A combo the user cannot reach (disabled, or lying where the window does not show it, as under the open menu
// panel) takes nothing Qt would put into its edit part, and shows the model's text again; a click on its edit
// part leaves the focus where the model has it, and keys pressed there change nothing.
TEST_F(ViewTest, AComboTheUserCannotReachTakesNoEdit) {
    const std::pair<const char*, std::function<void(ComboBox&)>> closings[] = {
        {"disabled", [](ComboBox& c) { c.setEnabled(false); }},
        {"outside the window", [](ComboBox& c) { c.move(c.form().width() + 150, c.top(), c.width(), c.height()); }},
    };
    QLineEdit* edit = widget<QComboBox>("cboKind")->lineEdit();
    for (const auto& [how, close] : closings) {
        tp.p().userAction([&] {
            ComboBox& kind = form().combo("cboKind");
            kind.setEnabled(true);
            kind.move(4050, 1350, 1500, 315);
            kind.setText("KEPT");
            close(kind);
            form().textBox("txtNotes").setFocus();
        });
        view->flush();
        ASSERT_TRUE(Unreachable(form().combo("cboKind"))) << how;
        log.clear();
        edit->insert(QStringLiteral("x"));
        view->flush();
        EXPECT_EQ(form().combo("cboKind").text(), "KEPT") << how;
        EXPECT_EQ(edit->text(), QString("KEPT")) << how;
        // The user's own mouse and keys, as Qt hands them to the edit part.
        // Only the event loop runs after them, as for the user.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
        EXPECT_EQ(window()->focusWidget(), widget("txtNotes")) << how;
        QTest::keyClicks(edit, "yz");
        QCoreApplication::processEvents();
        EXPECT_EQ(form().combo("cboKind").text(), "KEPT") << how;
        EXPECT_EQ(edit->text(), QString("KEPT")) << how;
        EXPECT_EQ(log, Log{}) << how;
    }
}

// A right-click on a combo, its edit part or its arrow, opens no menu of Qt's own editing, as on a text box.
TEST_F(ViewTest, ARightClickOnAComboOpensNoMenu) {
    auto* kind = widget<QComboBox>("cboKind");
    ASSERT_TRUE(kind->isEditable());
    for (QWidget* clicked : {static_cast<QWidget*>(kind->lineEdit()), static_cast<QWidget*>(kind)}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, clicked->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clicked, &click);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << clicked->metaObject()->className();
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
}

TEST_F(ViewTest, ARowPickedInAListBoxIsTheModelsChoice) {
    auto* items = widget<QListWidget>("lstItems");
    items->setCurrentRow(1);
    auto& list = dynamic_cast<ListBox&>(form().control("lstItems"));
    EXPECT_EQ(list.text(), "Pear");
    EXPECT_EQ(log, Log{"lstItems.Click"});
    tp.p().userAction([&] { list.setListIndex(0); });
    view->flush();
    EXPECT_EQ(items->currentRow(), 0);
}

TEST_F(ViewTest, FolderAndFileListsShowTheFileSystem) {
    const auto root = tp.folder.path() / "pick";
    std::filesystem::create_directories(root / "Jobs");
    std::ofstream(root / "One.TLV") << "\"DF\"\r\n";
    tp.p().userAction([&] {
        form().dirList("dirList").setPath(root.string());
        form().fileList("filList").setPattern("*.TLV");
        form().fileList("filList").setPath(root.string());
    });
    view->flush();
    auto* folders = widget<QListWidget>("dirList");
    ASSERT_GT(folders->count(), 1);
    EXPECT_EQ(folders->item(folders->count() - 1)->text(), QString("Jobs"));
    EXPECT_EQ(folders->item(folders->count() - 2)->text(), QString("pick")) << "the open folder, above its sub-folders";
    auto* files = widget<QListWidget>("filList");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QString("One.TLV"));

    // Double-clicking a sub-folder opens it.
    folders->setCurrentRow(folders->count() - 1);
    emit folders->itemDoubleClicked(folders->currentItem());
    EXPECT_EQ(form().dirList("dirList").path(), (root / "Jobs").string());
    EXPECT_EQ(folders->item(folders->count() - 1)->text(), QString("Jobs"));
}

// The user's double click on a folder above the open one, and on the root: the list goes up there.
TEST_F(ViewTest, DoubleClickingAFolderAboveOpensIt) {
    const auto root = tp.folder.path() / "pick";
    std::filesystem::create_directories(root / "Jobs" / "2026");
    tp.p().userAction([&] { form().dirList("dirList").setPath((root / "Jobs" / "2026").string()); });
    view->flush();
    auto* folders = widget<QListWidget>("dirList");
    auto doubleClick = [&](const QString& text) {
        const QList<QListWidgetItem*> found = folders->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        folders->scrollToItem(found.front());
        const QPoint at = folders->visualItemRect(found.front()).center();
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
        view->flush();
    };
    doubleClick("pick");
    EXPECT_EQ(form().dirList("dirList").path(), root.string());
    EXPECT_EQ(folders->item(folders->count() - 1)->text(), QString("Jobs"));
    doubleClick("/");
    EXPECT_EQ(form().dirList("dirList").path(), "/");
}

// Enter on a folder opens it as a double click does: a sub-folder below the open one, a folder above it.
TEST_F(ViewTest, EnterOpensTheFolderOfTheCurrentRow) {
    const auto root = tp.folder.path() / "pick";
    std::filesystem::create_directories(root / "Jobs" / "2026");
    tp.p().userAction([&] { form().dirList("dirList").setPath(root.string()); });
    view->flush();
    auto* folders = widget<QListWidget>("dirList");
    folders->setFocus();
    const std::pair<int, std::filesystem::path> steps[] = {
        {Qt::Key_Down, root / "Jobs"}, // the sub-folder below the open one
        {Qt::Key_Down, root / "Jobs" / "2026"},
        {Qt::Key_Up, root / "Jobs"}, // from the open "2026" to "Jobs" above it
        {Qt::Key_Up, root},          // and from "Jobs" to "pick"
    };
    for (const auto& [move, opened] : steps) {
        press(folders, move);
        view->flush();
        press(folders, Qt::Key_Return);
        view->flush();
        EXPECT_EQ(form().dirList("dirList").path(), opened.string());
    }
}

} // namespace
} // namespace tolvern::test
