// The direct-fired Arrangement screen. The buttons carry no rules: one of the six is always set, and the
// check box stands on its own.
#include "lines/df/frmConfiguration.h"

#include "shell/ScreenFrame.h"
#include "shell/modLayout.h"

namespace tolvern {

namespace {

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Blue = RGB(32, 83, 148);

struct ArrangementButton {
    const char* name;
    int left, top, width, height;
    const char* picture;
};

// Horizontal units in a column on the left, upright units in a row at the upper right.
const ArrangementButton Arrangements[] = {
    {"optUnitHHL", 435, 645, 1815, 1140, "pictures/ArrangementHHL.png"},
    {"OptUnitHBL", 435, 1815, 1815, 1140, "pictures/ArrangementHBL.png"},
    {"OptUnitHTL", 435, 2985, 1815, 1140, "pictures/ArrangementHTL.png"},
    {"optUnitVTL", 2655, 690, 1230, 1350, "pictures/ArrangementVTL.png"},
    {"optUnitVT", 3915, 690, 1230, 1350, "pictures/ArrangementVT.png"},
    {"optUnitVTR", 5190, 690, 1230, 1350, "pictures/ArrangementVTR.png"},
};

const char* const OppHandNote =
    "(As standard, controls on a Lumo-05 are located on the left-hand side of the unit when looking downstream "
    "from the inlet end. Controls on a Lumo-10 to Lumo-50 are located on the right hand side of the unit when "
    "looking downstream from the inlet end.)";

} // namespace

frmConfiguration::frmConfiguration(Program& p) : Form("frmConfiguration"), p_(p) {
    auto& panel = add<Frame>("fraMainUnit");
    panel.borderStyle = 0;
    panel.move(0, 705, 8295, 7005);
    panel.setBackColor(Grey);

    auto& heading = add<Label>("lblArrangement", -1, &panel);
    heading.move(435, 180, 4635, 330);
    heading.setCaption("Please Choose a Unit Arrangement");
    heading.setFont({"Tahoma", 12, true, true});
    heading.setForeColor(Blue);
    heading.transparent = true;

    auto& rule = add<Line>("linArrangement", -1, &panel);
    rule.setPoints(390, 480, 7845, 480);
    rule.setForeColor(Blue);

    for (const ArrangementButton& a : Arrangements) {
        auto& b = add<OptionButton>(a.name, -1, &panel);
        b.graphical = true;
        b.move(a.left, a.top, a.width, a.height);
        b.setBackColor(Grey);
        b.setPicture(a.picture);
    }
    option("OptUnitHBL").setDownPicture("pictures/ArrangementHBLDown.png");
    option("optUnitHHL").setValue(true);

    auto& oppHand = add<CheckBox>("chkOppHand", -1, &panel);
    oppHand.move(2700, 2385, 2355, 315);
    oppHand.setCaption("Opposite Hand Controls");
    oppHand.setFont({"Tahoma", 8.25, true});
    oppHand.setBackColor(Grey);

    auto& note = add<Label>("lblOppHandNote", -1, &panel);
    note.move(2985, 2670, 3420, 1620);
    note.setCaption(OppHandNote);
    note.setFont({"MS Sans Serif", 8.25, true});
    note.setForeColor(RGB(64, 64, 64));
    note.setBackColor(Grey);

    AddScreenFrame(p, *this);
    for (int i = 0; i <= 12; ++i) {
        auto& b = button("cmdM", i);
        b.Click = [this, frameClick = b.Click] { cmdM_Click(frameClick); };
    }
}

void frmConfiguration::Load() {
    LayOutToolbar(*this, StandardToolbar);
}

void frmConfiguration::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// This copy of the toolbar puts the menu panel back in its place on every press.
void frmConfiguration::cmdM_Click(const std::function<void()>& frameClick) {
    control("fraMenu").move(0, 75);
    control("fraMisc").move(15, 0);
    frameClick();
}

} // namespace tolvern
