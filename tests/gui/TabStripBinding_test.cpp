// The tab strip: its tabs, the selected one, and the user's pick as the model's.
#include "ViewFixture.h"

#include <QTabBar>

namespace tolvern::test {
namespace {

// Qt counts tabs from 0 and the model from 1, so a click signalled on index 1 selects tab 2, and
// the click runs one Click event.
TEST_F(ViewTest, TheUsersTabIsTheModelsTab) {
    auto* tabs = widget("tsPages")->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QString("Second"));
    emit tabs->tabBarClicked(1);
    EXPECT_EQ(form().tabStrip("tsPages").selectedTab(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(log, Log{"tsPages.Click"});

    // A selection made by code reaches the strip at the flush: the model's tab 1 is index 0.
    tp.p().userAction([&] { form().tabStrip("tsPages").selectTab(1); });
    view->flush();
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(ViewTest, TabsSetByCodeReachTheShownStrip) {
    auto* tabs = widget("tsPages")->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Three tabs replace the two there were, and the first is current afterwards.
    tp.p().userAction([&] { form().tabStrip("tsPages").setTabs({"Gas", "Oil", "Electric"}); });
    view->flush();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), QString("Electric"));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

} // namespace
} // namespace tolvern::test
