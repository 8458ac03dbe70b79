// The Vesk Housing screen. A curb opens its own sub-options with their first choices and closes and clears
// the others; a ladder empties the other ladder's height, and a height above the ladder's size is capped
// when its box is left. Paint and evaporative cooling are not made for FR, exhaust mode only for AM, and
// vibration isolation only for a horizontal unit, whichever screen changes last. No evaporative section
// leaves no evaporative package on the Vesk Controls screen. The rules run alike whether the user or the
// selection-file reader chooses.
#include "frmVeskHousing.h"

#include "VeskOptionRules.h"
#include "VeskWindows.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/CurbRule.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::vesk {

using namespace kit;
using namespace palette;

namespace {

constexpr int StripLeft = 90, StripTop = 885, StripWidth = 7995, StripHeight = 6270;
const char* const Tabs[] = {"Housing Options", "More Housing Options"};
const char* const Pages[] = {"fraMainHousing", "fraMainHousing2"};

constexpr int LeftColumn = 60, RightColumn = 4020, ColumnWidth = 3840;
constexpr int Row = ChoiceHeight, Inner = ColumnWidth - OptionLeft - 30;
const Font NoteFont = CaptionFont;
const Font HeightFont = Tahoma(9.75);

using K = Kind;
// clang-format off
const OptionGroup FirstTab[] = {
    {"fraOptH", 3, LeftColumn, 2040, ColumnWidth, 900, "Exhaust Mode (AM only):",
     {{K::Option, "With Hood", "optExhHood"},
      {K::Option, "Without Hood", "optExhHoodNo"},
      {K::Option, "Exhaust Mode Not Required", "optExhNo", 1, Set}}},
    {"fraOptH", 7, LeftColumn, 3000, ColumnWidth, 720, "Insulation:",
     {{K::Check, "Basic Cabinet", "chkInsulBasic"},
      {K::Check, "OA Filter/Mix Box Section", "chkInsulOAFilter"}}},
    {"fraOptH", 4, RightColumn, 60, ColumnWidth, 1380, "Vibration Isolation        (Horizontal Configuration only):",
     {{K::Option, "Platform Mounted Vibration Isolation", "optVibePlatform"},
      {K::Option, "Curb Mounted Vibration Isolation", "optVibeCurb"},
      {K::Option, "Suspended Vibration Isolation", "optVibeSuspend"},
      {K::Option, "Vibration Isolation Not Required", "optVibeNo", 1, Set}},
     0, 2},
    {"fraOptH", 1, RightColumn, 1500, ColumnWidth, 720, "Service Platform:",
     {{K::Check, "Basic Cabinet", "chkPlatBasic"},
      {K::Check, "OA Filter/Mix Box  Section", "chkPlatFilter"}}},
};

// The curb: its three kinds, each kind's sub-options in frames of their own under it (see CurbPairs).
const Element Curb[] = {
    {K::Frame, "fraOptH", "fraMainHousing", LeftColumn, 60, ColumnWidth, 1920, "", 0, 0, {}, {}, 0},
    {K::Heading, nullptr, "fraOptH", 30, 0, ColumnWidth - 60, 240, "Curb:"},
    {K::Rule, nullptr, "fraOptH", 30, 240, ColumnWidth - 60, 0},
    {K::Option, "optCurbByOthers", "fraOptH", OptionLeft, 255, Inner, Row, "Curb By Others  "},
    {K::Option, "optUnitCurb", "fraOptH", OptionLeft, 300 + 2 * Row, Inner, Row, "Factory Supplied Curb"},
    {K::Option, "optCurbNo", "fraOptH", OptionLeft, 345 + 5 * Row, Inner, Row, "Curb Not Required", Set},
};
// clang-format on

// Each pair of curb sub-options in a frame of its own inside the curb's, so each is a choice of its own.
const ChoicePair CurbPairs[] = {
    {11, 255 + Row, "optCurbBOBB", " Burner/Blower Only ", "optCurbBOFull", " Full Perimeter "},
    {12, 300 + 3 * Row, "optUnitCurbBB", " Burner/Blower Only ", "optUnitCurbFull", " Full Perimeter "},
    {14, 300 + 4 * Row, "optUnitCurbShpUnt", " Ship w/Unit", "optUnitCurbShpHed", " Ship Ahead"},
};
constexpr int PairLeft = 285, PairWidth = 3540, PairRight = 1950;

// clang-format off
// The ladder, each with its height box and its cap under it.
const Element Ladder[] = {
    {K::Frame, "fraOptH", "fraMainHousing", RightColumn, 2340, ColumnWidth, 1680, "", 0, 0, {}, {}, 2},
    {K::Heading, nullptr, "fraOptH", 30, 0, ColumnWidth - 60, 240, "Service Platform Ladder:"},
    {K::Rule, nullptr, "fraOptH", 30, 240, ColumnWidth - 60, 0},
    {K::Option, "optBasicLadder", "fraOptH", OptionLeft, 300, 2400, Row, "Basic Ladder - Height"},
    {K::Box, "txtBasicLadder", "fraOptH", 2520, 255, 555, 330, "", Right, 3, HeightFont},
    {K::Caution, "lblFeet", "fraOptH", 3135, 315, 600, 210, "Feet", 0, 0, NoteFont, {}, 0},
    {K::Caution, "lblMaxLadder", "fraOptH", CautionLeft, 300 + Row, 2160, 210, "(Maximum 20 feet)", 0, 0, NoteFont, {}, 0},
    {K::Option, "optCageLadder", "fraOptH", OptionLeft, 780, 2400, Row, " Ladder with Cage - Height"},
    {K::Box, "txtLadderwCage", "fraOptH", 2520, 735, 555, 330, "", Right, 3, HeightFont},
    {K::Caution, "lblFeet", "fraOptH", 3135, 795, 600, 210, "Feet", 0, 0, NoteFont, {}, 1},
    {K::Caution, "lblMaxLadder", "fraOptH", CautionLeft, 780 + Row, 2160, 210, "(Maximum 40 feet)", 0, 0, NoteFont, {}, 1},
    {K::Option, "optLadderNo", "fraOptH", OptionLeft, 1260, Inner, Row, "Ladder Not Required", Set},
};

const OptionGroup SecondTab[] = {
    {"fraOptH", 8, LeftColumn, 60, ColumnWidth, 2190, "Legs and Stands:",
     {{K::Option, "36\" High Legs", "opt36Leg"},
      {K::Option, "48\" High Legs", "opt48Leg"},
      {K::Option, "60\" High Legs", "opt60Leg"},
      {K::Option, "72\" High Legs", "opt72Leg"},
      {K::Option, "84\" High Legs", "opt84Leg"},
      {K::Option, "96\" High Legs", "opt96Leg"},
      {K::Option, "Upright Stand with Filters", "optUprightStand"},
      {K::Option, "Upright Plenum Base", "optUprightBase"},
      {K::Option, "Stand/Legs Not Required", "optStandNo", 1, Set}}},
    {"fraOptH", 9, LeftColumn, 2310, ColumnWidth, 1560, "Evaporative Cooling (MUA/AM/VAV Only):",
     {{K::Option, "Section with Max Airflow = 550 fpm", "optEvap550"},
      {K::Caution, "Leaving transition included.", "lblEvapNote", 1, 0, 0},
      {K::Option, "Section with Max Airflow = 750 fpm", "optEvap750"},
      {K::Caution, "Leaving transition included.", "lblEvapNote", 1, 0, 1},
      {K::Option, "Evaporative Cooling Section Not Required", "optEvapNo", 1, Set}},
     0, 2},
    {"fraOptH", 5, LeftColumn, 3930, ColumnWidth, 1110, "Paint (MUA/FR/AM only):",
     {{K::Option, "Standard Paint", "optPaintStd", 1, Set},
      {K::Option, "Enamel Special Color Paint - Exterior Only", "optEnamel"},
      {K::Option, "Epoxy Special Color Paint - Exterior and Interior", "optEpoxy", 2}}},
    {"fraOptH", 6, RightColumn, 60, ColumnWidth, 1770, "Miscellaneous Options:",
     {{K::Check, "Variable Pitch Sheaves", "chkSheaves"},
      {K::Check, "Fan Inlet Cone Guard", "chkConeGuard"},
      {K::Check, "Aluminum Cone", "chkCone"},
      {K::Check, "OSHA Standard Belt Guards", "chkBeltGuards"},
      {K::Check, "Bearing Cooler", "chkCooler"},
      {K::Check, "Class II Wheel", "chkWheelII"},
      {K::Check, "NFPA79-1994 Wiring", "chkWiring"}}},
    {"fraOptH", 10, RightColumn, 1890, ColumnWidth, 930, "Cooling Coil Sections:",
     {{K::Option, "Coil Cabinet Required (Coil not included)", "optCoilSection"},
      {K::Caution, "Leaving and entering transition included.", "lblCoilNote"},
      {K::Option, "Coil Cabinet Not Required", "optCoilCabNo", 1, Set}}},
};
// clang-format on

const char* const ByOthers[] = {"optCurbBOBB", "optCurbBOFull"};
const char* const Factory[] = {"optUnitCurbBB", "optUnitCurbFull", "optUnitCurbShpHed", "optUnitCurbShpUnt"};
// A curb by others starts as burner/blower only; a factory curb burner/blower only, shipped with the unit.
const char* const ByOthersStart[] = {"optCurbBOBB"};
const char* const FactoryStart[] = {"optUnitCurbBB", "optUnitCurbShpUnt"};
const CurbSubOptions CurbOptions{ByOthers, Factory, ByOthersStart, FactoryStart};
const char* const EvapOptions[] = {"chkViewPort", "chkMarineLight", "chkHumidistat", "chkRoomStat"};

// A ladder's height box, its cap with the message that caps it, and the message that holds the screen
// while the ladder is chosen without a height.
struct LadderHeight {
    const char* ladder;
    const char* box;
    double cap;
    const char* capText;
    const char* capMessage;
    const char* missing;
};
const LadderHeight Ladders[] = {
    {"optBasicLadder", "txtBasicLadder", 20, "20", "Maximimum Ladder size is 20 feet!",
     "Please enter a Height for the Basic Ladder selection before continuing."},
    {"optCageLadder", "txtLadderwCage", 40, "40", "Maximimum Ladder with Cage size is 40 feet!",
     "Please enter a Height for the Ladder with Cage selection before continuing."},
};

const ColorScheme Colors{false, {{"fraMisc"}, {"fraMenu"}, {"fraMainHousing"}, {"fraMainHousing2"}}, Options::None, {}};
const ScreenLayout Layout{StandardToolbar, {}};

} // namespace

void SetColorVeskHousing(Form& frmVeskHousing) {
    ApplyColors(frmVeskHousing, Colors);
}
void SetFramesVeskHousing(Form& frmVeskHousing) {
    ApplyLayout(frmVeskHousing, Layout);
}
void ApplyVeskCurbRule(Form& frmVeskHousing) {
    ApplySetCurbRule(frmVeskHousing, CurbOptions);
}

frmVeskHousing::frmVeskHousing(Program& p) : Form(Housing), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setBackColor(Grey);
    auto& strip = AddTabStrip(*this, "tsHousing", StripLeft, StripTop, StripWidth, StripHeight, Tabs);
    strip.setFont(HeadingFont);
    Build(*this, {K::Page, "fraMainHousing", nullptr, 0, 0, 0, 0}, FirstTab);
    Build(*this, Curb);
    AddChoicePairs(*this, control("fraOptH", 0), "fraOptH", CurbPairs, PairLeft, PairWidth, PairRight, Disabled);
    Build(*this, Ladder);
    Build(*this, {K::Page, "fraMainHousing2", nullptr, 0, 0, 0, 0}, SecondTab);

    strip.Click += [this] { tsHousing_Click(); };
    WireCurbRule(*this, CurbOptions);
    option("optBasicLadder").Click += [this] { textBox("txtLadderwCage").setText(""); };
    option("optCageLadder").Click += [this] { textBox("txtBasicLadder").setText(""); };
    for (const LadderHeight& l : Ladders) {
        // A height in feet, a fraction of a foot included: the extra height is priced per foot as typed.
        AddNumberCheck(textBox(l.box), NumberKind::Feet);
        textBox(l.box).LostFocus += [this, &l] {
            if (Val(textBox(l.box).text()) <= l.cap) return;
            p_.MsgBox(l.capMessage);
            textBox(l.box).setText(l.capText);
        };
    }
    option("optEvapNo").Click += [this] { EvapNo_Click(); };
    WireVeskOptionRules(p, *this);

    AddScreenFrame(p, *this, {.printItemsPrint = false, .newSelectionScreen = MainMenuScreenOf(p, name())});
}

void frmVeskHousing::Load() {
    SetColorVeskHousing(*this);
    SetFramesVeskHousing(*this);
    FitPages(*this, tabStrip("tsHousing"), Pages);
    tsHousing_Click();
}

void frmVeskHousing::Unload(bool&) {
    ScreenClosed(p_, *this);
}

std::string frmVeskHousing::LadderHeightMissing() {
    for (const LadderHeight& l : Ladders)
        if (option(l.ladder).value() && Val(textBox(l.box).text()) == 0) return l.missing;
    return "";
}

void frmVeskHousing::tsHousing_Click() {
    ShowSelectedPage(*this, tabStrip("tsHousing"), Pages);
}

// No evaporative section takes no evaporative package; the controls screen is loaded, hidden, if need be.
void frmVeskHousing::EvapNo_Click() {
    Form& controls = p_.form(Controls);
    controls.option("optEvapControlNo").setValue(true);
    for (const char* name : EvapOptions)
        controls.check(name).setValue(0);
}

} // namespace tolvern::vesk
