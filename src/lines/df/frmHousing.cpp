// The direct-fired Housing screen. A double-wall cabinet includes its insulation, so the screen never
// lets both be chosen; that rule runs alike whether the user or the selection-file reader sets them. The
// model and arrangement restrictions on it are cautions, not rules.
#include "frmHousing.h"

#include "DFWindows.h"
#include "modDFColors.h"
#include "modDFLayout.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

namespace tolvern::df {

using namespace kit;
using namespace palette;

namespace {

using K = Kind;
const Element Panel{K::Frame, "fraMainHousing", nullptr, 0, 840, 8296, 6301};
const OptionGroup Groups[] = {
    {"fraOptH",
     0,
     120,
     30,
     3840,
     900,
     "Curb:",
     {{K::Option, "19\" Roof Curb                (Burner/Blower Sections Only)", "optCurb", 2},
      {K::Option, "Curb Not Required", "optCurbNo", 1, Set}}},
    {"fraOptH",
     7,
     135,
     945,
     3855,
     945,
     "Insulation:",
     {{K::Option, "Housing Insulation (Burner/Blower Sections Only)", "optInsulation", 2},
      {K::Option, "Insulation Not Required ", "optInsulationNo", 1, Set}}},
    {"fraOptH",
     13,
     135,
     1875,
     3825,
     1110,
     "Double Wall Cabinet:",
     {{K::Option, "Double Wall - includes Insulation   (Burner/Blower Sections Only)", "optDoubleWall", 2},
      {K::Option, "Double Wall Not Required ", "optDoubleWallNo", 1, Set},
      {K::Caution, "Not available on Lumo-40 or Lumo-50.", "Label4"}}},
    {"Frame6",
     -1,
     135,
     2955,
     3810,
     780,
     "Extended Grease Lines:",
     {{K::Option, "Extended Grease Lines", "optLubeLines"},
      {K::Option, "Extended Grease Lines Not Required", "optLubeLinesNo", 1, Set}}},
    {"fraOptH",
     3,
     120,
     3735,
     3825,
     1305,
     "Suspension Frame:",
     {{K::Option, " Suspension Frame", "optSFrame"},
      {K::Option, " Suspension Frame Not Required", "optSFrameNo", 1, Set},
      {K::Caution,
       "Suspension Frame is available with horizontal configuration on Lumo-05, Lumo-10, and Lumo-10B models "
       "only.",
       nullptr, 3}}},
    {"fraOptH",
     1,
     120,
     5040,
     3825,
     1410,
     "Service Platform:",
     {{K::Option, "Service Platform", "optServPlat"},
      {K::Option, "Service Platform Not Required", "optServPlatNo", 1, Set},
      {K::Caution, "Service Platform is available with upright configuration on Lumo-40 and Lumo-50 models only.",
       nullptr, 3}}},
    // The main frame cuts this group at its own height, and the window its right edge: its rows keep
    // within what shows.
    {"fraOptH",
     8,
     4020,
     30,
     4380,
     6750,
     "Legs and Stands:",
     {{K::Option, "Mounting Stand for Upright Configuration", "optVertMountingStand"},
      {K::Caution, "Lumo-05 Stand is 30\" high."},
      {K::Caution, "Stands for Lumo-10 through Lumo-30 are 72\" high.", nullptr, 2},
      {K::Option, "53\" Mounting Stand for Upright Configuration", "opt53Stand"},
      {K::Caution, "(Lumo-10 or Lumo-10B only.)"},
      {K::Option, "46\" Legs for Horizontal Configuration", "optLegs46"},
      {K::Caution, "46\" Legs not available on Lumo-40 and Lumo-50.", nullptr, 2},
      {K::Option, "24\" Legs - Set of 4, H Configuration    ", "optLegs24"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "36\" Legs - Set of 4, H Configuration", "optLegs36"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "48\" Legs - Set of 4, H or U Configuration", "optLegs48"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "60\" Legs - Set of 4, H or U Configuration", "optLegs60"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "72\" Legs - Set of 4, H or U Configuration", "optLegs72"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "84\" Legs - Set of 4, H or U Configuration", "optLegs84"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "96\" Legs - Set of 4, U Configuration", "optLegs96"},
      {K::Caution, "(Lumo-40 or Lumo-50 only.)"},
      {K::Option, "Stand/Legs Not Required", "optStandNo", 1, Set}},
     4185},
};

const char* const InsulationIncluded = "Insulation is included in the Double Wall Selection.";

} // namespace

frmHousing::frmHousing(Program& p) : Form(Housing), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setBackColor(Grey);

    Build(*this, Panel, Groups);

    option("optDoubleWall").Click += [this] { optDoubleWall_Click(); };
    option("optInsulation").Click += [this] { optInsulation_Click(); };

    AddScreenFrame(p, *this, {.printItemsPrint = false, .bottomMarkerHeight = 195});
}

void frmHousing::Load() {
    SetColorHousing(*this);
    SetFramesHousing(*this);
}

void frmHousing::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// The window itself holds the focus only while none of its controls can; the double-wall caution then
// turns black.
void frmHousing::GotFocus() {
    label("Label4").setForeColor(Black);
}

// Choosing the double wall quietly drops the separate insulation it includes.
void frmHousing::optDoubleWall_Click() {
    ApplyRules();
}

// Insulation chosen over a double wall is refused with the reason.
void frmHousing::optInsulation_Click() {
    if (option("optInsulation").value() && option("optDoubleWall").value()) p_.MsgBox(InsulationIncluded);
    ApplyRules();
}

void frmHousing::ApplyRules() {
    if (option("optInsulation").value() && option("optDoubleWall").value()) option("optInsulationNo").setValue(true);
}

} // namespace tolvern::df
