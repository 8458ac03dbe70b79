// A window shown again starts as it started when first shown, and shows where the focus is: the
// selection-file dialog in its name box, which the keys typed at once go into and Escape closes, a screen on
// the control it opens on, never the toolbar button last clicked there.
#include "ScreenFixture.h"

#include "support/TestProgram.h"

#include <QTest>

namespace tolvern::test {
namespace {

class ShownAgain : public ScreenKeys {
protected:
    ShownAgain() { click("frmMain", "cmdDF"); }
    // The user clicks a control of the active window with the mouse.
    void mouse(const std::string& window, const char* name, int index = -1) {
        Form& f = t.p().form(window);
        view->window(f)->activateWindow();
        QCoreApplication::processEvents();
        QTest::mouseClick(view->widget(f.control(name, index)), Qt::LeftButton);
        view->flush();
    }
    // The focus is on the control and shows as the keyboard's.
    void expectMarkedFocus(const std::string& expected) {
        Control* at = focused();
        EXPECT_EQ(Name(at), expected);
        if (at == nullptr) return;
        EXPECT_TRUE(at->hasFocus()) << expected;
        EXPECT_TRUE(view->window(at->form())->testAttribute(Qt::WA_KeyboardFocusChange)) << expected;
    }
};

TEST_F(ShownAgain, TheSelectionFileDialogStartsInItsNameBoxWithItsFocusShown) {
    TempFolder jobs;
    WriteBytes(t.p().folder() / "Tolvern.txt", jobs.path().string() + "\r\n");
    t.item("frmConfiguration", "lblMenuSave");
    view->flush();
    expectMarkedFocus("DialogSave.txtFileName");
    QTest::keyClicks(view->widget(*focused()), "job");
    view->flush();
    ASSERT_EQ(t.p().form("DialogSave").textBox("txtFileName").text(), "job");
    mouse("DialogSave", "OKButton");
    ASSERT_FALSE(t.p().form("DialogSave").visible());
    ASSERT_TRUE(std::filesystem::exists(jobs.path() / "job.TLV"));

    t.item("frmConfiguration", "lblMenuSave");
    view->flush();
    ASSERT_TRUE(t.p().form("DialogSave").visible());
    expectMarkedFocus("DialogSave.txtFileName");
    QTest::keyClicks(view->widget(*focused()), "pier");
    view->flush();
    EXPECT_EQ(t.p().form("DialogSave").textBox("txtFileName").text(), "pier") << "the kept name was selected";
}

// Escape pressed in the dialog, in its name box or on a list, closes it as its Cancel button does.
TEST_F(ShownAgain, EscapeClosesTheSelectionFileDialog) {
    for (const char* at : {"txtFileName", "File1"}) {
        SCOPED_TRACE(at);
        t.item("frmConfiguration", "lblMenuSave");
        view->flush();
        Form& dialog = t.p().form("DialogSave");
        t.p().userAction([&] { dialog.control(at).setFocus(); });
        view->flush();
        QTest::keyClick(view->widget(dialog.control(at)), Qt::Key_Escape);
        view->flush();
        EXPECT_FALSE(t.p().forms.isLoaded("DialogSave"));
    }
}

TEST_F(ShownAgain, AScreenStartsOnItsOwnControlNotOnTheToolbarButtonLastClicked) {
    t.show(3);
    view->flush();
    const std::string start = Name(focused());
    ASSERT_TRUE(start.starts_with("frmAirflow.")) << start;
    EXPECT_FALSE(start.starts_with("frmAirflow.cmdM")) << start;
    mouse("frmAirflow", "cmdM", 2); // Forward to Controls
    ASSERT_EQ(t.p().ScreenNo, 4);
    mouse("frmControls", "cmdM", 1); // and Back
    ASSERT_EQ(t.p().ScreenNo, 3);
    expectMarkedFocus(start);
    ASSERT_NE(focused(), nullptr);
    Press(view->widget(*focused()), Qt::Key_Return);
    view->flush();
    EXPECT_EQ(t.p().ScreenNo, 3) << "one Enter jumps nowhere";
}

} // namespace
} // namespace tolvern::test
