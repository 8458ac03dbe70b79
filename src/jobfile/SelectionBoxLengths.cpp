// The text boxes a line's file writes, each held to the length it keeps, as the user's keys hold it: a save
// and an opening both refuse a box that holds more.
#include "jobfile/SelectionBoxLengths.h"

#include "order/SupplementalItems.h"
#include "program/Program.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern {

bool HoldsItems(const SelectionRow& row) {
    return row.kind == RowKind::SupplementalItems || (row.kind == RowKind::Step && row.step->supplementalItems);
}

namespace {

// The one text box of a row of one line: its own, or the one among a step's controls.
const TextBox* OneTextBox(Program& p, const SelectionRow& row) {
    std::vector<std::pair<const char*, const char*>> controls;
    if (row.kind == RowKind::Text) controls.emplace_back(row.window, row.control);
    if (row.kind == RowKind::Step) controls = row.step->controls;
    const TextBox* found = nullptr;
    const char* shownWindow = nullptr;
    Form* f = nullptr;
    for (const auto& [window, control] : controls) {
        if (window == nullptr || control == nullptr) continue;
        // A step's controls mostly stand on one window: it is looked up once.
        if (f == nullptr || std::string_view(window) != shownWindow) {
            f = &p.form(window);
            shownWindow = window;
        }
        Control& c = f->control(control);
        if (c.kind() != ControlKind::TextBox) continue;
        if (found != nullptr) return nullptr;
        found = static_cast<const TextBox*>(&c);
    }
    return found;
}

// A text box a row fills, by the line (from 0) a refusal names: its one line, a supplemental item's
// description line, or the last line of a text of several lines (as a value too long for any box is named),
// which names its box itself and is shown whole.
struct LineBox {
    int line;
    const TextBox* box;
    int item = 0;                // the supplemental item whose description it is
    const char* block = nullptr; // the name of a text of several lines
};

std::vector<LineBox> BoxesOfRow(Program& p, const WrittenRow& row) {
    const SelectionRow& r = *row.row;
    if (HoldsItems(r)) {
        std::vector<LineBox> boxes;
        const Form& items = p.form("frmSpecials");
        for (int line = row.first, n = 1; line < row.end; line += 4, ++n)
            boxes.push_back({line, &items.textBox(DescriptionBox(n)), n});
        return boxes;
    }
    if (r.kind == RowKind::TextBlock) return {{row.end - 2, &p.form(r.window).textBox(r.control), 0, r.elseText}};
    if (row.end != row.first + 1) return {};
    const TextBox* box = OneTextBox(p, r);
    if (box == nullptr) return {};
    return {{row.first, box}};
}

std::string NameOf(const LineBox& b) {
    if (b.item != 0) return "the description of supplemental item " + std::to_string(b.item);
    if (b.block != nullptr) return b.block;
    return BoxName(b.box->form(), b.box->name().c_str());
}

} // namespace

// A box counts characters, as the file holds them one a byte, and a box that counts a number's length counts
// it as it does under the user's keys.
std::optional<OverlongBox> FirstOverlongBox(Program& p, const std::vector<WrittenRow>& written) {
    for (const WrittenRow& row : written)
        for (const LineBox& b : BoxesOfRow(p, row))
            if (!b.box->fitsLength(b.box->text())) return OverlongBox{b.line, b.box, NameOf(b), b.block != nullptr};
    return std::nullopt;
}

std::string MostItTakes(const TextBox& box) {
    return "it takes " + std::to_string(box.maxLength) + " characters at most" +
           (box.lengthOf != nullptr ? ", besides the thousands commas of its number" : "");
}

} // namespace tolvern
