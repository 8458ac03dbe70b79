// The air-turnover housing options, a row a choice: its button and caption on the screen's housing frame,
// its price, its grid row, its worksheet, submittal and letter lines and its selection-file text; and the
// field-assembled extensions, a quantity, in one row of their own. Every place that knows a housing option
// reads it from its row, so an option is added or changed in one place.
// The choices of a run exclude each other on the screen; where a place takes the first choice set (the
// price, the worksheet's line, the file's text), it takes it in the catalogue's order.
#pragma once

#include "ATItems.h"
#include "documents/ItemList.h"
#include "documents/OptionRows.h"
#include "jobfile/SelectionRows.h"
#include "lines/shared/UnitGrid.h"
#include "shell/ScreenKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvern::at {

// The runs of the catalogue: each is one group of buttons on the screen.
enum HousingRun : int {
    FilterSection,
    HeatExchanger,
    VibrationIsolation,
};

// A row names its fields: one with a default may be left out, the others every row sets (the build warns of
// one left out).
struct HousingChoice {
    HousingRun run;
    const char* button;
    const char* caption;
    // The choice set at first, which prices nothing and prints no line.
    bool standard = false;
    // The price, into the run's `item`: a column of ATOptions, or for a filter section the sides and filter
    // type of its ATFilters row.
    const char* priceColumn = nullptr;
    int sides = 0;
    const char* filterType = nullptr;
    int item;
    // The run's grid row, on one of its choices: on the standard choice it shows while that is not set, on
    // another while it is set.
    const char* gridLabel = nullptr;
    // The worksheet's, the submittal's and the letter's lines; a standard choice has none.
    const char* worksheet = nullptr;
    const char* submittal = nullptr;
    const char* letter = nullptr;
    // The file's text; the run's choice marked `fileOtherwise` is written when none of the others is set.
    const char* file;
    bool fileOtherwise = false;
};

inline constexpr HousingChoice ATHousingChoices[] = {
    {.run = FilterSection,
     .button = "optFilterNo",
     .caption = "Filter Section Not Required",
     .standard = true,
     .item = FilterSectionItem,
     .gridLabel = "Filter",
     .file = "NO FILTER",
     .fileOtherwise = true},
    {.run = FilterSection,
     .button = "optFilterPleat2",
     .caption = "Filter Section with 30% Pleated Filters (2 sides of unit w/Filters)",
     .sides = 2,
     .filterType = "PLTD",
     .item = FilterSectionItem,
     .worksheet = "Filter Pleated 2 Sides",
     .submittal = "Filter Pleated 2 Sides",
     .letter = "- Filter Section Pleated 2 Sides",
     .file = "FILTER PLEATED 2 SIDES"},
    {.run = FilterSection,
     .button = "optFilterPleat3",
     .caption = "Filter Section with 30% Pleated Filters (3 sides of unit w/Filters)",
     .sides = 3,
     .filterType = "PLTD",
     .item = FilterSectionItem,
     .worksheet = "Filter Pleated 3 Sides",
     .submittal = "Filter Pleated 3 Sides",
     .letter = "- Filter Section Pleated 3 Sides",
     .file = "FILTER PLEATED 3 SIDES"},
    {.run = FilterSection,
     .button = "optFilterPleat4",
     .caption = "Filter Section with 30% Pleated Filters (4 sides of unit w/Filters)",
     .sides = 4,
     .filterType = "PLTD",
     .item = FilterSectionItem,
     .worksheet = "Filter Pleated 4 Sides",
     .submittal = "Filter Pleated 4 Sides",
     .letter = "- Filter Section Pleated 4 Sides",
     .file = "FILTER PLEATED 4 SIDES"},
    {.run = FilterSection,
     .button = "optFilterPoly2",
     .caption = "Filter Section with 30% Polyester Filters (2 sides of unit w/Filters)",
     .sides = 2,
     .filterType = "POLY",
     .item = FilterSectionItem,
     .worksheet = "Filter Poly 2 Sides",
     .submittal = "Filter Poly 2 Sides",
     .letter = "- Filter Section Poly 2 Sides",
     .file = "FILTER POLY 2 SIDES"},
    {.run = FilterSection,
     .button = "optFilterPoly3",
     .caption = "Filter Section with 30% Polyester Filters (3 sides of unit w/Filters)",
     .sides = 3,
     .filterType = "POLY",
     .item = FilterSectionItem,
     .worksheet = "Filter Poly 3 Sides",
     .submittal = "Filter Poly 3 Sides",
     .letter = "- Filter Section Poly 3 Sides",
     .file = "FILTER POLY 3 SIDES"},
    {.run = FilterSection,
     .button = "optFilterPoly4",
     .caption = "Filter Section with 30% Polyester Filters (4 sides of unit w/Filters)",
     .sides = 4,
     .filterType = "POLY",
     .item = FilterSectionItem,
     .worksheet = "Filter Poly 4 Sides",
     .submittal = "Filter Poly 4 Sides",
     .letter = "- Filter Section Poly 4 Sides",
     .file = "FILTER POLY 4 SIDES"},
    {.run = HeatExchanger,
     .button = "optHeatCRS",
     .caption = "Cold Rolled Steel (CRS)",
     .standard = true,
     .item = SSSecondaryItem,
     .file = "Sec Heat Exch CRS"},
    {.run = HeatExchanger,
     .button = "optHeatSS",
     .caption = "Stainless Steel (SS)",
     .priceColumn = "SSSecondaryPrice",
     .item = SSSecondaryItem,
     .gridLabel = "SS Secondary",
     .worksheet = "Stainless Steel Heat Exch",
     .submittal = "Stainless Steel Heat Exch",
     .letter = "- SS Secondary Heat Exchanger",
     .file = "Sec Heat Exch SS",
     .fileOtherwise = true},
    {.run = VibrationIsolation,
     .button = "optPadNeo",
     .caption = " Pad Mount Neoprene Type ",
     .priceColumn = "NeoPadPrice",
     .item = VibrationIsolationItem,
     .worksheet = "Pad Mnt Neoprene Type",
     .submittal = "Pad Mnt Neoprene Type",
     .letter = "- Pad Mnt Neoprene Type",
     .file = "Pad Mount Neoprene Type"},
    {.run = VibrationIsolation,
     .button = "optPadSpring",
     .caption = " Pad Mount Spring Type ",
     .priceColumn = "SpringPadprice",
     .item = VibrationIsolationItem,
     .worksheet = "Pad Mnt Spring Type",
     .submittal = "Pad Mnt Spring Type",
     .letter = "- Pad Mnt Spring Type",
     .file = "Pad Mount Spring Type"},
    {.run = VibrationIsolation,
     .button = "optExtVibeIsolationNo",
     .caption = " External Vibration Isolation Not Required ",
     .standard = true,
     .item = VibrationIsolationItem,
     .gridLabel = "Ext Vib",
     .file = "No External Vibration Isolation"},
};

// The 48-inch field-assembled extensions: a quantity box, priced together by the book's price a piece. Its
// lines hold "{}" where the quantity stands as typed.
struct HousingQuantity {
    const char* box;
    const char* caption;
    const char* priceColumn;
    int item;
    const char* gridLabel;
    const char* worksheet;
    float worksheetWidth;
    const char *submittal, *letter;
};

inline constexpr HousingQuantity FieldExtensions{.box = "txtFieldQty",
                                                 .caption = "48\" Field Assembled Extensions.   Qty:",
                                                 .priceColumn = "48ExtPrice",
                                                 .item = FieldExtensionsItem,
                                                 .gridLabel = "Extensions",
                                                 .worksheet = "Qty {} Field Assembled Ext.",
                                                 .worksheetWidth = 180,
                                                 .submittal = "Qty {} Field Assembled Ext.",
                                                 .letter = "- Field Extensions, Qty {}"};

// The screen's row of one choice, named by its button; a name the catalogue has not stops the build.
consteval kit::GroupRow HousingScreenRow(std::string_view button) {
    for (const HousingChoice& c : ATHousingChoices)
        if (button == c.button) return {kit::Kind::Option, c.caption, c.button, 1, c.standard ? kit::Set : 0u};
    throw "no housing choice of that button";
}

// The places' rows of one run, in the catalogue's order; and those of the extensions.
GridRow HousingGridRow(HousingRun run);
GridRow ExtensionsGridRow();
ItemRow HousingWorksheetRow(HousingRun run);
// The submittal's or the letter's lines (`line` one of HousingChoice's), as alternatives of `group`.
std::vector<OptionRow> HousingOptionRows(HousingRun run, const char* HousingChoice::*line, int group);
OptionRow ExtensionsOptionRow(const char* HousingQuantity::*line);
SelectionRow HousingFileRow(HousingRun run);
SelectionRow ExtensionsFileRow();
// An extensions line with the quantity in place of its "{}".
std::string WithQuantity(const char* line, const std::string& quantity);

// The first choice of the run set on the air-turnover screen `at`, nullptr when none is.
const HousingChoice* ChosenHousing(const Form& at, HousingRun run);
// Whether `at` has the standard filter choice set: no filter section.
bool NoFilterSection(const Form& at);

} // namespace tolvern::at
