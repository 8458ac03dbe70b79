/*
 * Builds the grid, worksheet, document and selection-file rows of the housing options from the one
 * catalogue in the header, and tells which choice the screen has set. Find and Walk pick a run's
 * rows by a condition, so a text left null in the catalogue keeps that choice out of the place
 * that reads it. Only ChosenHousing and NoFilterSection read the form itself.
 */
#include "ATHousingOptions.h"

#include "ATWindows.h"
#include "platform/Form.h"

#include <stdexcept>
#include <utility>

namespace tolvern::at {

namespace {

// The run's choice that `holds`; a run without one is a fault of the catalogue.
template <class Holds> const HousingChoice& Find(HousingRun run, Holds holds) {
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && holds(c)) return c;
    throw std::logic_error("a housing run without the choice a place needs");
}

// What `make` makes of each choice of the run that `keep` keeps, in the catalogue's order.
template <class Row, class Keep, class Make> std::vector<Row> Walk(HousingRun run, Keep keep, Make make) {
    std::vector<Row> rows;
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && keep(c)) rows.push_back(make(c));
    return rows;
}

} // namespace

GridRow HousingGridRow(HousingRun run) {
    const HousingChoice& c = Find(run, [](const HousingChoice& h) { return h.gridLabel != nullptr; });
    // Where the label sits decides the condition: "Filter" is on the standard optFilterNo and
    // shows while that is not set, "SS Secondary" is on optHeatSS and shows while it is set.
    return {c.gridLabel, {AT, {{c.standard ? If::NotSet : If::Set, c.button}}}, c.item};
}

GridRow ExtensionsGridRow() {
    return {FieldExtensions.gridLabel, {AT, {{If::Counted, FieldExtensions.box}}}, FieldExtensions.item};
}

ItemRow HousingWorksheetRow(HousingRun run) {
    std::vector<ItemChoice> choices = Walk<ItemChoice>(
        run, [](const HousingChoice& c) { return c.worksheet != nullptr; },
        [](const HousingChoice& c) {
            return ItemChoice{c.button, c.worksheet};
        });
    // Every choice of a run prices into one item.
    const int item = Find(run, [](const HousingChoice&) { return true; }).item;
    return {AT, std::move(choices), 0, {item}, Break::IfWritten};
}

std::vector<OptionRow> HousingOptionRows(HousingRun run, const char* HousingChoice::*line, int group) {
    return Walk<OptionRow>(
        run, [line](const HousingChoice& c) { return c.*line != nullptr; },
        [line, group](const HousingChoice& c) {
            return OptionRow{group, AT, c.button, c.*line};
        });
}

OptionRow ExtensionsOptionRow(const char* HousingQuantity::*line) {
    return {0, AT, FieldExtensions.box, FieldExtensions.*line, nullptr, FieldExtensions.box};
}

SelectionRow HousingFileRow(HousingRun run) {
    SelectionRow row = rows::Choice(AT, {}, "");
    for (const HousingChoice& c : ATHousingChoices) {
        if (c.run != run) continue;
        // HeatExchanger gives one option, optHeatCRS, with optHeatSS as the fallback.
        // VibrationIsolation marks no fallback, so its three choices all become options, and
        // control and elseText stay as rows::Choice left them.
        if (c.fileOtherwise) {
            row.control = c.button;
            row.elseText = c.file;
        } else {
            row.options.push_back({c.file, c.button});
        }
    }
    return row;
}

SelectionRow ExtensionsFileRow() {
    return rows::Box(AT, FieldExtensions.box);
}

std::string WithQuantity(const char* line, const std::string& quantity) {
    std::string text = line;
    // The line must hold "{}": without it find gives npos and replace throws std::out_of_range.
    // With "2", "Qty {} Field Assembled Ext." becomes "Qty 2 Field Assembled Ext.".
    text.replace(text.find("{}"), 2, quantity);
    return text;
}

const HousingChoice* ChosenHousing(const Form& at, HousingRun run) {
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && at.option(c.button).value()) return &c;
    return nullptr;
}

bool NoFilterSection(const Form& at) {
    const HousingChoice* chosen = ChosenHousing(at, FilterSection);
    // With no filter button set, chosen is null and the answer is false.
    return chosen && chosen->standard;
}

} // namespace tolvern::at
