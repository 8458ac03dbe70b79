// The user's keyboard and window switching on the real widgets: Tab with one stop per option group and
// the arrow keys inside it, Enter on a focused button, a click into an inactive window, and a window
// without a close box.
#include "ViewFixture.h"

#include "gui/Look.h"
#include "gui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tolvern::test {
namespace {

class KeyboardTest : public ViewTest {
protected:
    KeyboardTest() {
        window()->activateWindow();
        QCoreApplication::processEvents();
    }
    // The model's focus moved to a control, as a handler moves it.
    void focus(const char* name, int index = -1) {
        tp.p().userAction([&] { control(name, index).setFocus(); });
        view->flush();
    }
    Control* focused() { return form().activeControl(); }
    // A key pressed where Qt has the focus.
    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        press(w, k, {}, modifiers);
    }
};

TEST_F(KeyboardTest, TabStopsOnceInAnOptionGroupAtItsSetButton) {
    tp.p().userAction([&] { form().option("optPick", 1).setValue(true); });
    focus("cmdGo");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("optPick", 1)) << "the set button of the group";
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("optPressed")) << "a group of its own on the form";
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("chkOne"));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), &control("optPick", 1));
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), &control("cmdGo"));
}

TEST_F(KeyboardTest, TabEntersAGroupWithNoSetButtonAtItsFirst) {
    focus("cmdGo");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("optPick", 0));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("optPressed"));
}

TEST_F(KeyboardTest, TheArrowKeysMoveInsideTheGroupAndSetTheButton) {
    focus("optPick", 0);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), &control("optPick", 1));
    EXPECT_TRUE(form().option("optPick", 1).value());
    EXPECT_EQ(QApplication::focusWidget(), widget("optPick", 1));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), &control("optPick", 0)) << "round from the last to the first";
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), &control("optPick", 1));
    EXPECT_EQ(log, (Log{"optPick(1).Click", "optPick(0).Click", "optPick(1).Click"}));
}

TEST_F(KeyboardTest, TabLeavesAGridForTheNextControl) {
    focus("grdData");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), &control("drvList")) << "past the tab strip, which takes no focus";
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButton) {
    focus("cmdGo");
    key(Qt::Key_Return);
    EXPECT_EQ(log, Log{"cmdGo.Click"});
    key(Qt::Key_Enter);
    EXPECT_EQ(log, (Log{"cmdGo.Click", "cmdGo.Click"}));
}

// A toolbar button's picture covers its face: the focus shows as a dotted rectangle drawn over it.
TEST_F(KeyboardTest, TheFocusShowsOnAPictureButton) {
    tp.p().userAction([&] {
        auto& go = dynamic_cast<CommandButton&>(control("cmdGo"));
        go.graphical = true;
        go.setCaption("");
        go.setPicture("pictures/tool-menu.png");
    });
    view->flush();
    QWidget* go = widget("cmdGo");
    focus("txtName");
    const QImage unfocused = go->grab().toImage();
    focus("cmdGo");
    ASSERT_TRUE(go->hasFocus());
    const QImage focused = go->grab().toImage();
    int dots = 0;
    for (int y = 4; y < go->height() - 4; ++y)
        dots += focused.pixelColor(3, y) != unfocused.pixelColor(3, y) ? 1 : 0;
    EXPECT_GE(dots, go->height() / 6) << "a dotted line down the left edge";
}

// After a message box the window is inactive; the user's click into a text box lands before the
// activation, which must not hand the focus back to the box that had it.
TEST_F(KeyboardTest, TheClickIntoAnInactiveWindowKeepsTheFocusAndTheTyping) {
    focus("txtNotes");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
                box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().show({"The value is too large.", MsgIcon::Exclamation, MsgButtons::OK, "Tolvern Message", 1});
    QCoreApplication::processEvents();
    if (window()->isActiveWindow()) { // the desktop gave the activation back at once: leave it first
        tp.p().forms.registerForm("frmOther", [] {
            auto f = std::make_unique<Form>("frmOther");
            f->move(10500, 1500, 3000, 2000);
            return f;
        });
        tp.p().userAction([&] { tp.p().form("frmOther").show(); });
        view->flush();
        view->window(tp.p().form("frmOther"))->activateWindow();
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(window()->isActiveWindow());

    auto* name = widget<QLineEdit>("txtName");
    QTest::mouseClick(name, Qt::LeftButton);
    window()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window()->isActiveWindow());
    EXPECT_EQ(focused(), &control("txtName"));
    EXPECT_EQ(QApplication::focusWidget(), name);
    press(name, Qt::Key_A, "a");
    press(name, Qt::Key_B, "b");
    EXPECT_EQ(form().textBox("txtName").text(), "AB");
    EXPECT_EQ(form().textBox("txtNotes").text(), "");
}

// Neither the desktop's close box nor Alt+F4 closes a window that has no close box: the program would go
// on without a window to end it from.
TEST_F(KeyboardTest, AWindowWithoutACloseBoxStays) {
    Form& plain = showPlainForm();
    FormWindow* w = view->window(plain);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(tp.p().forms.isLoaded("frmPlain"));
    EXPECT_TRUE(plain.visible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KeyboardTest, ADisabledTextBoxLooksDisabled) {
    QWidget* name = widget("txtName");
    const QColor enabled = name->grab().toImage().pixelColor(name->width() / 2, name->height() / 2);
    tp.p().userAction([&] { control("txtName").setEnabled(false); });
    view->flush();
    const QColor disabled = name->grab().toImage().pixelColor(name->width() / 2, name->height() / 2);
    EXPECT_EQ(enabled, QColor(Qt::white));
    EXPECT_EQ(disabled, ButtonFace);
    EXPECT_EQ(name->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
}

// A button the program gives the focus (as a dialog's default button gets it) shows its focus frame at
// once, not only after the user's first Tab.
TEST_F(KeyboardTest, TheFocusTheProgramGivesAButtonShows) {
    QWidget* go = widget("cmdGo");
    focus("txtName");
    const QImage unfocused = go->grab().toImage();
    focus("cmdGo");
    ASSERT_TRUE(go->hasFocus());
    EXPECT_NE(go->grab().toImage(), unfocused);
}

// A disabled combo box shows the button face in its field, as a disabled text box does: flat in an
// editable one, under the style's light sheen in a drop-down list.
TEST_F(KeyboardTest, ADisabledComboBoxLooksDisabled) {
    for (const char* name : {"cboKind", "cboPick"}) {
        QWidget* box = widget(name);
        const QPoint field(box->width() / 3, box->height() / 2);
        const QColor enabled = box->grab().toImage().pixelColor(field);
        tp.p().userAction([&] { control(name).setEnabled(false); });
        view->flush();
        const QColor disabled = box->grab().toImage().pixelColor(field);
        EXPECT_GE(enabled.lightness(), 250) << name;
        EXPECT_LE(disabled.lightness(), ButtonFace.lightness() + 20) << name;
        if (std::string(name) == "cboKind") {
            EXPECT_EQ(disabled, ButtonFace);
        }
    }
}

} // namespace
} // namespace tolvern::test
