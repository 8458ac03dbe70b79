// Clicks on buttons run the model's user action; the buttons' states are the model's.
#include "ViewFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>

#include <set>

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

TEST_F(ViewTest, AGraphicalOptionButtonShowsItsDownPictureWhileSet) {
    auto* pressed = widget<QAbstractButton>("optPressed");
    tp.p().userAction([&] {
        OptionButton& o = form().option("optPressed");
        o.setPicture("pictures/tool-back-off.png");
        o.setDownPicture("pictures/tool-back.png");
    });
    view->flush();
    auto shown = [&] { return pressed->icon().pixmap(pressed->iconSize()).toImage(); };
    const QImage up = view->picture("pictures/tool-back-off.png").toImage();
    const QImage down = view->picture("pictures/tool-back.png").toImage();
    ASSERT_NE(up, down);
    EXPECT_EQ(shown(), up);
    pressed->click();
    EXPECT_TRUE(form().option("optPressed").value());
    EXPECT_EQ(shown(), down);
    tp.p().userAction([&] { form().option("optPressed").setValue(false); });
    view->flush();
    EXPECT_EQ(shown(), up);
}

// Screens turn their option buttons and check boxes grey; Qt's buttons would fill with the button colour.
TEST_F(ViewTest, OptionButtonsAndCheckBoxesFillWithTheirBackColour) {
    const Color grey = RGB(192, 192, 192);
    tp.p().userAction([&] {
        control("optPick", 0).setBackColor(grey);
        control("chkOne").setBackColor(grey);
    });
    view->flush();
    for (QWidget* w : {widget("optPick", 0), widget("chkOne")}) {
        const QImage shot = w->grab().toImage();
        // Right of the short caption, half way down.
        EXPECT_EQ(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)), QColor(192, 192, 192))
            << w->metaObject()->className();
    }
}

// The caption of a disabled option button is the toolkit's grey, whatever its fore colour.
TEST_F(ViewTest, ADisabledOptionButtonGreysItsCaption) {
    tp.p().userAction([&] {
        for (int i : {0, 1}) {
            control("optPick", i).setForeColor(RGB(32, 83, 148));
            control("optPick", i).setFont({"Arial", 14, true}); // stems wide enough to show the plain colour
        }
        control("optPick", 1).setEnabled(false);
    });
    view->flush();
    auto captionColours = [](QWidget* w) {
        std::set<QRgb> colours;
        const QImage shot = w->grab().toImage();
        for (int x = shot.width() / 4; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                colours.insert(shot.pixel(x, y));
        return colours;
    };
    EXPECT_EQ(captionColours(widget("optPick", 0)).count(QColor(32, 83, 148).rgb()), 1U);
    const std::set<QRgb> disabled = captionColours(widget("optPick", 1));
    EXPECT_EQ(disabled.count(QColor(32, 83, 148).rgb()), 0U);
    EXPECT_EQ(disabled.count(QColor(128, 128, 128).rgb()), 1U);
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
