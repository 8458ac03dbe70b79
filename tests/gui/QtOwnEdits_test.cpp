// What Qt would put into a box by itself, past the keys (a middle click pasting the primary selection, an
// assistive tool writing into the box): it is one paste of the program's, judged as Ctrl+V is, and the box
// shows only what the program holds.
#include "ViewFixture.h"

#include "gui/FormWindow.h"

#include "lines/df/DFEntries.h"
#include "platform/Reach.h"
#include "support/SelectionRoundTrip.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <functional>

namespace tolvern::test {
namespace {

// A middle click at `at` pasting `text` from the primary selection. A platform without one (the offscreen
// one) gets the click and then what the click makes Qt do where there is one: the text put in at the caret.
void MiddleClickPaste(QWidget* box, const QString& text, QPoint at = {4, 4}) {
    auto* area = qobject_cast<QPlainTextEdit*>(box);
    QWidget* clicked = area != nullptr ? area->viewport() : box;
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    if (selection) QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(clicked, Qt::MiddleButton, {}, at);
    if (selection) return;
    if (area != nullptr) {
        area->setTextCursor(area->cursorForPosition(at));
        area->insertPlainText(text);
    } else {
        qobject_cast<QLineEdit*>(box)->insert(text);
    }
}

// An assistive tool writing into the box, as the desktop's accessibility bus hands it on.
QAccessibleEditableTextInterface* Assisted(QWidget* box) {
    return QAccessible::queryAccessibleInterface(box)->editableTextInterface();
}

struct QtEdit {
    const char* name;
    std::function<void(QWidget*)> edit;
};

void PrintTo(const QtEdit& e, std::ostream* os) {
    *os << e.name;
}

const QtEdit PastesOfAb1[] = {
    {"MiddleClick", [](QWidget* box) { MiddleClickPaste(box, QStringLiteral("ab1\ncd")); }},
    {"AssistiveInsert", [](QWidget* box) { Assisted(box)->insertText(0, QStringLiteral("ab1\ncd")); }},
};

class QtPastes : public ViewTest, public ::testing::WithParamInterface<QtEdit> {};

// The box's key rule hears one paste and the model changes once, as for Ctrl+V: the one-line box takes the
// first line, its digit included (the rule refuses digits typed, not pasted).
TEST_P(QtPastes, AreOnePasteOfTheModel) {
    auto* name = widget<QLineEdit>("txtName");
    GetParam().edit(name);
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "ab1");
    EXPECT_EQ(name->text(), QString("ab1"));
    EXPECT_EQ(log, (Log{"txtName.KeyPress 22", "txtName.Change"}));

    auto* notes = widget<QPlainTextEdit>("txtNotes");
    GetParam().edit(notes);
    view->flush();
    EXPECT_EQ(form().textBox("txtNotes").text(), "ab1\r\ncd");
    EXPECT_EQ(notes->toPlainText(), QString("ab1\ncd"));
}

// A paste the key rule refuses leaves the text as it was, in the box too; so does a locked box.
TEST_P(QtPastes, ThatTheProgramRefusesLeaveTheBoxAsItWas) {
    form().textBox("txtName").KeyPress += [](int& key) { key = 0; };
    tp.p().userAction([&] {
        form().textBox("txtName").setText("KEPT");
        form().textBox("txtNotes").locked = true;
        form().textBox("txtNotes").setText("FIXED");
    });
    view->flush();
    auto* name = widget<QLineEdit>("txtName");
    GetParam().edit(name);
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "KEPT");
    EXPECT_EQ(name->text(), QString("KEPT"));

    auto* notes = widget<QPlainTextEdit>("txtNotes");
    GetParam().edit(notes);
    view->flush();
    EXPECT_EQ(form().textBox("txtNotes").text(), "FIXED");
    EXPECT_EQ(notes->toPlainText(), QString("FIXED"));
}

// A disabled box takes nothing Qt would put in, and shows the model's text again.
TEST_P(QtPastes, IntoADisabledBoxLeaveItsText) {
    tp.p().userAction([&] {
        form().textBox("txtName").setText("KEPT");
        form().textBox("txtName").setEnabled(false);
    });
    view->flush();
    log.clear();
    auto* name = widget<QLineEdit>("txtName");
    GetParam().edit(name);
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "KEPT");
    EXPECT_EQ(name->text(), QString("KEPT"));
    EXPECT_EQ(log, Log{});
}

INSTANTIATE_TEST_SUITE_P(Ways, QtPastes, ::testing::ValuesIn(PastesOfAb1),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste lands where Qt put it, "a" before "aa" as well as after; what Qt removes (an assistive tool, a drag
// moving the selection out) is the Delete key's removal there, with no KeyPress.
TEST_F(ViewTest, WhatQtChangesGoesWhereItChanged) {
    auto* name = widget<QLineEdit>("txtName");
    tp.p().userAction([&] { form().textBox("txtName").setText("AA"); });
    view->flush();
    log.clear();
    name->setCursorPosition(0);
    name->insert(QStringLiteral("a"));
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "aAA");
    EXPECT_EQ(form().textBox("txtName").selStart(), 1) << "the caret after what was pasted";

    Assisted(name)->deleteText(1, 3);
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "a");
    EXPECT_EQ(name->text(), QString("a"));
    EXPECT_EQ(log, (Log{"txtName.KeyPress 22", "txtName.Change", "txtName.Change"}));
}

// An assistive tool that rewrites a character of two UTF-16 units beside another (one emoji for another,
// both of one leading unit) puts the whole character in the model, never half of it.
TEST_F(ViewTest, AnAssistiveWriteBesideAnEmojiKeepsItWhole) {
    auto* name = widget<QLineEdit>("txtName");
    tp.p().userAction([&] {
        form().textBox("txtName").setText("A\xF0\x9F\x98\x80"
                                          "B");
    }); // A, U+1F600, B
    view->flush();
    Assisted(name)->replaceText(1, 3, QString::fromUcs4(U"\U0001F601"));
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "A\xF0\x9F\x98\x81"
                                                "B");
    EXPECT_EQ(name->text(), QString::fromUcs4(U"A\U0001F601B"));
}

// After Ctrl+V the caret stands after what was pasted, in the model and in the box, in a box of one line
// and in a note, where the model's CR LF is one unit of what the box shows.
TEST_F(ViewTest, APastesCaretLandsAfterThePastedText) {
    auto* name = widget<QLineEdit>("txtName");
    auto* notes = widget<QPlainTextEdit>("txtNotes");
    tp.p().userAction([&] {
        form().textBox("txtName").setText("AB");
        form().textBox("txtNotes").setText("one\r\ntwo");
    });
    view->flush();
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
    name->setFocus();
    name->setCursorPosition(1);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    view->flush();
    EXPECT_EQ(form().textBox("txtName").text(), "AxB");
    EXPECT_EQ(form().textBox("txtName").selStart(), 2);
    EXPECT_EQ(name->cursorPosition(), 2);

    notes->setFocus();
    QTextCursor caret = notes->textCursor();
    caret.setPosition(3);
    notes->setTextCursor(caret);
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    view->flush();
    EXPECT_EQ(form().textBox("txtNotes").text(), "onex\r\ny\r\ntwo");
    EXPECT_EQ(form().textBox("txtNotes").selStart(), 7);
    EXPECT_EQ(notes->textCursor().position(), 6);
    EXPECT_FALSE(notes->textCursor().hasSelection());
}

// The program's own screens: a two-letter state box and a money box take a middle click's paste as they
// take Ctrl+V, and the job saved holds what the boxes show.
class MiddleClickOnScreens : public ::testing::Test {
protected:
    MiddleClickOnScreens() {
        entries.enter("4,000", "60");
        entries.choiceOfUnits();
        view = std::make_unique<View>(entries.p);
    }
    ~MiddleClickOnScreens() override { view.reset(); }
    QLineEdit* box(const char* window, const char* name) {
        return qobject_cast<QLineEdit*>(view->widget(entries.p.form(window).textBox(name)));
    }

    DFEntries entries;
    std::unique_ptr<View> view;
};

TEST_F(MiddleClickOnScreens, TheBoxesKeepWhatTheyCountAndTheSaveWritesIt) {
    QLineEdit* freight = box("frmMain", "txtFreight");
    const std::string before = entries.p.form("frmMain").textBox("txtFreight").text();
    MiddleClickPaste(freight, QStringLiteral("abc"));
    view->flush();
    EXPECT_EQ(entries.p.form("frmMain").textBox("txtFreight").text(), before) << "no amount";
    EXPECT_EQ(freight->text().toStdString(), before);

    entries.t.show(8);
    entries.p.userAction([&] { entries.p.form("frmShipping").tabStrip("tsShipping").userSelectTab(3); });
    view->flush();
    QLineEdit* state = box("frmShipping", "txtShipToState");
    MiddleClickPaste(state, QStringLiteral("NEW HAMPSHIRE"));
    view->flush();
    EXPECT_EQ(entries.p.form("frmShipping").textBox("txtShipToState").text(), "NE");
    EXPECT_EQ(state->text(), QString("NE"));

    SaveJob(entries.t, "frmShipping", "PASTED");
    const std::vector<std::string> lines = LinesOf(JobsFolder(entries.t) / "PASTED.TLV");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"NE\""), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"NEW HAMPSHIRE\""), 0);
}

// A box the open menu panel lies on takes nothing a middle click would paste, and shows the model's text.
TEST_F(MiddleClickOnScreens, ABoxThePanelCoversKeepsItsText) {
    entries.t.show(8);
    entries.p.userAction([&] { entries.p.form("frmShipping").textBox("txtProject").setText("PLANT"); });
    entries.t.click("frmShipping", "cmdM", 0);
    view->flush();
    ASSERT_TRUE(Unreachable(entries.p.form("frmShipping").textBox("txtProject")));
    QLineEdit* project = box("frmShipping", "txtProject");
    MiddleClickPaste(project, QStringLiteral("abc"), {project->width() - 4, 4});
    view->flush();
    EXPECT_EQ(entries.p.form("frmShipping").textBox("txtProject").text(), "PLANT");
    EXPECT_EQ(project->text(), QString("PLANT"));
}

// A right-click on any combo box of the screens, on its edit part or its arrow, opens no menu of Qt's own
// editing: the Airflow horsepower lists, Select Larger HP Motor, the customer and ship-to lists.
TEST_F(MiddleClickOnScreens, ARightClickOnEveryComboOpensNoMenu) {
    int combos = 0;
    for (const int screen : {3, 7, 8}) {
        entries.t.show(screen);
        view->flush();
        for (FormWindow* window : view->windows()) {
            if (window->isHidden()) continue;
            for (QComboBox* combo : window->findChildren<QComboBox*>()) {
                if (!combo->isEditable()) continue;
                ++combos;
                for (QWidget* clicked : {static_cast<QWidget*>(combo->lineEdit()), static_cast<QWidget*>(combo)}) {
                    QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, clicked->mapToGlobal(QPoint(2, 2)));
                    QApplication::sendEvent(clicked, &click);
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << screen;
                    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
                }
            }
        }
    }
    EXPECT_GE(combos, 8) << "four on Airflow, one on Choice of Units, three on Complete Order";
}

// A name list of Complete Order takes a paste of two lines as its first line: the save is not refused over
// a line break the user cannot see, and the file holds what the list shows.
TEST_F(MiddleClickOnScreens, ANameListTakesThePastesFirstLineAndTheSaveWritesIt) {
    entries.t.show(8);
    entries.p.userAction([&] { entries.p.form("frmShipping").tabStrip("tsShipping").userSelectTab(2); });
    view->flush();
    ComboBox& customer = entries.p.form("frmShipping").combo("cboCustName");
    auto* list = qobject_cast<QComboBox*>(view->widget(customer));
    ASSERT_TRUE(list != nullptr && list->isEditable());
    MiddleClickPaste(list->lineEdit(), QStringLiteral("Harbor Mechanical\nAttn: Purchasing"));
    view->flush();
    EXPECT_EQ(customer.text(), "Harbor Mechanical");
    EXPECT_EQ(list->currentText(), QString("Harbor Mechanical"));

    SaveJob(entries.t, "frmShipping", "NAMED");
    EXPECT_EQ(entries.t.takeMessages(), std::vector<std::string>{});
    const std::vector<std::string> lines = LinesOf(JobsFolder(entries.t) / "NAMED.TLV");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\"Harbor Mechanical\""), 1);
}

} // namespace
} // namespace tolvern::test
