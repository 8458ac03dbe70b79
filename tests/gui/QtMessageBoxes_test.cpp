// Message boxes as dialogs: text, title, icon, buttons in order, the default button, and the answer.
#include "ViewFixture.h"

#include "gui/QtMessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

} // namespace
} // namespace tolvern::test
