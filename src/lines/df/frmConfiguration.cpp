// The direct-fired Arrangement screen. The buttons carry no rules: one of the six is always set, and the
// check box stands on its own.
#include "frmConfiguration.h"

#include "DFWindows.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

namespace tolvern::df {

using namespace kit;

namespace {

const char* const OppHandNote =
    "(As standard, controls on a Lumo-05 are located on the left-hand side of the unit when looking downstream "
    "from the inlet end. Controls on a Lumo-10 to Lumo-50 are located on the right hand side of the unit when "
    "looking downstream from the inlet end.)";

// Horizontal units in a column on the left, upright units in a row at the upper right.
using K = Kind;
const Element Elements[] = {
    {K::Frame, "fraMainUnit", nullptr, 0, 705, 8295, 7005},
    {K::Caption, "lblArrangement", "fraMainUnit", 435, 180, 4635, 330, "Please Choose a Unit Arrangement", 0, 0,
     palette::Tahoma(12, true, true)},
    {K::Rule, "linArrangement", "fraMainUnit", 390, 480, 7455, 0},
    {K::Picture, "optUnitHHL", "fraMainUnit", 435, 645, 1815, 1140, "pictures/ArrangementHHL.png", Set},
    {K::Picture, "OptUnitHBL", "fraMainUnit", 435, 1815, 1815, 1140, "pictures/ArrangementHBL.png"},
    {K::Picture, "OptUnitHTL", "fraMainUnit", 435, 2985, 1815, 1140, "pictures/ArrangementHTL.png"},
    {K::Picture, "optUnitVTL", "fraMainUnit", 2655, 690, 1230, 1350, "pictures/ArrangementVTL.png"},
    {K::Picture, "optUnitVT", "fraMainUnit", 3915, 690, 1230, 1350, "pictures/ArrangementVT.png"},
    {K::Picture, "optUnitVTR", "fraMainUnit", 5190, 690, 1230, 1350, "pictures/ArrangementVTR.png"},
    {K::Check, "chkOppHand", "fraMainUnit", 2700, 2385, 2355, 315, "Opposite Hand Controls"},
    {K::Caution, "lblOppHandNote", "fraMainUnit", 2985, 2670, 3420, 1620, OppHandNote, Opaque},
};

} // namespace

frmConfiguration::frmConfiguration(Program& p) : Form(Configuration), p_(p) {
    Build(*this, Elements);
    option("OptUnitHBL").setDownPicture("pictures/ArrangementHBLDown.png");

    AddScreenFrame(p, *this);
    for (int i = 0; i <= 12; ++i) {
        auto& b = button("cmdM", i);
        b.Click.guard([this] { return cmdM_Click(); });
    }
}

void frmConfiguration::Load() {
    LayOutToolbar(*this, StandardToolbar);
}

void frmConfiguration::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// This copy of the toolbar puts the menu panel back in its place on every press, before the frame's click.
bool frmConfiguration::cmdM_Click() {
    control("fraMenu").move(0, 75);
    control("fraMisc").move(15, 0);
    return true;
}

} // namespace tolvern::df
