// Twips, colours and the fonts the view shows the screens' Arial, Tahoma and MS Sans Serif in.
#include "ViewFixture.h"

#include "gui/Look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <cmath>

namespace tolvern::test {
namespace {

TEST(Look, TwipsAndColoursAsTheToolkitHadThem) {
    EXPECT_EQ(Pixels(1350), 90);
    EXPECT_EQ(Pixels(555), 37);
    EXPECT_EQ(Twips(37), 555);
    EXPECT_EQ(ToQColor(RGB(32, 83, 148)), QColor(32, 83, 148));
}

TEST(Look, TheOriginalsFontsShowInAFaceOfArialsWidths) {
    if (!QFontDatabase::families().contains("Liberation Sans")) GTEST_SKIP() << "Liberation Sans is not installed";
    for (const char* name : {"Arial", "Tahoma", "MS Sans Serif"}) {
        const QFont font = ToQFont({name, 9.75, true});
        EXPECT_EQ(QFontInfo(font).family(), QString("Liberation Sans")) << name;
        EXPECT_TRUE(font.bold()) << name;
    }
}

// A label laid out for two lines of the original's font must hold two lines of ours.
TEST(Look, FontsKeepTheOriginalsSizeAndLineSpacing) {
    const struct {
        double points;
        int pixels;
    } sizes[] = {{8.25, 11}, {9, 12}, {9.75, 13}, {11.25, 15}, {12, 16}, {14.25, 19}, {20.25, 27}};
    for (const auto& size : sizes)
        for (const char* name : {"Arial", "Tahoma", "MS Sans Serif"})
            for (const bool bold : {false, true}) {
                const QFont font = ToQFont({name, size.points, bold});
                EXPECT_EQ(font.pixelSize(), size.pixels) << name << " " << size.points;
                EXPECT_LE(QFontMetrics(font).lineSpacing(), std::ceil(1.21 * size.pixels))
                    << name << " " << size.points << (bold ? " bold" : "");
            }
}

} // namespace
} // namespace tolvern::test
