/*
 * Turns tables of option rows into the lines of text a document lists. Some functions build ready
 * tables for a form, Joined strings tables together, and ChosenOptionLines walks the result once,
 * testing each row against the program's forms. Table order sets the order of the lines and also
 * which alternative of a group wins.
 */
#include "documents/OptionRows.h"

#include "documents/DocumentText.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <string_view>

namespace tolvern {

namespace {

std::string WithText(Program& p, const OptionRow& row) {
    std::string line = row.line;
    if (!row.textOf) return line;
    const std::string text = p.form(row.form).text(row.textOf);
    const bool ownCount = row.control && std::string_view(row.control) == row.textOf;
    // A row with `textOf` must have "{}" in its line: without it find gives npos and replace
    // throws. Only the first "{}" is filled; a row's own quantity "03" goes in as "3", another
    // box's "03" as typed.
    line.replace(line.find("{}"), 2, ownCount ? CountText(text) : text);
    return line;
}

} // namespace

std::vector<OptionRow> BurnerTypeRows(int group, const char* form) {
    return {
        {group, form, "optBurnOnOff", "On/Off Burner Type"},
        {group, form, "optBurnHighLow", "High/Low/Off Burner Type"},
        {group, form, "optBurnFullMod", "Full Modulating Burner Type"},
        {group, form, "optBurnFull31", "Full Modulating Burner Type", "(3:1 Turndown)"},
        {group, form, "optBurnFull81", "Full Modulating Burner Type", "(8:1 Turndown)"},
        {group, form, "optBurnFull101", "Full Modulating Burner Type", "(10:1 Turndown)"},
    };
}

// The two nullptr in the last row fill `textOf` and `also`, which stand before `third` in
// OptionRow.
std::vector<OptionRow> RemotePanelRows(int group, const char* form) {
    // clang-format off
    return {
        {group, form, "optRP81bo", "8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"},
        {group, form, "optRP81SL", "8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"},
        {group, form, "optRP85RS", "8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"},
        {group, form, "optRP85mod", "8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
         nullptr, nullptr, "Outside the Heated Space) Sensor Shipped Loose"},
    };
    // clang-format on
}

// Group numbers are not changed, so tables that share a nonzero number become one chain of
// alternatives.
std::vector<OptionRow> Joined(std::initializer_list<std::vector<OptionRow>> tables) {
    std::vector<OptionRow> rows;
    for (const auto& table : tables)
        rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

std::vector<std::string> ChosenOptionLines(const LineSlot& s, const std::vector<OptionRow>& rows) {
    Program& p = s.p;
    std::vector<std::string> lines;
    RowGroups groups;
    for (const OptionRow& row : rows) {
        if (!groups.open(row.group)) continue;
        // A row without a control skips the form altogether, so its `form` is not looked up here.
        if (row.control && !IsChosen(p.form(row.form), row.control)) continue;
        if (row.also && !row.also(s)) continue;
        lines.push_back(WithText(p, row));
        if (row.second) lines.emplace_back(row.second);
        if (row.third) lines.emplace_back(row.third);
        // Taken only once the row has passed both tests, so an alternative that fails leaves its
        // group open for the next.
        groups.take(row.group);
    }
    return lines;
}

} // namespace tolvern
