// The keys of the selection-file dialog in its window: Enter in the name box moves on to OK, which the next
// Enter presses, and Escape with Shift held is no Escape for the Cancel button, so the dialog stays as it was.
#include "ScreenFixture.h"

#include "support/TestProgram.h"

#include <QTest>

#include <filesystem>

namespace tolvern::test {
namespace {

class DialogKeys : public ScreenKeys {
protected:
    DialogKeys() {
        WriteBytes(t.p().folder() / "Tolvern.txt", jobs.path().string() + "\r\n");
        click("frmMain", "cmdDF");
    }
    Form& dialog() { return t.p().form("DialogSave"); }
    // SAVE on the first screen, and `name` typed into the name box by the keys.
    void saveAs(const char* name) {
        t.item("frmConfiguration", "lblMenuSave");
        view->flush();
        view->window(dialog())->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClicks(view->widget(dialog().control("txtFileName")), name);
        view->flush();
    }

    TempFolder jobs;
};

TEST_F(DialogKeys, EnterInTheNameBoxMovesToOKWhichTheNextEnterPresses) {
    saveAs("job");
    QTest::keyClick(view->widget(dialog().control("txtFileName")), Qt::Key_Return);
    view->flush();
    EXPECT_FALSE(std::filesystem::exists(jobs.path() / "job.TLV"));
    EXPECT_TRUE(dialog().button("OKButton").hasFocus());
    QTest::keyClick(view->widget(dialog().control("OKButton")), Qt::Key_Return);
    view->flush();
    EXPECT_TRUE(std::filesystem::exists(jobs.path() / "job.TLV"));
    EXPECT_FALSE(dialog().visible());
    EXPECT_TRUE(t.takeMessages().empty());
}

// Wherever the keyboard is in the dialog, Shift+Escape leaves it open with the name typed, as Escape alone
// would not.
TEST_F(DialogKeys, ShiftEscapeLeavesTheDialogOpen) {
    for (const char* at : {"txtFileName", "File1", "OKButton"}) {
        SCOPED_TRACE(at);
        saveAs("job");
        t.p().userAction([&] { dialog().control(at).setFocus(); });
        view->flush();
        QTest::keyClick(view->widget(dialog().control(at)), Qt::Key_Escape, Qt::ShiftModifier);
        view->flush();
        ASSERT_TRUE(t.p().forms.isLoaded("DialogSave"));
        EXPECT_TRUE(dialog().visible());
        EXPECT_EQ(dialog().textBox("txtFileName").text(), "job");
        t.p().userAction([&] { dialog().button("CancelButton").userClick(); });
        view->flush();
    }
}

} // namespace
} // namespace tolvern::test
