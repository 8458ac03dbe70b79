#include "documents/OptionRows.h"

#include "program/Program.h"
#include "shell/ControlCondition.h"

namespace tolvern {

namespace {

std::string WithText(Program& p, const OptionRow& row) {
    std::string line = row.line;
    if (row.textOf) {
        const Control& c = p.form(row.form).control(row.textOf);
        const std::string text = c.kind() == ControlKind::ComboBox ? static_cast<const ComboBox&>(c).text()
                                                                   : static_cast<const TextBox&>(c).text();
        line.replace(line.find("{}"), 2, text);
    }
    return line;
}

} // namespace

std::vector<std::string> ChosenOptionLines(Program& p, const std::vector<OptionRow>& rows) {
    std::vector<std::string> lines;
    RowGroups groups;
    for (const OptionRow& row : rows) {
        if (!groups.open(row.group)) continue;
        if (row.control && !IsChosen(p.form(row.form).control(row.control))) continue;
        if (row.also && !row.also(p)) continue;
        lines.push_back(WithText(p, row));
        if (row.second) lines.emplace_back(row.second);
        if (row.third) lines.emplace_back(row.third);
        groups.take(row.group);
    }
    return lines;
}

} // namespace tolvern
