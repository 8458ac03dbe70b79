// The Vesk Arrangement screen. Only "No Return" is set at first: the input check refuses a selection that
// leaves a group unchosen. The cabinet sections and the orientation chosen here take effect on the other
// screens when this screen is left or the job is saved from it (the line's registration), so a slip undone
// before then changes nothing and says nothing; an upright unit then clears the vibration isolation the
// Housing screen holds. NEW SELECTION on it comes back to the Vesk line's main menu, with the toolbar left on.
#include "frmVeskConfiguration.h"

#include "VeskWindows.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

namespace tolvern::vesk {

using namespace kit;
using namespace palette;

namespace {

const Font TitleFont = SansSerif(9.75);
constexpr int Row = 225;

// The picture and the cabinet choices on the left, the four orientation groups in a column on the right;
// each group's title stands over a blue rule. The panel stands clear of the toolbar's lower edge.
using K = Kind;
// clang-format off
const Element Elements[] = {
    {K::Frame, "fraMainUnit", nullptr, 0, 840, 8205, 6480},

    {K::Frame, "fraOrientation", "fraMainUnit", 5640, 225, 2415, 975},
    {K::Heading, nullptr, "fraOrientation", 30, 0, 2355, 240, "Unit Orientation:", 0, 0, TitleFont},
    {K::Rule, nullptr, "fraOrientation", 30, 240, 2355, 0},
    {K::Option, "optHor", "fraOrientation", 60, 285, 2300, Row, "Horizontal"},
    {K::Option, "optVert", "fraOrientation", 60, 630, 2300, Row, "Upright"},

    {K::Frame, "fraReturn", "fraMainUnit", 5640, 1260, 2415, 1815},
    {K::Heading, nullptr, "fraReturn", 30, 0, 2355, 240, "Return Orientation:", 0, 0, TitleFont},
    {K::Rule, nullptr, "fraReturn", 30, 240, 2355, 0},
    {K::Option, "optReturnBottom", "fraReturn", 60, 300, 2300, Row, "Bottom Return"},
    {K::Option, "optReturnLeft", "fraReturn", 60, 645, 2300, Row, "Left Return"},
    {K::Option, "optReturnRight", "fraReturn", 60, 930, 2300, Row, "Right Return"},
    {K::Option, "optReturnEnd", "fraReturn", 60, 1215, 2300, Row, "End Return (FR)"},
    {K::Option, "optNoReturn", "fraReturn", 60, 1500, 2300, Row, "No Return", Set},

    {K::Frame, "fraControlSide", "fraMainUnit", 5640, 3180, 2430, 975},
    {K::Heading, nullptr, "fraControlSide", 30, 0, 2370, 240, "Control Side:", 0, 0, TitleFont},
    {K::Rule, nullptr, "fraControlSide", 30, 240, 2370, 0},
    {K::Option, "optRHControls", "fraControlSide", 60, 285, 2300, Row, "Right Hand Controls"},
    {K::Option, "optLHControls", "fraControlSide", 60, 630, 2300, Row, "Left Hand Controls"},

    {K::Frame, "fraDischarge", "fraMainUnit", 5625, 4245, 2460, 1815},
    {K::Heading, nullptr, "fraDischarge", 30, 0, 2400, 240, "Discharge Orientation:", 0, 0, TitleFont},
    {K::Rule, nullptr, "fraDischarge", 30, 240, 2400, 0},
    {K::Option, "optDischBottom", "fraDischarge", 60, 300, 2300, Row, "Bottom Discharge"},
    {K::Option, "optDischEnd", "fraDischarge", 60, 645, 2300, Row, "End Discharge"},
    {K::Option, "optDischLeft", "fraDischarge", 60, 930, 2300, Row, "Left Discharge"},
    {K::Option, "optDischRight", "fraDischarge", 60, 1215, 2300, Row, "Right Discharge"},
    {K::Option, "optDischUp", "fraDischarge", 60, 1500, 2300, Row, "Up Discharge"},

    {K::Frame, "fraFanBurner", "fraMainUnit", 915, 3600, 3450, 1290},
    {K::Heading, nullptr, "fraFanBurner", 30, 0, 3390, 240, "Cabinet Options:", 0, 0, TitleFont},
    {K::Rule, nullptr, "fraFanBurner", 30, 240, 3390, 0},
    {K::Option, "optFanBurner", "fraFanBurner", 60, 300, 3300, Row, "Fan and Burner Sections"},
    {K::Option, "optFanOnly", "fraFanBurner", 60, 645, 3300, Row, "Fan Section Only"},
    {K::Option, "optBurnerOnly", "fraFanBurner", 60, 945, 3300, Row, "Burner Section Only"},

    {K::Check, "chkExtFanMotor", "fraMainUnit", 1020, 5000, 3705, 480, "External Fan Motor with Belt Guard (MUA/FR/AM)"},
    {K::Check, "chkTOA", "fraMainUnit", 1035, 5555, 3705, 480, "Top Outside Air (FR)"},
};
// clang-format on

} // namespace

frmVeskConfiguration::frmVeskConfiguration(Program& p) : Form(Configuration), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption(" Series Vesk Arrangement");
    Build(*this, Elements);
    PictureBox& picture = add<PictureBox>("Picture1", -1, &control("fraMainUnit"));
    picture.move(180, 300, 5310, 3180);
    picture.setBackColor(Grey);
    picture.setPicture("pictures/UnitLineVesk.png");

    AddScreenFrame(p, *this, {.newSelectionScreen = MainMenuScreenOf(p, name())});
}

// The screen lays out its toolbar itself; it has no colour procedure.
void frmVeskConfiguration::Load() {
    LayOutToolbar(*this, StandardToolbar);
    control("fraMainUnit").setBackColor(Grey);
}

void frmVeskConfiguration::Unload(bool&) {
    ScreenClosed(p_, *this);
}

} // namespace tolvern::vesk
