// The Vesk Airflow screen. Its rules read the cabinet configuration of the Vesk Engineering screen: hoods
// but the painted hood with aluminum filters are not made for FR, the OA louver and sleeve only for FR, the
// motorized inlet damper not for VAV or AM, and a mix box only for AM or FR. A refused choice gives its
// message and leaves the group's neutral option set, when it is made and when the configuration changes
// later. The rules run alike whether the user or the selection-file reader makes the choice.
#include "frmVeskAirflow.h"

#include "VeskFilterSections.h"
#include "VeskOptionRules.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "program/Program.h"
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

constexpr int StripLeft = 60, StripTop = 885, StripWidth = 7995, StripHeight = 6270;
const char* const Tabs[] = {"Airflow Options", "More Airflow Options"};
const char* const Pages[] = {"fraMainAir", "fraMainAir2"};

using K = Kind;
const Element Panels[] = {
    {K::Page, "fraMainAir", nullptr, 0, 0, 0, 0},
    {K::Page, "fraMainAir2", nullptr, 0, 0, 0, 0},
};
// clang-format off
const OptionGroup FirstTab[] = {
    {"fraOptA", 0, 165, 45, 3900, 3600, "Inlet Hoods/Louvers/Plenums:",
     {{K::Option, "Unpainted Hood (MUA/AM/VAV) (Horizontal Config only)", "optHoodUnpainted", 2},
      {K::Option, "Unpainted Hood with Aluminum Filters (MUA/AM/VAV) (Horizontal Config only) ", "optHoodUnPaintAlum", 2},
      {K::Option, "Unpainted Hood with Moisture Limiters (MUA/AM/VAV) (Horizontal Config only)", "optHoodUnpaintML", 2},
      {K::Option, "Painted Hood (MUA/AM/VAV) (Horizontal Config only)", "optHoodPainted", 2},
      {K::Option, "Painted Hood with Aluminum Filters (Horizontal Config only)", "optHoodPaintAlum", 2},
      {K::Option, "Painted Hood with Moisture Limiters (MUA/AM/VAV) (Horizontal Config only)", "optHoodPaintML", 2},
      {K::Option, "OA Louver (FR)", "optLouver"},
      {K::Option, "Inlet Plenum with Moisture Limiters (Horizontal Config only)", "optPlenumML", 2},
      {K::Option, "Hood/Louver/Plenum Not Required ", "optHoodNo", 1, Set}}},
    {"fraOptA", 11, 165, 3705, 3900, 930, "Thru-the-Wall Sleeves:",
     {{K::Check, "Discharge Air", "chkDischargeSleeve"},
      {K::Check, "Return Air", "chkReturnSleeve"},
      {K::Check, "Outside Air (FR)", "chkOASleeve"}}},
    {"fraOptA", 4, 4095, 45, 3765, 4395, "Filter Sections:",
     {FilterSectionScreenRow("optFilter"),
      FilterSectionScreenRow("optFilterPoly"),
      FilterSectionScreenRow("optFilterPleat"),
      FilterSectionScreenRow("optFilterAlum"),
      FilterSectionScreenRow("optMixBox"),
      FilterSectionScreenRow("optMixboxPoly"),
      FilterSectionScreenRow("optMixboxPleat"),
      FilterSectionScreenRow("optMixboxAlum"),
      FilterSectionScreenRow("optMixBoxSide"),
      FilterSectionScreenRow("optMixBoxSidePoly"),
      FilterSectionScreenRow("optMixBoxSidePleat"),
      FilterSectionScreenRow("optMixBoxSideAlum"),
      {K::Option, "Filter Section Not Required ", "optFiltNo", 1, Set}}},
};
const Element ExtraFilters[] = {
    {K::Box, "txtExtraFilters", "fraMainAir", 4155, 4530, 555, 330, "", Right, 3, Tahoma(9.75)},
    {K::Caption, "lblFilter", "fraMainAir", 4785, 4590, 3000, 255, "Qty - Extra Set(s) of Filters"},
};
const OptionGroup SecondTab[] = {
    {"fraOptA", 1, 30, 30, 3750, 1125, "Motorized Inlet Dampers:",
     {{K::Option, "Motorized Inlet Damper (MUA/FR)", "optDamperMot"},
      {K::Option, "Low Leak Inlet Damper", "optDamperLL"},
      {K::Option, "Inlet Damper Not Required ", "optDamperNo", 1, Set}}},
    {"fraOptA", 2, 3870, 30, 3990, 855, "Motorized Discharge  Dampers:",
     {{K::Option, "Motorized Discharge Damper ", "optDisDampMtr"},
      {K::Option, "Discharge Damper Not Required ", "optDisDampNo", 1, Set}}},
    {"fraOptA", 3, 60, 1170, 7800, 3600, "Discharge Heads and Plates:",
     {{K::Option, "Discharge Plate", "optDischPlate"},
      {K::Option, "One Way Head with Manually-Adjustable Horizontal Blades", "opt1HeadHoriz"},
      {K::Option, "One Way Head with 2-Position Horizontal Blades", "opt1Head2Pos"},
      {K::Option, "One Way Head with Modulating Horizontal Blades", "opt1HeadMod"},
      {K::Option, "One Way Head with Manually-Adjustable Horizontal and Vertical Blades", "opt1HeadFixed"},
      {K::Option, "Three Way Head with Manually-Adjustable Horizontal Blades", "opt3HeadHoriz"},
      {K::Option, "Three Way Head with 2-Position Horizontal Blades", "opt3Head2Pos"},
      {K::Option, "Three Way Head with Modulating Horizontal Blades", "opt3HeadMod"},
      {K::Option, "Three Way Head with Manually-Adjustable Horizontal and Vertical Blades", "opt3HeadFixed"},
      {K::Option, "Four Way Head with Manually-Adjustable Horizontal Blades", "opt4HeadHoriz"},
      {K::Option, "Four Way Head with 2-Position Horizontal Blades", "opt4Head2Pos"},
      {K::Option, "Four Way Head with Modulating Horizontal Blades", "opt4HeadMod"},
      {K::Option, "Four Way Head with Manually-Adjustable Horizontal and Vertical Blades", "opt4HeadFixed"},
      {K::Option, "Discharge Heads or Plates Not Required ", "optHeadPlateNo", 1, Set},
      {K::Caution, "Note: Discharge head configuration to match discharge of unit unless noted.", "Label3"}}},
};
// clang-format on

const ColorScheme Colors{
    true, {{"fraMainAir"}, {"fraMainAir2"}, {"fraMisc"}, {"fraMenu"}}, Options::Listed, {"optFiltNo", "optHoodNo"}};
const ScreenLayout Layout{StandardToolbar, {}};

} // namespace

void SetColorVeskAirflow(Form& frmVeskAirflow) {
    ApplyColors(frmVeskAirflow, Colors);
}
void SetFramesVeskAirflow(Form& frmVeskAirflow) {
    ApplyLayout(frmVeskAirflow, Layout);
}

frmVeskAirflow::frmVeskAirflow(Program& p) : Form(Airflow), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption("Direct Fired Vesk Series Airflow");
    setBackColor(Grey);
    auto& strip = AddTabStrip(*this, "tsAirflow", StripLeft, StripTop, StripWidth, StripHeight, Tabs);
    strip.setFont(HeadingFont);
    Build(*this, Panels[0], FirstTab);
    Build(*this, ExtraFilters);
    Build(*this, Panels[1], SecondTab);

    strip.Click += [this] { tsAirflow_Click(); };
    option("optFiltNo").Click += [this] { FilterSection_Click(false, false); };
    for (const VeskFilterSection& section : VeskFilterSections)
        option(section.button).Click +=
            [this, &section] { FilterSection_Click(!IsMixBox(section), IsMixBox(section)); };
    WireVeskOptionRules(p, *this);
    AddNumberCheck(textBox("txtExtraFilters"), NumberKind::Count);

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

// After the colours and the layout, the two pages cover the tab strip's client area and the first shows.
// The extra-filter box and the flags follow the filter section shown, which starts as none: the box is
// closed before any click.
void frmVeskAirflow::Load() {
    SetColorVeskAirflow(*this);
    SetFramesVeskAirflow(*this);
    const TabStrip& strip = tabStrip("tsAirflow");
    FitPages(*this, strip, Pages);
    tsAirflow_Click();
    ApplyVeskExtraFilterRule(*this);
    VeskState& vesk = p_.lineState<VeskState>();
    vesk.VeskFilterSection = false;
    vesk.VeskMixBox = false;
}

void frmVeskAirflow::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmVeskAirflow::tsAirflow_Click() {
    ShowSelectedPage(*this, tabStrip("tsAirflow"), Pages);
}

void ApplyVeskExtraFilterRule(Form& frmVeskAirflow) {
    const VeskFilterSection* section = ChosenFilterSection(frmVeskAirflow);
    const bool filters = section != nullptr && HoldsFilters(*section);
    TextBox& extra = frmVeskAirflow.textBox("txtExtraFilters");
    if (!filters) extra.setText("");
    extra.setEnabled(filters);
    frmVeskAirflow.label("lblFilter").setEnabled(filters);
}

// A section the configuration takes: the extra-filter rule and the section flags follow it.
void frmVeskAirflow::FilterSection_Click(bool filterSection, bool mixBox) {
    VeskState& vesk = p_.lineState<VeskState>();
    ApplyVeskExtraFilterRule(*this);
    vesk.VeskFilterSection = filterSection;
    vesk.VeskMixBox = mixBox;
}

} // namespace tolvern::vesk
