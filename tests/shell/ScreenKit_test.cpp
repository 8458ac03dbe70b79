// The screen kit: where the builder puts what a table names (containers, label arrays, stacked rows) and
// what a row's flags change, on a bare window.
#include "shell/ScreenKit.h"

#include "shell/Palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvern {
namespace {

using namespace kit;
using K = Kind;

std::vector<int> Place(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// A frame array's rows go into the element made last; nameless labels join the screen's array in
// table order, and without one a heading and the rule under it share their index.
TEST(ScreenKit, RowsFindTheirContainerAndArray) {
    const Element table[] = {
        {K::Frame, "fraPage", nullptr, 0, 0, 4000, 3000},
        {K::Frame, "fraOpt", "fraPage", 0, 0, 2000, 1000, "", 0, 0, {}, {}, 0},
        {K::Option, "optA", "fraOpt", 0, 0, 900, 210, "A", Set},
        {K::Frame, "fraOpt", "fraPage", 2000, 0, 2000, 1000, "", 0, 0, {}, {}, 1},
        {K::Option, "optB", "fraOpt", 0, 0, 900, 210, "B", Set},
        {K::Heading, nullptr, "fraPage", 0, 1200, 3000, 240, "Heading"},
        {K::Rule, nullptr, "fraPage", 0, 1440, 3000, 0},
        {K::Caution, nullptr, "fraPage", 0, 1500, 3000, 195, "Caution"},
    };
    Form f{"frmKit"};
    Build(f, table);
    EXPECT_EQ(f.option("optA").container(), &f.control("fraOpt", 0));
    EXPECT_EQ(f.option("optB").container(), &f.control("fraOpt", 1));
    // Each frame is its own group: both stay set.
    EXPECT_TRUE(f.option("optA").value());
    EXPECT_TRUE(f.option("optB").value());
    EXPECT_EQ(f.label("lblHeading", 0).caption(), "Heading");
    EXPECT_EQ(Place(f.control("linHeading", 0)), (std::vector<int>{0, 1440, 3000, 0}));
    EXPECT_EQ(f.label("lblCaution", 0).caption(), "Caution");

    Form shipping{"frmShippingLike"};
    Build(shipping, table, "lblShipping");
    EXPECT_EQ(shipping.label("lblShipping", 0).caption(), "Heading");
    EXPECT_EQ(shipping.label("lblShipping", 1).caption(), "Caution");
}

// Options stack under the heading; a caution stands under its option's text, and the next option keeps
// a little distance from it. The rows keep within the part of the group the window shows.
TEST(ScreenKit, StackedGroupsPlaceTheirRows) {
    const Element panel{K::Frame, "fraMain", nullptr, 0, 840, 8000, 6000};
    const OptionGroup groups[] = {
        {"fraGroup",
         3,
         100,
         50,
         4000,
         2000,
         "Group:",
         {{K::Option, "Two lines", "optTwo", 2},
          {K::Caution, "Under it", "lblUnder", 2},
          {K::Option, "Declined", "optNo", 1, Set}},
         3000},
    };
    Form f{"frmKit"};
    Build(f, panel, groups);
    const Control& frame = f.control("fraGroup", 3);
    EXPECT_EQ(frame.container(), &f.control("fraMain"));
    EXPECT_EQ(Place(frame), (std::vector<int>{100, 50, 4000, 2000}));
    EXPECT_EQ(Place(f.label("lblHeading", 0)), (std::vector<int>{30, 0, 2940, 240}));
    EXPECT_EQ(Place(f.option("optTwo")), (std::vector<int>{60, 255, 2910, 405}));
    EXPECT_EQ(Place(f.label("lblUnder")), (std::vector<int>{315, 660, 2655, 390}));
    EXPECT_EQ(Place(f.option("optNo")), (std::vector<int>{60, 1065, 2910, 210}));
    EXPECT_TRUE(f.option("optNo").value());
    EXPECT_FALSE(f.option("optTwo").value());
}

// Each kind has the palette's look; a row's font and colour replace the kind's, and its flags shape it.
TEST(ScreenKit, KindsTakeThePaletteAndRowsTheirOwn) {
    const Element table[] = {
        {K::Group, "fraTerms", nullptr, 0, 0, 4000, 3000, "Terms"},
        {K::Box, "txtNotes", "fraTerms", 100, 300, 3000, 900, "start", Scrolling, 40},
        {K::Box, "txtCFM", "fraTerms", 100, 1300, 1350, 360, "", Right, 6, palette::Tahoma(12)},
        {K::Combo, "cboShipTo", "fraTerms", 100, 1800, 3000, 315, "", Sorted | Disabled},
        {K::Check, "chkSame", "fraTerms", 100, 2200, 3000, 210, "Same", 0, 0, {}, palette::DarkGrey},
        {K::Caption, "lblOut", "fraTerms", 100, 2500, 1350, 345, "00000", Opaque | Sizing},
    };
    Form f{"frmKit"};
    Build(f, table);
    const auto& group = static_cast<const Frame&>(f.control("fraTerms"));
    EXPECT_EQ(group.borderStyle, 1);
    EXPECT_EQ(group.caption(), "Terms");
    EXPECT_EQ(group.foreColor(), palette::Blue);
    EXPECT_EQ(group.backColor(), palette::Grey);

    const TextBox& notes = f.textBox("txtNotes");
    EXPECT_TRUE(notes.multiLine);
    EXPECT_EQ(notes.scrollBars, 2);
    EXPECT_EQ(notes.maxLength, 40);
    EXPECT_EQ(notes.text(), "start");
    EXPECT_EQ(notes.font(), palette::BoxFont);
    EXPECT_EQ(notes.foreColor(), palette::DarkGrey);
    const TextBox& cfm = f.textBox("txtCFM");
    EXPECT_EQ(cfm.alignment, Alignment::Right);
    EXPECT_FALSE(cfm.multiLine);
    EXPECT_EQ(cfm.font(), palette::Tahoma(12));

    EXPECT_TRUE(f.combo("cboShipTo").sorted);
    EXPECT_FALSE(f.combo("cboShipTo").enabled());
    EXPECT_EQ(f.check("chkSame").foreColor(), palette::DarkGrey);
    EXPECT_EQ(f.check("chkSame").font(), palette::CaptionFont);

    // The output label keeps its design size until its caption changes, then fits it.
    Label& out = f.label("lblOut");
    EXPECT_FALSE(out.transparent);
    EXPECT_EQ(out.backColor(), palette::Grey);
    EXPECT_EQ(out.borderStyle, 1);
    EXPECT_EQ(out.width(), 1350);
    out.setCaption("1");
    EXPECT_LT(out.width(), 1350);
}

} // namespace
} // namespace tolvern
