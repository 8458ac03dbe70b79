// Labels and images: text and look from the model; clicks and mouse moves reach the model.
#include "ViewFixture.h"

#include <QLabel>
#include <QMouseEvent>

namespace tolvern::test {
namespace {

// Drives label widgets with hand-made mouse events and reads the result from the model's log, or
// changes the model and reads the widget. Events go out through sendEvent, which returns only
// after the widget has handled them, so a test can check the log straight after. Positions are
// pixels within the widget.
void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The last button argument is the state after the event, so a release reports no button held
    // although the left one caused it.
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
    // The widget is read only after the flush has carried the model's changes to it.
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
    // The model counts in twips, 15 to a pixel: 4 and 6 pixels arrive as 60 and 90. The press
    // alone logs nothing.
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

// Every note of the indirect-fired Airflow screen shows to its last word: none needs more lines than its
// label holds.
TEST(ScreenNotes, EveryWrappedNoteShowsToItsEnd) {
    TestProgram t;
    t.show(0);
    t.click("frmMain", "cmdIF");
    t.show(32);
    View view(t.p());
    const Form& airflow = t.p().form("frmIDAirflow");
    int notes = 0;
    for (const auto& c : airflow.controls()) {
        auto* label = dynamic_cast<QLabel*>(view.widget(*c));
        // The null test must stand before the calls through label, as the cast yields null for a
        // widget that is no QLabel.
        if (c->kind() != ControlKind::Label || label == nullptr || !label->wordWrap() || label->text().isEmpty())
            continue;
        // Width is fixed at the label's own and height left practically unbounded, so the result
        // is the full wrapped height, even where it exceeds the label.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << c->name() << ": " << label->text().toStdString();
        ++notes;
    }
    // Without this the test would pass when the loop skipped every control.
    EXPECT_GE(notes, 4);
}

} // namespace
} // namespace tolvern::test
