// What an open menu keeps the user out of: a frame in front that lies across the whole of a box from one
// side hides that part, and the menu counts only where it lies over what still shows of the box.
#include "platform/Reach.h"

#include "platform/Form.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tolvern {
namespace {

struct Rect {
    int left, top, width, height;
};

struct Cut {
    const char* name; // where the frame cuts the box, and how far the menu lies over it
    Rect cutter;      // a frame in front of the box, not a menu
    Rect menu;        // an open menu in front of both
    bool reached;
};

// The box spans 1000..2000 across and 1000..1400 down; the cutters leave 1000..1600, 1100..1400,
// 1000..1300 and 1400..2000 of it. The menu's 2-dot edge (30 twips) lying over what shows hides nothing.
const Cut Cuts[] = {
    {"RightCutMenuOverItAndTheEdge", {1600, 900, 900, 600}, {1570, 800, 1000, 800}, true},
    {"RightCutMenuOverADotMore", {1600, 900, 900, 600}, {1569, 800, 1000, 800}, false},
    {"TopCutMenuOverItAndTheEdge", {900, 900, 1200, 200}, {800, 0, 1400, 1130}, true},
    {"TopCutMenuOverADotMore", {900, 900, 1200, 200}, {800, 0, 1400, 1131}, false},
    {"BottomCutMenuOverItAndTheEdge", {900, 1300, 1200, 200}, {800, 1270, 1400, 800}, true},
    {"BottomCutMenuOverADotMore", {900, 1300, 1200, 200}, {800, 1269, 1400, 800}, false},
    {"LeftCutMenuOverItAndTheEdge", {900, 900, 500, 600}, {0, 800, 1430, 800}, true},
    {"LeftCutMenuOverADotMore", {900, 900, 500, 600}, {0, 800, 1431, 800}, false},
    // A frame that leaves some of the box's height above it, or of its width beside it, cuts nothing off.
    {"RightFrameNotAcrossTheWholeHeight", {1600, 1100, 900, 400}, {1570, 800, 1000, 800}, false},
    {"BottomFrameNotAcrossTheWholeWidth", {1100, 1300, 1000, 200}, {800, 1270, 1400, 800}, false},
};

void PrintTo(const Cut& c, std::ostream* os) {
    *os << c.name;
}

class ReachCut : public ::testing::TestWithParam<Cut> {};

TEST_P(ReachCut, AMenuOverTheCutPartOfABoxLeavesItReached) {
    const Cut& c = GetParam();
    Form form("frmProbe");
    form.move(0, 0, 9000, 6000);
    form.show();
    auto& box = form.add<TextBox>("txtBox");
    box.move(1000, 1000, 1000, 400);
    form.add<Frame>("fraCutter").move(c.cutter.left, c.cutter.top, c.cutter.width, c.cutter.height);
    auto& menu = form.add<Frame>("fraMenu");
    menu.move(c.menu.left, c.menu.top, c.menu.width, c.menu.height);
    form.add<Label>("lblItem", -1, &menu).menuItem = true;
    const std::optional<std::string> why = Unreachable(box);
    if (c.reached)
        EXPECT_EQ(why, std::nullopt) << c.name;
    else
        EXPECT_EQ(why, "is partly covered by fraMenu, which lies in front of it") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sides, ReachCut, ::testing::ValuesIn(Cuts),
                         [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
