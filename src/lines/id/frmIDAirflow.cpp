// The indirect-fired Airflow screen. Its one rule keeps the three extra sets of filters with the plain
// filter medium they belong to; it runs alike whether the user or the selection-file reader chooses the
// filter. The notes on louvers and plenums are cautions, not rules.
#include "frmIDAirflow.h"

#include "IDWindows.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

#include <string_view>

namespace tolvern::id {

using namespace kit;
using namespace palette;

namespace {

// The left column ends at 105 + 3960 = 4065, which leaves 15 before the right one; that ends at
// 8040, inside the panel's width of 8296.
constexpr int LeftColumn = 105, RightColumn = 4080, ColumnWidth = 3960;

using K = Kind;
// The height of 6001 is given again in Layout below, and the two have to agree.
const Element Panel{K::Frame, "fraMainAir", nullptr, 0, 840, 8296, 6001};
// clang-format off
const OptionGroup Groups[] = {
    {"fraOptA", 1, LeftColumn, 30, ColumnWidth, 900, "Inlet Dampers:",
     {{K::Option, "Motorized Inlet Damper", "optInlet"},
      {K::Option, "Low-Leak Inlet Damper ", "optInletLow"},
      {K::Option, "Inlet Damper Not Required", "optInletNo", 1, Set}}},
    {"fraOptA", 2, LeftColumn, 960, ColumnWidth, 900, "Discharge  Dampers:",
     {{K::Option, "Motorized Discharge Damper", "optDisDampMtr"},
      {K::Option, "Motorized Low-Leak Discharge Damper ", "optDisDampLow"},
      {K::Option, "Discharge Damper Not Required", "optDisDampNo", 1, Set}}},
    {"fraOptA", 3, RightColumn, 30, ColumnWidth, 1920, "Discharge Louvers:",
     {{K::Option, "Double-Deflection Discharge Louvers", "optDisLouvDouble"},
      {K::Option, "3-Way Discharge Plenum", "optDisLouv3way"},
      {K::Option, "4-Way Discharge Plenum", "optDisLouv4way"},
      {K::Option, "Discharge Louver Not Required ", "optDisLouvNo", 1, Set},
      {K::Caution, "Double Deflection Louvers are only available on units with end or side discharge.", "Label7", 2},
      {K::Caution, "3-Way and 4-Way Discharge Plenums are not available on horizontal units with end discharge.", "Label2", 2}}},
    {"fraOptA", 6, RightColumn, 2010, ColumnWidth, 1305, "Mixing Box:",
     {{K::Option, " Mixing Box ", "optMixBoxYes"},
      {K::Option, " Mixing Box with Low Leak Dampers", "optMixingBoxLowLeak"},
      {K::Option, " Mixing Box Not Required ", "optMixBoxNo", 1, Set},
      {K::Caution, "Mixing Box includes potentiometer to be installed on remote panel.", "lblLABEL", 2, 0, 0}}},
    {"fraOptA", 0, RightColumn, 3375, ColumnWidth, 690, "Inlet Hood:",
     {{K::Option, "Inlet Hood with Birdscreen ", "optHoodBird"},
      {K::Option, "Inlet Hood Not Required", "optHoodNo", 1, Set}}},
    {"fraOptA", 5, RightColumn, 4125, ColumnWidth, 1095, "Secondary Heat Exchanger:",
     {{K::Option, "Stainless Steel (SS)", "optHeatSS"},
      {K::Option, "Cold Rolled Steel (CRS)", "optHeatCRS", 1, Set},
      {K::Caution, "Use stainless steel heat exchanger if exposed to air below 40\u00b0 F/4\u00b0 C.", "lblLABEL", 2, 0, 1}}},
};

// The filter section: each plain medium with its extra set in a small frame under it, the high-efficiency
// kinds with the labels that tell them apart.
constexpr int Row = ChoiceHeight, Caution = LineHeight, Inner = ColumnWidth - OptionLeft - 30;
// Indented rows and option rows share one right edge: each width takes off its own left offset and
// 30 more, so both end at 3930 in a column of 3960.
constexpr int ExtraLeft = CautionLeft, ExtraWidth = ColumnWidth - CautionLeft - 30;
// Tops are running sums of the rows above, with 15 more after each block of notes. The 60-65%
// button starts at 255 + 6 * Row and its note one Row lower, so the next button stands at 255 + 7
// * Row + Caution + 15, written as 270 + 7 * Row + Caution. A row put in the middle moves all the
// tops below it and may need a taller frame. The extra sets start disabled because "Not Required"
// starts chosen, which already agrees with the filter rule.
const Element Filters[] = {
    {K::Frame, "fraOptA", "fraMainAir", LeftColumn, 1890, ColumnWidth, 3210, "", 0, 0, {}, {}, 7},
    {K::Heading, nullptr, "fraOptA", 30, 0, ColumnWidth - 60, 240, "Outside Air Filter Sections:"},
    {K::Rule, nullptr, "fraOptA", 30, 240, ColumnWidth - 60, 0},
    {K::Option, "optFiltPerm", "fraOptA", OptionLeft, 255, Inner, Row, " Filter Section w/Permanent Filters "},
    {K::Frame, "fraFilter1", "fraOptA", ExtraLeft, 255 + Row, ExtraWidth, Row},
    {K::Check, "chkFilterExtraPerm", "fraFilter1", 0, 0, ExtraWidth, Row, "Extra Set of Permanent Filters", Disabled},
    {K::Option, "optFiltPleat", "fraOptA", OptionLeft, 255 + 2 * Row, Inner, Row, " Filter Section w/30% Pleated Filters"},
    {K::Frame, "fraFilter2", "fraOptA", ExtraLeft, 255 + 3 * Row, ExtraWidth, Row},
    {K::Check, "chkFilterExtraPleated", "fraFilter2", 0, 0, ExtraWidth, Row, "Extra Set of 30% Pleated Filters", Disabled},
    {K::Option, "optFiltPoly", "fraOptA", OptionLeft, 255 + 4 * Row, Inner, Row, " Filter Section w/30% Poly Filters "},
    {K::Frame, "fraFilter3", "fraOptA", ExtraLeft, 255 + 5 * Row, ExtraWidth, Row},
    {K::Check, "chkFilterExtraPoly", "fraFilter3", 0, 0, ExtraWidth, Row, "Extra Set of 30% Poly Filters", Disabled},
    {K::Option, "optFilterBag60", "fraOptA", OptionLeft, 255 + 6 * Row, Inner, Row, " Filter Section w/Medium Efficiency 60-65%"},
    {K::Caution, "lblFilter1", "fraOptA", CautionLeft, 255 + 7 * Row, ExtraWidth, Caution, "Bag Filters (includes 30% Pleated Pre-Filter)"},
    {K::Option, "optFilterBag90", "fraOptA", OptionLeft, 270 + 7 * Row + Caution, Inner, Row, " Filter Section w/High Efficiency 90-95%"},
    {K::Caution, "lblFilter2", "fraOptA", CautionLeft, 270 + 8 * Row + Caution, ExtraWidth, Caution, "Bag Filters (includes 30% Pleated Pre-Filter)"},
    {K::Option, "optFilterCartridge", "fraOptA", OptionLeft, 285 + 8 * Row + 2 * Caution, Inner, Row, " Filter Section w/High Efficiency 90-95%"},
    {K::Caution, "lblFilter3", "fraOptA", CautionLeft, 285 + 9 * Row + 2 * Caution, ExtraWidth, Caution, "Cartridge Filters "},
    {K::Caution, "lblFilter4", "fraOptA", CautionLeft, 285 + 9 * Row + 3 * Caution, ExtraWidth, Caution, "(includes 30% Pleated Pre-Filter)"},
    {K::Option, "optFiltNo", "fraOptA", OptionLeft, 300 + 9 * Row + 4 * Caution, Inner, Row, " Filter Section Not Required ", Set},
};
// clang-format on

const char* const ExtraSets[] = {"chkFilterExtraPerm", "chkFilterExtraPoly", "chkFilterExtraPleated"};

// Each filter button and the extra set it opens, if any.
struct FilterSpec {
    const char* name;
    // Null for a filter without an extra set, which closes all three boxes.
    const char* extraSet;
};
const FilterSpec FilterButtons[] = {
    {"optFiltPerm", "chkFilterExtraPerm"},
    {"optFiltPleat", "chkFilterExtraPleated"},
    {"optFiltPoly", "chkFilterExtraPoly"},
    {"optFilterBag60", nullptr},
    {"optFilterBag90", nullptr},
    {"optFilterCartridge", nullptr},
    {"optFiltNo", nullptr},
};

// Only the chosen plain medium's extra set is open, and a closed one is unchecked.
void OpenExtraSet(Form& f, const char* extraSet) {
    // Visits all three boxes, not just the one to open, so that a mark left from an earlier choice
    // goes too. Changing from permanent to pleated filters disables and clears chkFilterExtraPerm
    // and enables chkFilterExtraPleated.
    for (const char* name : ExtraSets) {
        CheckBox& box = f.check(name);
        // The null test has to come first, since a string_view must not be compared with a null
        // pointer. The comparison is by text because equal literals in the two tables need not
        // share an address.
        const bool open = extraSet && std::string_view(name) == extraSet;
        box.setEnabled(open);
        // The open box keeps its value here, which lets the rule run on an opened job without
        // losing a valid extra set.
        if (!open) box.setValue(0);
    }
}

// The rule, and every filter choice starts the open extra set unchecked too.
void FilterToExtraSets(Form& f, const char* extraSet) {
    OpenExtraSet(f, extraSet);
    // This is where a click differs from ApplyIDFilterRule. A mark set before the filter is chosen
    // is lost, so whoever fills in the screen has to choose the filter first and check its extra
    // set afterwards.
    if (extraSet) f.check(extraSet).setValue(0);
}

// The option frames share the name fraOptA and are told apart by index. The ranges 0 to 3 and 5 to
// 7 cover the six groups and the filter frame, which is 7; no frame here has index 4, and one
// given that number would need the ranges changed.
const ColorScheme Colors{
    true,
    {{"fraMisc"}, {"fraMainAir"}, {"fraMenu"}, {"fraOptA", 0, 3}, {"fraOptA", 5, 7}},
    Options::AllBut,
    {"optDisLouv3way", "optFilterBag60", "optFilterBag90", "optFilterCartridge", "optMixingBoxLowLeak"}};
const ScreenLayout Layout{WideSeparatorToolbar, {{"fraMainAir", 6001}}};

} // namespace

// Stops at the first chosen button in table order and goes straight to OpenExtraSet, so with
// pleated filters chosen and their extra set checked, the mark stays while the other two boxes are
// cleared.
void ApplyIDFilterRule(Form& frmIDAirflow) {
    for (const FilterSpec& filter : FilterButtons)
        if (frmIDAirflow.chosen(filter.name)) return OpenExtraSet(frmIDAirflow, filter.extraSet);
    // Reached when no filter button is chosen at all; the extra sets are then closed as for a
    // filter that has none.
    OpenExtraSet(frmIDAirflow, nullptr);
}

void SetColorIDAirflow(Form& frmIDAirflow) {
    ApplyColors(frmIDAirflow, Colors);
}
void SetFramesIDAirflow(Form& frmIDAirflow) {
    ApplyLayout(frmIDAirflow, Layout);
}

// The order matters: the panel comes first because the filter frame names fraMainAir as its
// parent, and the buttons must exist before their handlers can be attached.
frmIDAirflow::frmIDAirflow(Program& p) : Form(Airflow), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption("Brandmoor Indirect Fired ");
    Build(*this, Panel, Groups);
    Build(*this, Filters);

    // Copies the pointer out of the table row; it points to a string literal, so it stays valid
    // for as long as the handler does.
    for (const FilterSpec& filter : FilterButtons)
        option(filter.name).Click += [this, extraSet = filter.extraSet] { FilterToExtraSets(*this, extraSet); };

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

// Colours and layout work on controls that the constructor has already built.
void frmIDAirflow::Load() {
    SetColorIDAirflow(*this);
    SetFramesIDAirflow(*this);
}

void frmIDAirflow::Unload(bool&) {
    ScreenClosed(p_, *this);
}

} // namespace tolvern::id
