// Keys typed into a text box run KeyPress and Change in the model; the box shows the model's text and
// caret, and the user's caret is where the next key goes.
#include "ViewFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace tolvern::test {
namespace {

// The log holds each key's code as typed, while the text holds what KeyPress made of it: 97 goes
// in as "A", 98 as "B". The refused 49 leaves a KeyPress with no Change after it and does not move
// the caret, which ends at 2.
TEST_F(ViewTest, TypedKeysRunKeyPressAndChangeInTheModel) {
    auto* box = widget<QLineEdit>("txtName");
    press(box, Qt::Key_A, "a");
    press(box, Qt::Key_1, "1"); // refused by KeyPress
    press(box, Qt::Key_B, "b");
    EXPECT_EQ(form().textBox("txtName").text(), "AB");
    EXPECT_EQ(box->text(), QString("AB"));
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_EQ(log, (Log{"txtName.KeyPress 97", "txtName.Change", "txtName.KeyPress 49", "txtName.KeyPress 98",
                        "txtName.Change"}));
}

// Both keys change the text, but Backspace arrives as character 8 and so runs KeyPress first,
// while Delete has no character and logs a bare Change.
TEST_F(ViewTest, BackspaceGoesThroughKeyPressAndDeleteDoesNot) {
    auto* box = widget<QLineEdit>("txtName");
    tp.p().userAction([&] { form().textBox("txtName").setText("ABC"); });
    view->flush();
    box->setCursorPosition(3);
    // Cleared here so that the log compared below holds nothing from the set-up.
    log.clear();
    press(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box->text(), QString("AB"));
    box->setCursorPosition(0);
    press(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QString("B"));
    EXPECT_EQ(log, (Log{"txtName.KeyPress 8", "txtName.Change", "txtName.Change"}));
}

// The caret and the selection are set on the widget, not in the model, so the model has to learn
// of them before the next key: x typed at 2 in "ABCD" gives "ABXCD".
TEST_F(ViewTest, TheUsersCaretAndSelectionAreWhereKeysGo) {
    auto* box = widget<QLineEdit>("txtName");
    tp.p().userAction([&] { form().textBox("txtName").setText("ABCD"); });
    view->flush();
    box->setCursorPosition(2);
    press(box, Qt::Key_X, "x");
    EXPECT_EQ(box->text(), QString("ABXCD"));
    EXPECT_EQ(box->cursorPosition(), 3);
    box->setSelection(1, 3); // "BXC"
    EXPECT_EQ(form().textBox("txtName").selLength(), 3);
    // The key replaces the three selected characters, leaving "A" and "D" round the new "Y".
    press(box, Qt::Key_Y, "y");
    EXPECT_EQ(form().textBox("txtName").text(), "AYD");
}

TEST_F(ViewTest, WhatThePlatformWouldEditWithoutTheModelDoesNothing) {
    auto* box = widget<QLineEdit>("txtName");
    tp.p().userAction([&] { form().textBox("txtName").setText("ABCD"); });
    view->flush();
    // With the caret at the end there is a word before it, so a deletion by the widget itself
    // would show in the text.
    box->setCursorPosition(4);
    press(box, Qt::Key_Backspace, {}, Qt::ControlModifier); // would delete a word
    press(box, Qt::Key_Z, "\x1a", Qt::ControlModifier);     // would undo
    EXPECT_EQ(box->text(), QString("ABCD"));
    EXPECT_EQ(form().textBox("txtName").text(), "ABCD");
}

// An input method that corrects the text beside the caret as it commits: the text it replaces is typed over,
// key by key, through the box's key rule.
TEST_F(ViewTest, AnInputMethodsCorrectionTypesOverWhatItReplaces) {
    auto* box = widget<QLineEdit>("txtName");
    tp.p().userAction([&] { form().textBox("txtName").setText("TEH END"); });
    view->flush();
    box->setCursorPosition(3);
    log.clear();
    QInputMethodEvent corrected;
    // The start is counted from the caret: -3 from position 3 is 0, and a length of 3 covers
    // "TEH". The commit is in small letters, so the capitals expected below show that KeyPress saw
    // each character.
    corrected.setCommitString(QStringLiteral("the"), -3, 3);
    QApplication::sendEvent(box, &corrected);
    EXPECT_EQ(form().textBox("txtName").text(), "THE END");
    EXPECT_EQ(box->text(), QString("THE END"));
    EXPECT_EQ(box->cursorPosition(), 3);
    // The first entry is the key "t" (116), so the replaced text goes without a Backspace key or a
    // Change of its own before it.
    EXPECT_EQ(log.front(), "txtName.KeyPress 116");

    QInputMethodEvent removed;
    // An empty commit can still remove text: from the caret at 3, four characters are " END".
    removed.setCommitString({}, 0, 4);
    QApplication::sendEvent(box, &removed);
    EXPECT_EQ(form().textBox("txtName").text(), "THE");
    EXPECT_EQ(box->text(), QString("THE"));
}

// Return arrives as "\r" and is stored as CR LF, which the widget gives back as a single "\n". The
// caret after "b" is therefore 3 on screen and 4 in the model.
TEST_F(ViewTest, EnterBreaksALineOfAMultiLineBox) {
    auto* notes = widget<QPlainTextEdit>("txtNotes");
    ASSERT_NE(notes, nullptr);
    press(notes, Qt::Key_A, "a");
    press(notes, Qt::Key_Return, "\r");
    press(notes, Qt::Key_B, "b");
    EXPECT_EQ(form().textBox("txtNotes").text(), "a\r\nb");
    EXPECT_EQ(notes->toPlainText(), QString("a\nb"));
    EXPECT_EQ(notes->textCursor().position(), 3);
    EXPECT_EQ(form().textBox("txtNotes").selStart(), 4) << "CR LF is two in the model, one line break on screen";
}

// Keys in the middle of a note, across a line break, and a text set from code: the box shows what the
// model holds after each.
TEST_F(ViewTest, ANoteShowsEachChangeOfTheModel) {
    auto* notes = widget<QPlainTextEdit>("txtNotes");
    tp.p().userAction([&] { form().textBox("txtNotes").setText("ab\r\ncd\r\nab"); });
    view->flush();
    QTextCursor cursor = notes->textCursor();
    // Position 3 on screen is just before "cd", which is 4 in the model because the line break
    // counts twice there.
    cursor.setPosition(3);
    notes->setTextCursor(cursor);
    // One Backspace takes CR and LF together, since half a line break must not stay in the model;
    // x then goes in at 2, between "ab" and "cd".
    press(notes, Qt::Key_Backspace, "\b");
    press(notes, Qt::Key_X, "x");
    EXPECT_EQ(form().textBox("txtNotes").text(), "abxcd\r\nab");
    EXPECT_EQ(notes->toPlainText(), QString("abxcd\nab"));
    EXPECT_EQ(notes->textCursor().position(), 3);
    // The new text already stands twice inside the old one, and the box must still end up with
    // exactly that one letter.
    tp.p().userAction([&] { form().textBox("txtNotes").setText("b"); });
    view->flush();
    EXPECT_EQ(notes->toPlainText(), QString("b"));
}

// The model counts its caret in UTF-8 bytes and the widget in UTF-16 units. "é" is two bytes but
// one unit, so after "éB" the model stands at 3 and the widget at 2.
TEST_F(ViewTest, TextOutsideAsciiKeepsCaretsInStep) {
    auto* box = widget<QLineEdit>("txtName");
    press(box, Qt::Key_unknown, QString::fromUtf8("é"));
    press(box, Qt::Key_B, "b");
    // The literal is split because a "B" straight after \xA9 would be read as another hex digit of
    // the escape.
    EXPECT_EQ(form().textBox("txtName").text(), "\xC3\xA9"
                                                "B");
    EXPECT_EQ(box->text(), QString::fromUtf8("éB"));
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_EQ(form().textBox("txtName").selStart(), 3);
}

// KeyPress gets the whole code point, whether the character comes from a key or from an input
// method: the emoji is one key, 128512, and not one for each half of its surrogate pair.
TEST_F(ViewTest, EveryCharacterOutsideAsciiIsOneKeyOfItsOwnCode) {
    auto* box = widget<QLineEdit>("txtName");
    // Control and Alt are both down here, yet the key has to count as typed text and not as a
    // shortcut.
    press(box, Qt::Key_unknown, QString::fromUtf8("€"), Qt::ControlModifier | Qt::AltModifier); // AltGr
    press(box, Qt::Key_unknown, QString::fromUtf8("😀"));                                        // two UTF-16 units
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("ü"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(form().textBox("txtName").text(), "€😀ü");
    EXPECT_EQ(box->text(), QString::fromUtf8("€😀ü"));
    EXPECT_EQ(log, (Log{"txtName.KeyPress 8364", "txtName.Change", "txtName.KeyPress 128512", "txtName.Change",
                        "txtName.KeyPress 252", "txtName.Change"}));
    // Left steps back over "ü", and Backspace must then take both UTF-16 units of the emoji at
    // once. The caret goes from 4 to 3 and then to 1, just after "€".
    press(box, Qt::Key_Left);
    press(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(form().textBox("txtName").text(), "€ü");
    EXPECT_EQ(box->text(), QString::fromUtf8("€ü"));
    EXPECT_EQ(box->cursorPosition(), 1);
}

// A paste is one KeyPress for the paste key and one change of the model, whatever its length; a one-line
// box takes the first line.
TEST_F(ViewTest, APasteIsOneChangeOfTheModel) {
    auto* name = widget<QLineEdit>("txtName");
    // The "1" would be refused and the letters made capitals if they were typed, so "ab1" coming
    // through unchanged shows that the key rule does not run on pasted text.
    QApplication::clipboard()->setText("ab1\ncd");
    press(name, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(form().textBox("txtName").text(), "ab1") << "no KeyPress per character";
    EXPECT_EQ(name->text(), QString("ab1"));
    // 22 is the control character 0x16 that Ctrl+V sends.
    EXPECT_EQ(log, (Log{"txtName.KeyPress 22", "txtName.Change"}));

    auto* notes = widget<QPlainTextEdit>("txtNotes");
    int changes = 0;
    form().textBox("txtNotes").Change += [&changes] { ++changes; };
    std::string line(99, 'n');
    std::string pasted;
    // Each round adds 100 characters, so the loop ends with 10,486 lines, 1,048,600 characters in
    // all.
    while (pasted.size() < 1024 * 1024)
        pasted += line + "\n";
    QApplication::clipboard()->setText(QString::fromStdString(pasted));
    press(notes, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(changes, 1);
    std::string inModel;
    // The expected text has CR LF for each "\n" pasted, which makes it one character longer per
    // line than what the widget holds.
    for (char c : pasted)
        inModel += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts of over a megabyte on a
    // failure.
    EXPECT_TRUE(form().textBox("txtNotes").text() == inModel) << "the text is exact";
    EXPECT_EQ(notes->toPlainText().size(), static_cast<qsizetype>(pasted.size()));
}

// After a paste longer than the box, the box shows the caret at the end of what was pasted, not its top.
TEST_F(ViewTest, APasteLeavesTheCaretInSight) {
    auto* notes = widget<QPlainTextEdit>("txtNotes");
    tp.p().userAction([&] { control("txtNotes").setFocus(); });
    view->flush();
    QString pasted;
    for (int i = 1; i <= 60; ++i)
        pasted += QString("line %1\n").arg(i);
    QApplication::clipboard()->setText(pasted + "last");
    press(notes, Qt::Key_V, "\x16", Qt::ControlModifier);
    view->flush();
    // Both checks are needed: a box still at its top could have its caret in sight too, had the
    // caret stayed there.
    EXPECT_GT(notes->verticalScrollBar()->value(), 0) << "scrolled down from the top";
    EXPECT_TRUE(notes->viewport()->rect().contains(notes->cursorRect())) << "the caret shows";
}

// Locking stops the user's keys from changing the text but not the code's own setText, which runs
// here after the lock is set. A key still runs KeyPress, with no Change following.
TEST_F(ViewTest, ALockedBoxHearsKeysButKeepsItsText) {
    tp.p().userAction([&] {
        form().textBox("txtName").locked = true;
        form().textBox("txtName").setText("FIXED");
    });
    view->flush();
    auto* box = widget<QLineEdit>("txtName");
    EXPECT_TRUE(box->isReadOnly());
    log.clear();
    press(box, Qt::Key_A, "a");
    EXPECT_EQ(box->text(), QString("FIXED"));
    EXPECT_EQ(log, Log{"txtName.KeyPress 97"});
}

} // namespace
} // namespace tolvern::test
