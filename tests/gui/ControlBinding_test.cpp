// What every binding shares: the focus moves in the model as the user moves it, and the model's focus
// moves the widgets'.
#include "ViewFixture.h"

#include <QAbstractButton>

namespace tolvern::test {
namespace {

// Each test moves the focus on one side, widget or model, and checks that the other side and the
// event log agree. Qt gives a widget the focus only in an active window, so the constructor
// activates the window and runs pending events first.
class FocusTest : public ViewTest {
protected:
    FocusTest() {
        QApplication::setActiveWindow(window());
        QApplication::processEvents();
    }
};

TEST_F(FocusTest, TheUsersFocusIsTheModelsFocus) {
    widget("txtName")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form().activeControl(), &control("txtName"));
    widget("chkOne")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form().activeControl(), &control("chkOne"));
    // Exact equality also rules out a repeated event from the model answering the widget.
    EXPECT_EQ(log, (Log{"txtName.GotFocus", "txtName.LostFocus"}));
}

TEST_F(FocusTest, TheModelsFocusMovesTheWidgets) {
    tp.p().userAction([&] { control("txtName").setFocus(); });
    view->flush();
    EXPECT_TRUE(widget("txtName")->hasFocus());
    EXPECT_EQ(log, Log{"txtName.GotFocus"}) << "no second GotFocus from the view catching up";
}

TEST_F(FocusTest, AHandlerThatKeepsTheFocusKeepsIt) {
    tp.p().userAction([&] {
        control("txtName").setFocus();
        // Runs as the focus leaves, and takes it back during the move to chkOne.
        control("txtName").LostFocus += [this] { control("txtName").setFocus(); };
    });
    view->flush();
    widget("chkOne")->setFocus(Qt::TabFocusReason);
    // Qt was asked to focus chkOne, so the widgets too must return to the model's choice.
    view->flush();
    EXPECT_EQ(form().activeControl(), &control("txtName"));
    EXPECT_TRUE(widget("txtName")->hasFocus());
}

} // namespace
} // namespace tolvern::test
