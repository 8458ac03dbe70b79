// Clicks on buttons run the model's user action; the buttons' states are the model's.
#include "ViewFixture.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace tolvern::test {
namespace {

TEST_F(ViewTest, AClickOnAButtonRunsItsHandler) {
    widget<QAbstractButton>("cmdGo")->click();
    EXPECT_EQ(log, Log{"cmdGo.Click"});
}

TEST_F(ViewTest, OptionButtonsShowTheModelsGroup) {
    auto* first = widget<QAbstractButton>("optPick", 0);
    auto* second = widget<QAbstractButton>("optPick", 1);
    first->click();
    second->click();
    EXPECT_EQ(log, (Log{"optPick(0).Click", "optPick(1).Click"}));
    EXPECT_TRUE(form().option("optPick", 1).value());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    // A click on the set button fires Click again and leaves it set, where Qt alone would clear it.
    second->click();
    EXPECT_EQ(log.back(), "optPick(1).Click");
    EXPECT_TRUE(second->isChecked());
}

TEST_F(ViewTest, AGraphicalOptionButtonStaysDownWhileSet) {
    auto* pressed = widget<QAbstractButton>("optPressed");
    EXPECT_TRUE(pressed->isCheckable());
    EXPECT_FALSE(pressed->isChecked());
    tp.p().userAction([&] { form().option("optPressed").setValue(true); });
    view->flush();
    EXPECT_TRUE(pressed->isChecked());
}

TEST_F(ViewTest, ACheckBoxTogglesInTheModel) {
    auto* check = widget<QCheckBox>("chkOne");
    check->click();
    EXPECT_EQ(form().check("chkOne").value(), 1);
    EXPECT_EQ(check->checkState(), Qt::Checked);
    check->click();
    EXPECT_EQ(form().check("chkOne").value(), 0);
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
    EXPECT_EQ(log, (Log{"chkOne.Click", "chkOne.Click"}));
}

TEST_F(ViewTest, ADisabledButtonIgnoresTheUser) {
    tp.p().userAction([&] { control("cmdGo").setEnabled(false); });
    view->flush();
    widget<QAbstractButton>("cmdGo")->click();
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace tolvern::test
