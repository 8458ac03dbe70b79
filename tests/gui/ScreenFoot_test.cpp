// The screens as the user sees them: each is the screens' grey down to the window's foot and out to its
// edges, where a screen frame that ends short of them leaves the window's own colour showing.
#include "ScreenFixture.h"

#include <QImage>

#include <string>
#include <vector>

namespace tolvern::test {
namespace {

// The colour a window has until its screen gives it one.
const QColor WindowColour(212, 208, 200);

class ScreenFoot : public ScreenKeys {};

TEST_F(ScreenFoot, EveryScreenOfEveryLineIsGreyToTheWindowsFootAndEdges) {
    std::vector<int> screens{0};
    for (const UnitLine& line : t.p().lines())
        for (const auto& screen : line.screens)
            // Choice of Units shows only for a job its check passes, the main menu's window showing.
            if (screen.window != "frmMain") screens.push_back(screen.number);
    ASSERT_GT(screens.size(), 20u);
    for (const int number : screens) {
        t.show(number);
        view->flush();
        const Form& shown = *t.p().forms.active();
        SCOPED_TRACE(shown.name() + ", screen " + std::to_string(number));
        const QImage picture = view->window(shown)->grab().toImage();
        // Where a screen frame leaves the window uncovered, the window itself shows: in the 32 rows at its foot
        // under a frame 6001 twips high (the last rows lie below every control), in the first column beside
        // a frame 15 twips from the left, in the row under the toolbar's 56 above one 15 twips lower.
        std::vector<QPoint> edge;
        for (int y = picture.height() - 8; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                edge.emplace_back(x, y);
        for (int y = 56; y < picture.height(); ++y)
            edge.insert(edge.end(), {QPoint(0, y), QPoint(picture.width() - 1, y)});
        for (int x = 0; x < picture.width(); ++x)
            edge.emplace_back(x, 56);
        std::string windowColoured; // where the window's own colour shows first, as x, y
        for (const QPoint& at : edge)
            if (picture.pixelColor(at) == WindowColour) {
                windowColoured = std::to_string(at.x()) + ", " + std::to_string(at.y());
                break;
            }
        EXPECT_EQ(windowColoured, "") << "in a picture of " << picture.width() << " x " << picture.height();
    }
}

} // namespace
} // namespace tolvern::test
