// Labels and images: text and look from the model; clicks and mouse moves reach the model.
#include "ViewFixture.h"

#include <QLabel>
#include <QMouseEvent>

namespace tolvern::test {
namespace {

void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST_F(ViewTest, ALabelShowsItsCaptionAlignmentAndBackground) {
    tp.p().userAction([&] {
        Label& info = form().label("lblInfo");
        info.alignment = Alignment::Right;
        info.transparent = true;
        info.setCaption("Version 14A");
    });
    view->flush();
    auto* info = widget<QLabel>("lblInfo");
    EXPECT_EQ(info->text(), QString("Version 14A"));
    EXPECT_TRUE(info->alignment().testFlag(Qt::AlignRight));
    EXPECT_FALSE(info->autoFillBackground()) << "a transparent label shows its container";
}

TEST_F(ViewTest, AClickAndAMouseMoveOnALabelReachTheModel) {
    QWidget* info = widget("lblInfo");
    Mouse(info, QEvent::MouseMove, QPoint(4, 6));
    Mouse(info, QEvent::MouseButtonPress, QPoint(4, 6));
    Mouse(info, QEvent::MouseButtonRelease, QPoint(4, 6));
    EXPECT_EQ(log, (Log{"lblInfo.MouseMove 60 90", "lblInfo.Click"}));
}

TEST_F(ViewTest, AReleaseOutsideTheLabelIsNoClick) {
    QWidget* info = widget("lblInfo");
    Mouse(info, QEvent::MouseButtonPress, QPoint(4, 6));
    Mouse(info, QEvent::MouseButtonRelease, QPoint(400, 6));
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewTest, PicturesComeFromTheDataFolder) {
    auto* image = widget<QLabel>("imgLogo");
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_TRUE(image->hasScaledContents()) << "stretched";
}

} // namespace
} // namespace tolvern::test
