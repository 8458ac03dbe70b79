// Message boxes as dialogs: text, title, icon, buttons in order, the default button, and the answer.
#include "ViewFixture.h"

#include "app/Tolvern.h"
#include "gui/QtMessageBoxes.h"
#include "jobfile/DialogSave.h"
#include "shell/frmSplash.h"
#include "support/SelectionRoundTrip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

namespace tolvern::test {
namespace {

// What the open box showed, and a press of one of its buttons.
struct Seen {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

MsgAnswer ShowAndPress(const Message& m, QMessageBox::StandardButton press, Seen& seen) {
    QTimer::singleShot(0, [&seen, press] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) box = b;
        if (box == nullptr) return;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons.append(box->standardButton(b) == QMessageBox::Yes  ? "Yes"
                                : box->standardButton(b) == QMessageBox::No ? "No"
                                                                            : "Cancel");
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(press)->click();
    });
    QtMessageBoxes boxes;
    return boxes.show(m);
}

TEST(QtMessageBoxesTest, ShowsTheMessageAndAnswersWithThePressedButton) {
    const Message m{"Save the changes?\r\nThey are not saved yet.", MsgIcon::Question, MsgButtons::YesNoCancel,
                    "Tolvern Message", 2};
    Seen seen;
    const MsgAnswer answer = ShowAndPress(m, QMessageBox::No, seen);
    EXPECT_EQ(seen.text, QString("Save the changes?\nThey are not saved yet."));
    EXPECT_EQ(seen.title, QString("Tolvern Message"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_TRUE(seen.buttons.contains("Cancel"));
    EXPECT_EQ(answer, MsgAnswer::No);
}

TEST(QtMessageBoxesTest, TheDefaultButtonIsTheOneNamed) {
    Seen seen;
    const MsgAnswer answer = ShowAndPress({"Delete?", MsgIcon::Exclamation, MsgButtons::YesNo, "Tolvern Message", 2},
                                          QMessageBox::Yes, seen);
    EXPECT_EQ(answer, MsgAnswer::Yes);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(seen.defaultButton.contains("No"));
}

// A long message, a long file path in it, wraps onto lines of its own inside a box that fits the screen.
TEST(QtMessageBoxesTest, ALongMessageWrapsInsideItsBox) {
    const std::string path = "/home/rep/Documents/Selections/" + std::string(90, 'x') + "/Job.TLV";
    const Message m{"The selection file " + path + " could not be read: it was written by a later version of the " +
                        "program, or it is not a selection file at all, or the disk it is on could not be read.",
                    MsgIcon::Exclamation, MsgButtons::OK, "Tolvern Message", 1};
    QRect box, label, shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                box = b->frameGeometry();
                auto* text = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                label = QRect(text->mapTo(b, QPoint(0, 0)), text->size());
                shown = QRect(QPoint(0, 0), b->size());
                b->button(QMessageBox::Ok)->click();
            }
    });
    QtMessageBoxes().show(m);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.width(), screen.width());
    EXPECT_TRUE(shown.contains(label)) << "the text inside the box";
    EXPECT_GE(label.height(), 4 * QFontMetrics(QApplication::font()).lineSpacing()) << "on lines of its own";
}

// A file name wider than the box, without a blank to break at, is broken where the line ends: every line
// of the text fits the width of its label.
TEST(QtMessageBoxesTest, ALongUnbrokenNameWrapsInsideTheBox) {
    const std::string name = std::string(60, 'Q') + "_" + std::string(60, 'W') + ".TLV";
    const Message m{"The file " + name + " could not be saved.", MsgIcon::Critical, MsgButtons::OK, "Tolvern Message",
                    1};
    QString text;
    QFont font;
    int width = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                auto* label = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                text = label->text();
                font = label->font();
                width = label->contentsRect().width();
                b->button(QMessageBox::Ok)->click();
            }
    });
    QtMessageBoxes().show(m);
    ASSERT_GT(width, 0);
    QString shown = text;
    EXPECT_EQ(shown.remove(QChar(0x200B)), QString::fromStdString(m.text)) << "the same text";
    // The label's own word wrap, line by line.
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        line.setLineWidth(width);
        EXPECT_LE(line.naturalTextWidth(), width) << "line " << lines;
    }
    layout.endLayout();
    EXPECT_GE(lines, 2);
}

// A box comes up over the window the user acted in, the program's active one, so that the desktop hands it
// the keyboard; not as a window of its own, which it would hand to the program's hidden group leader.
class MessageBoxOwner : public ViewTest {
protected:
    // The window the box that comes up belongs to.
    const QWindow* ownerOfTheBox() {
        const QWindow* owner = nullptr;
        QTimer::singleShot(0, [&owner] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                    owner = b->windowHandle()->transientParent();
                    b->button(QMessageBox::Ok)->click();
                }
        });
        QtMessageBoxes().show({"Consult Factory", MsgIcon::Exclamation, MsgButtons::OK, "Tolvern Message", 1});
        return owner;
    }
};

TEST_F(MessageBoxOwner, ABoxBelongsToTheWindowTheUserActedIn) {
    ASSERT_EQ(tp.p().forms.active(), &form());
    EXPECT_EQ(ownerOfTheBox(), window()->windowHandle());
    Form& plain = showPlainForm();
    ASSERT_EQ(tp.p().forms.active(), &plain);
    EXPECT_EQ(ownerOfTheBox(), view->window(plain)->windowHandle());
}

// A refusal of the selection dialog, its message answered: the dialog has the keyboard again, on its name
// box, though the desktop hands the activation to the screen behind when the box closes (as a window manager
// does that gives none back to a tool window, which the dialog is).
struct Refusal {
    const char* label;
    const char* item; // the menu item that opens the dialog
    const char* name; // typed before OK is pressed
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.message;
}

class SelectionDialogOnScreen : public ::testing::Test {
protected:
    SelectionDialogOnScreen() {
        t.program = std::make_unique<Program>(t.folder.path(), boxes, t.desktop);
        RegisterTolvern(t.p());
        view = std::make_unique<View>(t.p());
        view->act([this] { StartProgram(t.p()); });
        t.click("frmSplash", "cmdStart");
        JobsFolder(t);
    }
    ~SelectionDialogOnScreen() override { view.reset(); }
    Form& dialog() { return t.p().form("DialogSave"); }

    // The dialog of the menu item, `name` typed and OK clicked: the text of the message it shows, answered OK.
    QString refuse(const char* item, const std::string& name) {
        t.item("frmMain", item);
        view->flush();
        view->window(dialog())->activateWindow();
        QCoreApplication::processEvents();
        t.p().userAction([&] { dialog().textBox("txtFileName").userType(name); });
        view->flush();
        QString shown;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                    shown = b->text().remove(QChar(0x200B));
                    b->button(QMessageBox::Ok)->click();
                }
            view->window(t.p().form("frmMain"))->activateWindow();
        });
        QTest::mouseClick(view->widget(dialog().button("OKButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    }
    // The dialog shows with the keyboard in its name box.
    void expectTheKeyboardInTheNameBox() {
        ASSERT_TRUE(dialog().visible());
        EXPECT_EQ(QApplication::activeWindow(), view->window(dialog()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), view->widget(dialog().textBox("txtFileName")));
    }

    QtMessageBoxes boxes; // outlives the program that shows them
    TestProgram t;
    std::unique_ptr<View> view;
};

class RefusalInTheDialog : public SelectionDialogOnScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalInTheDialog, GivesTheKeyboardBackToTheDialogsNameBox) {
    const std::string name = GetParam().name;
    ASSERT_TRUE(refuse(GetParam().item, name).contains(QString(GetParam().message)));
    expectTheKeyboardInTheNameBox();
    QTest::keyClicks(QApplication::focusWidget(), "JOB");
    view->flush();
    EXPECT_EQ(dialog().textBox("txtFileName").text(), name + "JOB");
    EXPECT_TRUE(dialog().textBox("txtFileName").hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Names, RefusalInTheDialog,
                         ::testing::Values(Refusal{"Empty", "lblMenuSave", "", NoSaveNameMessage},
                                           Refusal{"Folder", "lblMenuSave", "jobs/", FolderInNameMessage},
                                           Refusal{"Dots", "lblMenuSave", "..", LeadingDotMessage},
                                           Refusal{"Missing", "lblMenuOpen", "NOTHING.TLV",
                                                   "\" cannot be opened: No such file or directory."}),
                         [](const auto& info) { return std::string(info.param.label); });

// After a name that opens nothing, the name the user types over it and Return, then Return on OK, open the job.
TEST_F(SelectionDialogOnScreen, ANameTypedAfterAMissingFileOpensTheJob) {
    WriteBytes(JobsFolder(t) / "HARBOR.TLV", Bytes("lines/df/data/HARBOR.TLV"));
    refuse("lblMenuOpen", "NOTHING.TLV");
    expectTheKeyboardInTheNameBox();
    // A message the keys bring is answered, and counted.
    QStringList messages;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                messages << b->text();
                b->button(QMessageBox::Ok)->click();
            }
    });
    answer.start(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "HARBOR.TLV");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    view->flush();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    view->flush();
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(t.p().UnitType, "DF");
    EXPECT_FALSE(t.p().forms.isLoaded("DialogSave") && dialog().visible());
    EXPECT_EQ(t.p().ScreenNo, 2) << "the job on its Engineering screen";
}

} // namespace
} // namespace tolvern::test
