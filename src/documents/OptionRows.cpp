#include "documents/OptionRows.h"

#include "program/Program.h"

namespace tolvern {

namespace {

// A quantity box counts when it holds more than none.
bool RowChosen(const Form& f, const char* control) {
    const Control& c = f.control(control);
    return c.kind() == ControlKind::TextBox ? Val(static_cast<const TextBox&>(c).text()) > 0 : f.chosen(control);
}

std::string WithText(Program& p, const OptionRow& row) {
    std::string line = row.line;
    if (row.textOf) line.replace(line.find("{}"), 2, p.form(row.form).text(row.textOf));
    return line;
}

} // namespace

std::vector<std::string> ChosenOptionLines(Program& p, const std::vector<OptionRow>& rows) {
    std::vector<std::string> lines;
    bool chainPrinted = false;
    for (const OptionRow& row : rows) {
        if (!row.orElse) chainPrinted = false;
        if (chainPrinted) continue;
        if (row.control && !RowChosen(p.form(row.form), row.control)) continue;
        if (row.also && !row.also(p)) continue;
        lines.push_back(WithText(p, row));
        if (row.second) lines.emplace_back(row.second);
        if (row.third) lines.emplace_back(row.third);
        chainPrinted = true;
    }
    return lines;
}

} // namespace tolvern
