#include "lines/shared/YesNoOptions.h"

namespace tolvern {

namespace {

// What `make` makes of each option of the sections, the sections in the order given.
template <class Row, class Make> std::vector<Row> Walk(YesNoCatalogue options, Sections sections, Make make) {
    std::vector<Row> rows;
    for (int section : sections)
        for (const YesNoOption& o : options)
            if (o.section == section) rows.push_back(make(o));
    return rows;
}

} // namespace

std::vector<kit::YesNoPair> YesNoScreenPairs(YesNoCatalogue options, Sections sections) {
    return Walk<kit::YesNoPair>(options, sections, [](const YesNoOption& o) { return o.screen; });
}

std::vector<ControlOption> YesNoPrices(YesNoCatalogue options) {
    std::vector<ControlOption> prices;
    for (const YesNoOption& o : options)
        if (o.code) prices.push_back({o.screen.yes, o.code, o.item});
    return prices;
}

std::vector<GridRow> YesNoGridRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<GridRow>(options, sections, [window](const YesNoOption& o) {
        const Condition set{window, {{If::Set, o.screen.yes}}};
        return o.code ? GridRow{o.gridLabel, set, o.item} : GridRow{o.gridLabel, set, 0, ValueRule::Fixed, "Std"};
    });
}

std::vector<ItemRow> YesNoWorksheetRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<ItemRow>(options, sections, [window](const YesNoOption& o) {
        return ItemRow{window,
                       {{o.screen.yes, o.worksheet, nullptr, o.worksheetWidth}},
                       0,
                       o.code ? ItemPrice{o.item} : ItemPrice{0, "Std"},
                       Break::IfWritten};
    });
}

std::vector<OptionRow> YesNoSubmittalRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow>(options, sections, [window](const YesNoOption& o) {
        return OptionRow{0, window, o.screen.yes, o.submittal};
    });
}

std::vector<OptionRow> YesNoLetterRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<OptionRow>(options, sections, [window](const YesNoOption& o) {
        return OptionRow{0, window, o.screen.yes, o.letter};
    });
}

std::vector<SelectionRow> YesNoFileRows(YesNoCatalogue options, const char* window, Sections sections) {
    return Walk<SelectionRow>(options, sections, [window](const YesNoOption& o) {
        SelectionRow row = rows::Either(window, o.screen.yes, o.fileYes, o.screen.no, o.fileNo);
        if (o.fileOlderYes) row.options.push_back({o.fileOlderYes, o.screen.yes});
        return row;
    });
}

std::vector<const char*> YesNoNoButtons(YesNoCatalogue options, Sections sections) {
    return Walk<const char*>(options, sections, [](const YesNoOption& o) { return o.screen.no; });
}

} // namespace tolvern
