// The screen layout: the toolbar's geometry and colour, the markers, the menu panel and the main frames,
// the same on every load.
#include "shell/modLayout.h"

#include "support/TestProgram.h"

#include "lines/df/modDFLayout.h"
#include "platform/Form.h"
#include "program/UnitLine.h"
#include "shell/ScreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Light = RGB(224, 224, 224);

struct Geometry {
    int left, top, width, height;
    bool operator==(const Geometry&) const = default;
};
Geometry Of(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}
Geometry Of(const Form& f) {
    return {f.left(), f.top(), f.width(), f.height()};
}

struct MainFrame {
    const char* name;
    int height;
};

struct Layout {
    Color color;
    int bottomMarkerTop;
    std::vector<MainFrame> frames;
};

// `height`: the window's own, which the main window outgrows when the foot of its menu needs more.
void ExpectLayout(const Form& f, const Layout& l, const std::string& what, int height = 6000) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Of(f), (Geometry{0, 0, 8295, height}));
    EXPECT_EQ(Of(f.control("fraButtons")), (Geometry{0, 0, 8296, 847}));
    EXPECT_EQ(f.control("fraButtons").backColor(), l.color);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(Of(f.control("cmdM", i)), (Geometry{630 * i, 0, 639, 847})) << "cmdM " << i;
        EXPECT_EQ(f.control("cmdM", i).backColor(), l.color) << "cmdM " << i;
    }
    for (int j = 0; j <= 13; ++j) {
        EXPECT_EQ(Of(f.control("fraV", j)), (Geometry{630 * j - 75, -1, 150, 849})) << "fraV " << j;
        EXPECT_EQ(f.control("fraV", j).backColor(), l.color) << "fraV " << j;
    }
    EXPECT_EQ(Of(f.control("fraT", 0)), (Geometry{-1, -1, 8300, 170}));
    EXPECT_EQ(Of(f.control("fraT", 1)), (Geometry{-1, 650, 8300, 190}));
    EXPECT_EQ(f.control("fraT", 1).backColor(), l.color);
    EXPECT_EQ(f.control("shpWhere", 0).left(), 120);
    EXPECT_EQ(f.control("shpWhere", 0).top(), 105);
    EXPECT_EQ(f.control("shpWhere", 1).left(), 120);
    EXPECT_EQ(f.control("shpWhere", 1).top(), l.bottomMarkerTop);
    for (const MainFrame& m : l.frames)
        EXPECT_EQ(Of(f.control(m.name)), (Geometry{0, 840, 8296, m.height})) << m.name;
    EXPECT_EQ(f.control("fraMenu").left(), 0);
    EXPECT_EQ(f.control("fraMenu").top(), 75);
    EXPECT_EQ(f.control("fraMisc").left(), 15);
    EXPECT_EQ(f.control("fraMisc").top(), 0);

    // The buttons lie behind every separator and band, which leave an opening in each button.
    const auto inBar = f.children(&f.control("fraButtons"));
    const auto at = [&](const Control& c) { return std::find(inBar.begin(), inBar.end(), &c) - inBar.begin(); };
    for (int i = 0; i <= 12; ++i)
        for (const Control* over : {&f.control("fraV", i), &f.control("fraV", i + 1), &f.control("fraT", 0)})
            EXPECT_LT(at(f.control("cmdM", i)), at(*over)) << "cmdM " << i << " behind " << over->name();
}

struct ScreenLayout : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();

    // A screen with the frame (its bottom marker as high as the screen defines it) and its main frames.
    Form& screen(int bottomMarkerHeight, const std::vector<MainFrame>& frames) {
        forms_.push_back(std::make_unique<Form>("frmTest"));
        Form& f = *forms_.back();
        ScreenFrameOptions options;
        options.bottomMarkerHeight = bottomMarkerHeight;
        AddScreenFrame(p, f, options);
        for (const MainFrame& m : frames)
            f.add<Frame>(m.name).move(100, 100, 100, 100);
        return f;
    }
    std::vector<std::unique_ptr<Form>> forms_;
};

TEST_F(ScreenLayout, EachProcedureGivesItsScreenTheTablesValues) {
    struct Case {
        const char* procedure;
        std::function<void(Form&)> apply;
        int bottomMarkerHeight;
        Layout layout;
    };
    const Case cases[] = {
        {"SetFramesAirflow", df::SetFramesAirflow, 195, {Grey, -135, {{"fraMainAir", 7500}}}},
        {"SetFramesControls", df::SetFramesControls, 105, {Light, -135, {}}},
        {"SetFramesHousing", df::SetFramesHousing, 195, {Grey, -135, {{"fraMainHousing", 6301}}}},
    };
    for (const Case& c : cases) {
        Form& f = screen(c.bottomMarkerHeight, c.layout.frames);
        c.apply(f);
        ExpectLayout(f, c.layout, c.procedure);
    }
}

// The bottom marker's lower edge lies 60 twips below the top of the bottom band on every screen; the
// controls screen gets there by laying out its toolbar a second time, as the screens without a layout
// procedure do.
TEST_F(ScreenLayout, TheBottomMarkerEndsSixtyTwipsIntoTheBottomBand) {
    Form& airflow = screen(195, {{"fraMainAir", 7500}});
    df::SetFramesAirflow(airflow);
    Form& controls = screen(105, {});
    df::SetFramesControls(controls);
    LayOutToolbar(controls, StandardToolbar);
    ExpectLayout(controls, {Grey, -45, {}}, "controls after its own pass");
    for (const Form* f : {&airflow, &controls, &p.form("frmMain")}) {
        const Control& marker = f->control("shpWhere", 1);
        EXPECT_EQ(marker.top() + marker.height(), 60);
    }
}

TEST_F(ScreenLayout, MainWindowHasTheMenuInFrontOfTheChoiceOfUnits) {
    Form& main = p.form("frmMain");
    const Layout layout{Grey, -45, {{"fraMainBegin", 7000}, {"fraMainSelect", 7500}}};
    const int height = std::max(6000, MainMenuWindowHeight(MenuSeparatorTop(p)));
    ExpectLayout(main, layout, "frmMain", height);
    const auto top = main.children(nullptr);
    const auto at = [&](const char* name) {
        return std::find(top.begin(), top.end(), &main.control(name)) - top.begin();
    };
    EXPECT_GT(at("fraMainBegin"), at("fraMainSelect"));

    // A new selection loads the window again: the same geometry, whatever was moved meanwhile.
    main.control("cmdM", 4).move(1, 2, 3, 4);
    main.control("fraMainSelect").zOrder(0);
    p.ClearingForms = true;
    p.forms.unload("frmMain");
    p.ClearingForms = false;
    Form& again = p.form("frmMain");
    ExpectLayout(again, layout, "frmMain loaded again", height);
}

} // namespace
} // namespace tolvern
