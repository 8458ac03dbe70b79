// The choices of the Vesk Airflow screen's filter-section group as one catalogue, a row a button: the four
// OA filter sections, the four mix boxes with an end return and the four with a side return. Every place
// that knows a section reads it from its row: its price and weight, the checks, the pressure drop, the
// worksheet, submittal and letter lines, the selection-file line and the button's caption on the screen.
// The buttons are one option group, so at most one row is ever chosen and no place depends on the order of
// the rows; they stand in the screen's order, which the file's choices follow. An OA filter section stands
// in front of an evaporative module where there is one: it is priced and insulated at the module's size, and
// its document lines follow the section prefix (the model or the module). Every section is priced into the
// filter-section item and weighed into the filter weight item. A row names every field it sets; a field
// with a default may be left out.
#pragma once

#include "modVeskWeightColumns.h"
#include "shell/ControlCondition.h"
#include "shell/ScreenKit.h"

#include <string_view>
#include <vector>

namespace tolvern::vesk {

enum class SectionKind { OAFilter, EndMixBox, SideMixBox };

struct VeskFilterSection {
    // The button and its caption on the screen, `lines` lines high.
    const char* button;
    const char* caption;
    int lines = 1;
    SectionKind kind;
    // The price in SVeskAirflow: the section's column on a horizontal and on an upright unit; the column of
    // one set of its filters, added to the section and the price of each extra set (nullptr without
    // filters); the side return's added column (nullptr for none). They add up in this order.
    const char* horizontalColumn;
    const char* uprightColumn;
    const char* filterColumn = nullptr;
    const char* sideReturnColumn = nullptr;
    // The column of SVeskHousing2 that prices the section's insulation.
    const char* insulationColumn;
    // The section's row of SVeskWeights and the designation its column follows.
    const char* weightRow;
    Designation weightBy;
    // The pressure drop its filters add to the entered ESP, in inches w.c.
    double pressureDrop = 0;
    // A horizontal unit's mix box that stands on four legs of its own.
    bool ownLegs = false;
    // The worksheet's two lines, the submittal's line with a second line or nullptr, and the letter's line
    // after its dash.
    const char* worksheet;
    const char* worksheetSecond;
    const char* submittal;
    const char* submittalSecond = nullptr;
    const char* letter;
    // The file's text.
    const char* file;
};

inline constexpr VeskFilterSection VeskFilterSections[] = {
    {.button = "optFilter",
     .caption = "OA Filter Section without Filters",
     .kind = SectionKind::OAFilter,
     .horizontalColumn = "FILTERH",
     .uprightColumn = "FILTERU",
     .insulationColumn = "Filter",
     .weightRow = "FILTER",
     .weightBy = Designation::AirflowKey,
     .worksheet = " OA Filter Section",
     .worksheetSecond = "  without Filters",
     .submittal = " OA Filter Section without Filters",
     .letter = " OA Filter Section w/o Filters",
     .file = "Filter Section without Filters"},
    {.button = "optFilterPoly",
     .caption = "OA Filter Section with Poly Filters",
     .kind = SectionKind::OAFilter,
     .horizontalColumn = "FILTERH",
     .uprightColumn = "FILTERU",
     .filterColumn = "FILTERPOLY",
     .insulationColumn = "Filter",
     .weightRow = "FILTERPOLY",
     .weightBy = Designation::AirflowKey,
     .pressureDrop = 0.25,
     .worksheet = " OA Filter Section",
     .worksheetSecond = "  with Poly Filters",
     .submittal = " OA Filter Section with Poly Filters",
     .letter = " OA Filter Section with Poly Filters",
     .file = "Filter Section with Poly Filters"},
    {.button = "optFilterPleat",
     .caption = "OA Filter Section with Pleated Filters",
     .kind = SectionKind::OAFilter,
     .horizontalColumn = "FILTERH",
     .uprightColumn = "FILTERU",
     .filterColumn = "FILTERPLEAT",
     .insulationColumn = "Filter",
     .weightRow = "FILTERPLEAT",
     .weightBy = Designation::AirflowKey,
     .pressureDrop = 0.25,
     .worksheet = " OA Filter Section",
     .worksheetSecond = "  with Pleated Filters",
     .submittal = " OA Filter Section with Pleated Filters",
     .letter = " OA Filter Section with Pleated Filters",
     .file = "Filter Section with Pleated Filters"},
    {.button = "optFilterAlum",
     .caption = "OA Filter with Aluminum Filters",
     .kind = SectionKind::OAFilter,
     .horizontalColumn = "FILTERH",
     .uprightColumn = "FILTERU",
     .filterColumn = "FILTERALUM",
     .insulationColumn = "Filter",
     .weightRow = "FILTERALUM",
     .weightBy = Designation::AirflowKey,
     .pressureDrop = 0.15,
     .worksheet = " OA Filter Section",
     .worksheetSecond = "  with Aluminum Filters",
     .submittal = " OA Filter Section with Aluminum Filters",
     .letter = " OA Filter Section with Aluminum Filters",
     .file = "Filter Section with Aluminum Filters"},
    {.button = "optMixBox",
     .caption = "Mix Box Section without Filters (AM/FR)",
     .kind = SectionKind::EndMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOX",
     .weightBy = Designation::BaseModel,
     .worksheet = "Mix Box Section",
     .worksheetSecond = "  without Filters",
     .submittal = "Mix Box Section w/o Filters",
     .letter = "Mix Box Section w/o Filters",
     .file = "Mix Box without Filters"},
    {.button = "optMixboxPoly",
     .caption = "Mix Box Section with Poly Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::EndMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERPOLY",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXPOLY",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.25,
     .ownLegs = true,
     .worksheet = "Mix Box Section",
     .worksheetSecond = "  with Poly Filters",
     .submittal = "Mix Box Section with Poly Filters",
     .letter = "Mix Box Section with Poly Filters",
     .file = "Mix Box with Poly Filters"},
    {.button = "optMixboxPleat",
     .caption = "MixBox Section with Pleated Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::EndMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERPLEAT",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXPLEAT",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.25,
     .ownLegs = true,
     .worksheet = "Mix Box Section",
     .worksheetSecond = "  with Pleated Filters",
     .submittal = "Mix Box Section with Pleated Filters",
     .letter = "Mix Box Section with Pleated Filters",
     .file = "Mix Box with Pleated Filters"},
    {.button = "optMixboxAlum",
     .caption = "Mix Box Section with Aluminum Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::EndMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERALUM",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXALUM",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.15,
     .ownLegs = true,
     .worksheet = "Mix Box Section",
     .worksheetSecond = "  with Aluminum Filters",
     .submittal = "Mix Box Filter Section with Aluminum Filters",
     .letter = "Mix Box Filter Section with Aluminum Filters",
     .file = "Mix Box with Aluminum Filters"},
    {.button = "optMixBoxSide",
     .caption = "Mix Box Section with Side Return and without Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::SideMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .sideReturnColumn = "FILTERSIDEADD",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOX",
     .weightBy = Designation::BaseModel,
     .ownLegs = true,
     .worksheet = "Mix Box Section w/Side Return",
     .worksheetSecond = "  without Filters",
     .submittal = "Mix Box Section w/Side Return",
     .submittalSecond = "  w/o Filters",
     .letter = "Mix Box Section w/Side Return w/o Filters",
     .file = "Mix Box Side without Filters"},
    {.button = "optMixBoxSidePoly",
     .caption = "Mix Box Section with Side Return and  with Poly Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::SideMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERPOLY",
     .sideReturnColumn = "FILTERSIDEADD",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXPOLY",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.25,
     .ownLegs = true,
     .worksheet = "Mix Box Section w/Side Return",
     .worksheetSecond = "  with Ploy Filters",
     .submittal = "Mix Box Section w/Side Return",
     .submittalSecond = "  with Poly Filters",
     .letter = "Mix Box Section w/Side Return with Poly Filters",
     .file = "Mix Box Side with Poly Filters"},
    {.button = "optMixBoxSidePleat",
     .caption = "Mix Box Section with Side Return and with Pleated Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::SideMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERPLEAT",
     .sideReturnColumn = "FILTERSIDEADD",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXPLEAT",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.25,
     .ownLegs = true,
     .worksheet = "Mix Box Section w/Side Return",
     .worksheetSecond = "  with Pleated Filters",
     .submittal = "Mix Box Section w/Side Return",
     .submittalSecond = "  with Pleated Filters",
     .letter = "Mix Box Section w/Side Return with Pleated Filters",
     .file = "Mix Box Side with Pleated Filters"},
    {.button = "optMixBoxSideAlum",
     .caption = "Mix Box Section with Side Return and with Aluminum Filters (AM/FR)",
     .lines = 2,
     .kind = SectionKind::SideMixBox,
     .horizontalColumn = "MIXBOXH",
     .uprightColumn = "MIXBOXU",
     .filterColumn = "FILTERALUM",
     .sideReturnColumn = "FILTERSIDEADD",
     .insulationColumn = "MixBox",
     .weightRow = "MIXBOXALUM",
     .weightBy = Designation::BaseModel,
     .pressureDrop = 0.15,
     .ownLegs = true,
     .worksheet = "Mix Box Section w/Side Return",
     .worksheetSecond = "  with Aluminum Filters",
     .submittal = "Mix Box Section w/Side Return",
     .submittalSecond = "  with Aluminum Filters",
     .letter = "Mix Box Section w/Side Return with Aluminum Filters",
     .file = "Mix Box Side with Aluminum Filters"},
};

// The screen's row of one section, named by its button; a name the catalogue has not stops the build.
consteval kit::GroupRow FilterSectionScreenRow(std::string_view button) {
    for (const VeskFilterSection& section : VeskFilterSections)
        if (button == section.button) return {kit::Kind::Option, section.caption, section.button, section.lines};
    throw "no filter section of that button";
}

inline bool IsMixBox(const VeskFilterSection& section) {
    return section.kind != SectionKind::OAFilter;
}
// A section that holds filters, of which extra sets can be ordered.
inline bool HoldsFilters(const VeskFilterSection& section) {
    return section.filterColumn != nullptr;
}

// The row of the button set on the Airflow screen `airflow`; nullptr while none is.
const VeskFilterSection* ChosenFilterSection(const Form& airflow);
// Whether the section set on `airflow` is a mix box on legs of its own.
bool MixBoxOnOwnLegs(const Form& airflow);
// The tests of the OA filter sections' buttons and of the mix boxes', any of which set holds.
std::vector<ControlTest> OAFilterTests();
std::vector<ControlTest> MixBoxTests();

} // namespace tolvern::vesk
