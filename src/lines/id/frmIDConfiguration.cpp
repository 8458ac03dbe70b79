// The indirect-fired Arrangement screen. The buttons carry no rules and none is set at first: the input
// check refuses a selection without an arrangement. Its copy of the frame finds the line from the screen
// number, as the main window's does, prints the current line's documents and keeps the menu panel open
// when the web address is opened.
#include "frmIDConfiguration.h"

#include "IDWindows.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

namespace tolvern::id {

using namespace kit;
using namespace palette;

namespace {

const char* const OppHandNote = "(As standard, controls on all Oskel units are located on the left-hand side of the "
                                "unit when looking downstream from the inlet end.)";

// A set picture button looks pressed; its text settings are the red bold face.
const Font PictureFont = Tahoma(9.75);
constexpr Color PictureText = RGB(192, 0, 0);

// The horizontal arrangements in a column on the left, the vertical ones in two rows of three to their
// right: top discharge above, bottom discharge below. The heading keeps clear of the toolbar's lower edge.
using K = Kind;
// clang-format off
const Element Elements[] = {
    {K::Frame, "fraMainUnit", nullptr, 0, 690, 8295, 7305},
    {K::Caption, "lblHeader2", "fraMainUnit", 420, 165, 4635, 300, "Please Choose a Unit Arrangement", 0, 0, Tahoma(12, true, true), {}, 0},
    {K::Rule, nullptr, "fraMainUnit", 390, 480, 7455, 0},
    {K::Picture, "optUnitHHL", "fraMainUnit", 900, 645, 1815, 1140, "pictures/ArrangementHHL.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "OptUnitHBL", "fraMainUnit", 900, 1815, 1815, 1140, "pictures/ArrangementHBL.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "OptUnitHTL", "fraMainUnit", 900, 2985, 1815, 1125, "pictures/ArrangementHTL.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVT", "fraMainUnit", 3000, 645, 1230, 1350, "pictures/ArrangementVT.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVTR", "fraMainUnit", 4245, 645, 1230, 1350, "pictures/ArrangementVTR.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVTL", "fraMainUnit", 5505, 645, 1230, 1350, "pictures/ArrangementVTL.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVB", "fraMainUnit", 3000, 2025, 1230, 1350, "pictures/ArrangementVB.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVBL", "fraMainUnit", 4245, 2025, 1230, 1350, "pictures/ArrangementVBL.png", 0, 0, PictureFont, PictureText},
    {K::Picture, "optUnitVBR", "fraMainUnit", 5505, 2025, 1230, 1350, "pictures/ArrangementVBR.png", 0, 0, PictureFont, PictureText},
    {K::Check, "chkOppHand", "fraMainUnit", 3015, 3585, 2355, 255, "Opposite Hand Controls"},
    {K::Caution, "Label1", "fraMainUnit", 3285, 3840, 3420, 900, OppHandNote},
};
// clang-format on

} // namespace

frmIDConfiguration::frmIDConfiguration(Program& p) : Form(Configuration), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption(" ");
    Build(*this, Elements);

    AddScreenFrame(p, *this, {.line = FrameLine::FromScreenNo, .webKeepsMenu = true});
    // Nothing moves this screen's menu panel: it opens at the window's corner.
    control("fraMenu").move(0, 0);
    control("fraMisc").move(45, 0);
}

// The screen lays out its toolbar itself; it has no colour procedure.
void frmIDConfiguration::Load() {
    LayOutToolbar(*this, StandardToolbar);
}

void frmIDConfiguration::Unload(bool&) {
    ScreenClosed(p_, *this);
}

} // namespace tolvern::id
