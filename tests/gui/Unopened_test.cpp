// What the desktop could not open reaches the user as a message while the screens go on: the view asks
// the desktop as the user works and shows each message once, when no dialog holds the screen.
#include "ViewFixture.h"

#include "platform/Desktop.h"
#include "platform/MessageBoxes.h"
#include "program/Program.h"

#include <QDialog>
#include <QTest>

#include <utility>

namespace tolvern::test {
namespace {

// A desktop that gives up on what the test hands it.
class GivingUpDesktop : public Desktop {
public:
    void open(const std::string&) override {}
    std::vector<std::string> unopened() override { return std::exchange(givenUp, {}); }
    std::vector<std::string> givenUp;
};

struct UnopenedTest : ::testing::Test {
    TempFolder folder;
    ScriptedMessageBoxes messages;
    GivingUpDesktop desktop;
    Program p{folder.path(), messages, desktop};
    View view{p};
    // Lets the event loop run until `count` messages have been shown, or `tries` rounds (of 10 ms, the
    // view asking every 250 ms) have gone by.
    void runUntilShown(std::size_t count, int tries = 300) {
        for (int i = 0; i < tries && messages.shown.size() < count; ++i)
            QTest::qWait(10);
    }
};

const std::string Unopened = "The file /jobs/TolvernOutput.pdf was written, but nothing on this desktop opens it (the "
                             "desktop's opener xdg-open ended with exit code 3).";

TEST_F(UnopenedTest, EachFileTheDesktopGaveUpOnIsOneMessage) {
    desktop.givenUp = {Unopened};
    runUntilShown(1);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].message.text, Unopened);
    runUntilShown(2, 60);
    EXPECT_EQ(messages.shown.size(), 1U) << "told once";
}

TEST_F(UnopenedTest, WaitsWhileADialogHoldsTheScreen) {
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    desktop.givenUp = {Unopened};
    runUntilShown(1, 60);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(desktop.givenUp.size(), 1U) << "left with the desktop until it can be shown";
    dialog.hide();
    runUntilShown(1);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].message.text, Unopened);
}

} // namespace
} // namespace tolvern::test
