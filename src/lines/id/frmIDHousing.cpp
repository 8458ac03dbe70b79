// The indirect-fired Housing screen. Its one rule opens the sub-options of the chosen kind of curb and
// closes and clears the others; it runs alike whether the user or the selection-file reader chooses the
// curb. The note on pitched roofs is a caution, not a rule.
#include "frmIDHousing.h"

#include "IDWindows.h"
#include "shell/CurbRule.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::id {

using namespace kit;
using namespace palette;

namespace {

constexpr int LeftColumn = 105, RightColumn = 4140, ColumnWidth = 3960;
constexpr int Row = ChoiceHeight;
constexpr int Inner = ColumnWidth - OptionLeft - 30;
// A pair of curb sub-options side by side in a frame of its own, under the curb kind it belongs to.
constexpr int PairLeft = 240, PairWidth = ColumnWidth - PairLeft - 30, PairRight = 2190;

const char* const CurbNote = "There is an extra charge if curb ships ahead of unit.  Specify ship ahead location on "
                             "the \"Complete Order\" Screen.";

using K = Kind;
const Element Panel{K::Frame, "fraMainHousing", nullptr, 0, 840, 8296, 6001};
// clang-format off
const OptionGroup Groups[] = {
    {"fraOptH", 2, LeftColumn, 3300, ColumnWidth, 900, "Insulation:",
     {{K::Option, " On Burner/Blower Only ", "optInsulationBBOnly"},
      {K::Option, " Insulation Entire Unit", "optInsulationAll"},
      {K::Option, " Insulation Not Required ", "optInsulationNo", 1, Set}}},
    {"Frame6", -1, LeftColumn, 4230, ColumnWidth, 690, "Extended Lube Lines:",
     {{K::Option, "Extended Lube Lines", "optLubeLines"},
      {K::Option, "Extended Lube Lines Not Required", "optLubeLinesNo", 1, Set}}},
    {"fraOptH", 4, RightColumn, 30, ColumnWidth, 1530, "External Vibration Isolation:",
     {{K::Option, " Hanger Mount Neoprene Type ", "optHangNeo"},
      {K::Option, " Hanger Mount Spring Type ", "optHangSpring"},
      {K::Option, " Pad Mount Neoprene Type ", "optPadNeo"},
      {K::Option, " Pad Mount Spring Type ", "optPadSpring"},
      {K::Option, " Waffle Pad for Curb Isolation ", "optPadWaffle"},
      {K::Option, " External Vibration Isolation Not Required ", "optExtVibeIsolationNo", 1, Set}}},
    {"fraOptH", 1, RightColumn, 1590, ColumnWidth, 1110, "Service Platform:",
     {{K::Option, " On Burner/Blower Section Only ", "optPlatformBBOnly"},
      {K::Option, " Service Platform on Entire Unit", "optPlatformAll"},
      {K::Option, " Vertical Unit Service Platform", "optPlatformVertical"},
      {K::Option, " Service Platform Not Required ", "optPlatformNo", 1, Set}}},
    {"fraOptH", 3, RightColumn, 2730, ColumnWidth, 690, "Vertical Mounting:",
     {{K::Option, " Vertical Mounting Stand ", "optVerticalMount"},
      {K::Option, " Vertical Stand Not Required ", "optVerticalMountNo", 1, Set}}},
    {"fraOptH", 7, RightColumn, 3450, ColumnWidth, 690, "Paint:",
     {{K::Option, " White", "optPaintWhite"},
      {K::Option, " Blue", "optPaintBlue", 1, Set}}},
    {"fraOptH", 6, RightColumn, 4170, ColumnWidth, 690, "Coil Housing:",
     {{K::Option, " Coil Housing ", "optCoilHousing"},
      {K::Option, " Coil Housing Not Required ", "optCoilHousingNo", 1, Set}}},
};

// The curb: its three kinds, each pair of sub-options under the kind it belongs to, and the note.
const Element Curb[] = {
    {K::Frame, "fraOptH", "fraMainHousing", LeftColumn, 30, ColumnWidth, 2340, "", 0, 0, {}, {}, 0},
    {K::Heading, nullptr, "fraOptH", 30, 0, ColumnWidth - 60, 240, "Curb:"},
    {K::Rule, nullptr, "fraOptH", 30, 240, ColumnWidth - 60, 0},
    {K::Option, "optCurbByOthers", "fraOptH", OptionLeft, 255, Inner, Row, "Curb By Others  "},
    {K::Option, "optUnitCurb", "fraOptH", OptionLeft, 255 + 2 * Row, Inner, Row, "Factory Supplied Curb"},
    {K::Option, "optCurbNo", "fraOptH", OptionLeft, 255 + 6 * Row, Inner, Row, "Curb Not Required", Set},
    {K::Caution, "Label8", "fraOptH", CautionLeft, 270 + 7 * Row, ColumnWidth - CautionLeft - 30, 3 * LineHeight, CurbNote},
};

// Each pair of curb sub-options in a frame of its own inside the curb's, so each is a choice of its own.
const ChoicePair CurbPairs[] = {
    {9, 255 + Row, "optCurbBOBB", " Burner/Blower Only ", "optCurbBOFull", " Full Perimeter "},
    {10, 255 + 3 * Row, "optUnitCurbBB", " Burner/Blower Only ", "optUnitCurbFull", " Full Perimeter "},
    {11, 255 + 4 * Row, "optUnitCurb16", " 16'' High ", "optUnitCurb24", " 24'' High "},
    {12, 255 + 5 * Row, "optUnitCurbShpUnt", " Ship w/Unit", "optUnitCurbShpHed", " Ship Ahead"},
};

// The roofing, its two buttons side by side.
const Element Roofing[] = {
    {K::Frame, "fraOptH", "fraMainHousing", LeftColumn, 2400, ColumnWidth, 870, "", 0, 0, {}, {}, 5},
    {K::Heading, nullptr, "fraOptH", 30, 0, ColumnWidth - 60, 240, "Unit Roofing:"},
    {K::Rule, nullptr, "fraOptH", 30, 240, ColumnWidth - 60, 0},
    {K::Option, "optRoofStd", "fraOptH", OptionLeft, 255, PairRight, Row, " Standard Roofing ", Set},
    {K::Option, "optRoofPitched", "fraOptH", OptionLeft + PairRight + 60, 255, Inner - PairRight - 60, Row, " Pitched Roof "},
    {K::Caution, "Label6", "fraOptH", CautionLeft, 255 + Row, ColumnWidth - CautionLeft - 30, 2 * LineHeight, "Pitched Roof standard on Oskel-150 and above."},
};
// clang-format on

const char* const ByOthers[] = {"optCurbBOBB", "optCurbBOFull"};
const char* const Factory[] = {"optUnitCurbBB", "optUnitCurbFull",   "optUnitCurb16",
                               "optUnitCurb24", "optUnitCurbShpHed", "optUnitCurbShpUnt"};
// A curb by others starts as burner/blower only; a factory curb burner/blower only, 16'' high, shipped with
// the unit.
const char* const ByOthersStart[] = {"optCurbBOBB"};
const char* const FactoryStart[] = {"optUnitCurbBB", "optUnitCurb16", "optUnitCurbShpUnt"};
const CurbSubOptions CurbOptions{ByOthers, Factory, ByOthersStart, FactoryStart};

const ColorScheme Colors{false,
                         {{"fraMainHousing"}, {"fraMisc"}, {"fraMenu"}, {"fraOptH", 0, 7}},
                         Options::AllBut,
                         {"optLubeLines", "optLubeLinesNo", "optPlatformAll", "optPlatformVertical"}};
const ScreenLayout Layout{WideSeparatorToolbar, {{"fraMainHousing", 6001}}};

} // namespace

void SetColorIDHousing(Form& frmIDHousing) {
    ApplyColors(frmIDHousing, Colors);
}
void SetFramesIDHousing(Form& frmIDHousing) {
    ApplyLayout(frmIDHousing, Layout);
}
void ApplyIDCurbRule(Form& frmIDHousing) {
    ApplySetCurbRule(frmIDHousing, CurbOptions);
}

frmIDHousing::frmIDHousing(Program& p) : Form(Housing), p_(p) {
    borderStyle = 1;
    maxButton = false;
    Build(*this, Panel, Groups);
    Build(*this, Curb);
    AddChoicePairs(*this, control("fraOptH", 0), "fraOptH", CurbPairs, PairLeft, PairWidth, PairRight, Disabled);
    Build(*this, Roofing);

    WireCurbRule(*this, CurbOptions);

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

// The main frame reaches the foot of the window, and every curb sub-option starts closed.
void frmIDHousing::Load() {
    SetColorIDHousing(*this);
    SetFramesIDHousing(*this);
    control("fraMainHousing").setHeight(7700);
    for (const char* name : ByOthers)
        option(name).setEnabled(false);
    for (const char* name : Factory)
        option(name).setEnabled(false);
}

void frmIDHousing::Unload(bool&) {
    ScreenClosed(p_, *this);
}

} // namespace tolvern::id
