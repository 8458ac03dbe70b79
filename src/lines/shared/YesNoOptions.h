// The yes/no and check-box control options of a line's controls screen as one catalogue, a row an option.
// Every place that knows an option reads it from its row: its pair or box on the screen, its price, its grid
// row, its worksheet, submittal and letter lines and its selection-file line, so an option is added or
// changed in one place.
// The catalogue stands in runs (sections); each place lists the runs in its own order, within a run in the
// catalogue's. A row names its fields: one with a default may be left out, the others every row sets (the
// build warns of one left out).
#pragma once

#include "documents/ItemList.h"
#include "documents/OptionRows.h"
#include "jobfile/SelectionRows.h"
#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/UnitGrid.h"
#include "shell/ScreenKit.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace tolvern {

struct YesNoOption {
    int section; // the run it stands in
    kit::YesNoPair screen;
    // The price: the option code of the line's controls table, into `item`; an option without a code is
    // standard, shown as "Std".
    const char* code = nullptr;
    int item = 0;
    // The grid row's label; the worksheet's line, `worksheetWidth` points wide; the submittal's and the
    // letter's lines.
    const char* gridLabel;
    const char* worksheet;
    float worksheetWidth;
    const char *submittal, *letter;
    // The file's line: the yes text, the no text, and a yes text of an older program, read but never written.
    const char *fileYes, *fileNo, *fileOlderYes = nullptr;
};

// The CO and CO2 detectors, shipped loose, alike on every line that offers them: a row of the run `section`
// on the screen's frame `frame`.
constexpr YesNoOption CODetectorOption(int section, int frame) {
    return {.section = section,
            .screen = {.frame = frame,
                       .yes = "OptYesCODetector",
                       .caption = "CO Detector (Shipped loose)",
                       .no = "OptNoCODetector",
                       .lines = 1},
            .code = "COD",
            .item = CODetectorItem,
            .gridLabel = "CO Detector",
            .worksheet = "CO Detector Shipped Loose",
            .worksheetWidth = 140,
            .submittal = "CO Detector Shipped Loose",
            .letter = "- CO Detector Shipped Loose",
            .fileYes = "CO Detector",
            .fileNo = "No CO Detector"};
}
constexpr YesNoOption CO2DetectorOption(int section, int frame) {
    return {.section = section,
            .screen = {.frame = frame,
                       .yes = "optYesCO2",
                       .caption = "CO2 Detector (Shipped loose)",
                       .no = "optNoCO2",
                       .lines = 1},
            .code = "CO2",
            .item = CO2DetectorItem,
            .gridLabel = "CO2 Detector",
            .worksheet = "CO2 Detector Shipped Loose",
            .worksheetWidth = 140,
            .submittal = "CO2 Detector Shipped Loose",
            .letter = "- CO2 Detector Shipped Loose",
            .fileYes = "CO2 Detector",
            .fileNo = "No CO2 Detector"};
}

using YesNoCatalogue = std::span<const YesNoOption>;
using Sections = std::initializer_list<int>;

std::vector<kit::YesNoPair> YesNoScreenPairs(YesNoCatalogue options, Sections sections);
std::vector<ControlOption> YesNoPrices(YesNoCatalogue options);
std::vector<GridRow> YesNoGridRows(YesNoCatalogue options, const char* window, Sections sections);
std::vector<ItemRow> YesNoWorksheetRows(YesNoCatalogue options, const char* window, Sections sections);
std::vector<OptionRow> YesNoSubmittalRows(YesNoCatalogue options, const char* window, Sections sections);
std::vector<OptionRow> YesNoLetterRows(YesNoCatalogue options, const char* window, Sections sections);
std::vector<SelectionRow> YesNoFileRows(YesNoCatalogue options, const char* window, Sections sections);
// The no buttons of the options of these sections.
std::vector<const char*> YesNoNoButtons(YesNoCatalogue options, Sections sections);

// A control option of a single check box, priced when the box is checked. The box's place on the screen
// stays with its screen's layout.
struct CheckOption {
    int section; // the run it stands in
    const char* box;
    // The option code of the line's options table, into `item`; nullptr where the line prices it by a rule
    // of its own.
    const char* code = nullptr;
    int item;
    const char* gridLabel;
    // The worksheet's and the submittal's lines, each with a second line or nullptr; the letter's line.
    const char* worksheet;
    const char* worksheetSecond = nullptr;
    const char* submittal;
    const char* submittalSecond = nullptr;
    const char* letter;
    // The file's line: the text when checked and when not.
    const char *fileChecked, *fileUnchecked;
};

using CheckCatalogue = std::span<const CheckOption>;

std::vector<GridRow> CheckGridRows(CheckCatalogue options, const char* window, Sections sections);
std::vector<ItemRow> CheckWorksheetRows(CheckCatalogue options, const char* window, Sections sections);
std::vector<OptionRow> CheckSubmittalRows(CheckCatalogue options, const char* window, Sections sections);
std::vector<OptionRow> CheckLetterRows(CheckCatalogue options, const char* window, Sections sections);
// The file's row of one box: the file's order of rows is its own, not the catalogue's.
SelectionRow CheckFileRow(CheckCatalogue options, const char* window, const char* box);

} // namespace tolvern
