/*
 * Turns a line's catalogue of control options into the rows that its screen, pricing, grid,
 * worksheet, submittal, letter and selection file work from. Most builders hand Walk a small
 * function that makes one row of one option, and Walk decides which options appear and in what
 * order. Grid labels and button names are passed on as the catalogue's own pointers, so its
 * strings must outlive the rows.
 */
#include "lines/shared/YesNoOptions.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

namespace {

// What `make` makes of each option of the sections, the sections in the order given.
template <class Row, class Option, class Make>
std::vector<Row> Walk(std::span<const Option> options, Sections sections, Make make) {
    // The catalogue is scanned once for each section asked for: sections {2, 1} list run 2 before
    // run 1, a section no option stands in adds nothing, and one named twice repeats its rows.
    std::vector<Row> rows;
    for (int section : sections)
        for (const Option& o : options)
            if (o.section == section) rows.push_back(make(o));
    return rows;
}

} // namespace

std::vector<kit::YesNoPair> YesNoScreenPairs(YesNoCatalogue options, Sections sections) {
    return Walk<kit::YesNoPair, YesNoOption>(options, sections, [](const YesNoOption& o) { return o.screen; });
}

// Takes no sections, so prices follow the catalogue's order. Options without a code are left out,
// as they have no price to look up.
std::vector<ControlOption> YesNoPrices(YesNoCatalogue options) {
    std::vector<ControlOption> prices;
    for (const YesNoOption& o : options)
        if (o.code) prices.push_back({o.screen.yes, o.code, o.item});
    return prices;
}

std::vector<GridRow> YesNoGridRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<GridRow, YesNoOption>(options, sections, [window](const YesNoOption& o) {
        const Condition set{window, {{If::Set, o.screen.yes}}};
        // A row without a code has no item of its own; Fixed makes the cell print Std whatever
        // item 0 of the slot holds.
        return o.code ? GridRow{o.gridLabel, set, o.item} : GridRow{o.gridLabel, set, 0, ValueRule::Fixed, "Std"};
    });
}

std::vector<ItemRow> YesNoWorksheetRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<ItemRow, YesNoOption>(options, sections, [window](const YesNoOption& o) {
        // The price splits as on the grid: a coded option points at its item, a standard one
        // carries the text Std.
        return ItemRow{window,
                       {{o.screen.yes, o.worksheet, nullptr, o.worksheetWidth}},
                       0,
                       o.code ? ItemPrice{o.item} : ItemPrice{0, "Std"},
                       Break::IfWritten};
    });
}

std::vector<OptionRow> YesNoSubmittalRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow, YesNoOption>(options, sections, [window](const YesNoOption& o) {
        return OptionRow{0, window, o.screen.yes, o.submittal};
    });
}

std::vector<OptionRow> YesNoLetterRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow, YesNoOption>(options, sections, [window](const YesNoOption& o) {
        return OptionRow{0, window, o.screen.yes, o.letter};
    });
}

std::vector<SelectionRow> YesNoFileRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<SelectionRow, YesNoOption>(options, sections, [window](const YesNoOption& o) {
        SelectionRow row = rows::Either(window, o.screen.yes, o.fileYes, o.screen.no, o.fileNo);
        // The older wording is added as a further text for the same yes button, so either wording
        // in a file selects the same answer.
        if (o.fileOlderYes) row.options.push_back({o.fileOlderYes, o.screen.yes});
        return row;
    });
}

std::vector<const char*> YesNoNoButtons(YesNoCatalogue options, Sections sections) {
    return Walk<const char*, YesNoOption>(options, sections, [](const YesNoOption& o) { return o.screen.no; });
}

std::vector<GridRow> CheckGridRows(CheckCatalogue options, const char* window, Sections sections) {
    return Walk<GridRow, CheckOption>(options, sections, [window](const CheckOption& o) {
        // No rule is named, so the cell follows Plain: the price as an amount, or C/F for the
        // marker.
        return GridRow{o.gridLabel, {window, {{If::Checked, o.box}}}, o.item};
    });
}

std::vector<ItemRow> CheckWorksheetRows(CheckCatalogue options, const char* window, Sections sections) {
    return Walk<ItemRow, CheckOption>(options, sections, [window](const CheckOption& o) {
        return ItemRow{window, {{o.box, o.worksheet, o.worksheetSecond}}, 0, {o.item}, Break::IfWritten};
    });
}

std::vector<OptionRow> CheckSubmittalRows(CheckCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow, CheckOption>(options, sections, [window](const CheckOption& o) {
        return OptionRow{0, window, o.box, o.submittal, o.submittalSecond};
    });
}

std::vector<OptionRow> CheckLetterRows(CheckCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow, CheckOption>(options, sections, [window](const CheckOption& o) {
        return OptionRow{0, window, o.box, o.letter};
    });
}

// Finds the option by comparing the text of the box name, since equal names may sit at different
// addresses.
SelectionRow CheckFileRow(CheckCatalogue options, const char* window, const char* box) {
    for (const CheckOption& o : options)
        if (std::string_view(o.box) == box) return rows::Check(window, o.box, o.fileChecked, o.fileUnchecked);
    // A name the catalogue lacks is a programming mistake; throwing shows it at once, where an
    // empty row would quietly lose the option from the file.
    throw std::logic_error(std::string("no check option ") + box);
}

} // namespace tolvern
