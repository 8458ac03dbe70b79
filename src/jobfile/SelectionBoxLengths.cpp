// The text boxes a line's file writes, each held to the length it keeps, as the user's keys hold it: a save
// and an opening both refuse a box that holds more.
#include "jobfile/SelectionBoxLengths.h"

#include "order/SupplementalItems.h"
#include "program/Program.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern {

bool HoldsItems(const SelectionRow& row) {
    return row.kind == RowKind::SupplementalItems || (row.kind == RowKind::Step && row.step->supplementalItems);
}

std::string ItemBoxName(std::string_view box, int n) {
    return std::string(box) + " of supplemental item " + std::to_string(n);
}

const std::vector<std::string>& ItemBoxes() {
    static const std::vector<std::string> boxes = [] {
        std::vector<std::string> names;
        for (int n = 1; n <= SupplementalItemCount; ++n)
            for (std::string box : {DescriptionBox(n), ListPriceBox(n), StaticPressureBox(n), WeightBox(n)})
                names.push_back(std::move(box));
        return names;
    }();
    return boxes;
}

const TextBox* StepTextBox(Program& p, const RowStep& step) {
    const auto [window, control] = step.textBox;
    return window == nullptr ? nullptr : &p.form(window).textBox(control);
}

namespace {

bool Overlong(const TextBox& box) {
    return !box.fitsLength(box.text());
}

// The first box of a row that holds more than it keeps: a text box of one line (a Text row's own, or the one
// a one-line step's table names), a supplemental item's description, or a text of several lines, which
// names its box itself and is named by the line where it begins.
std::optional<OverlongBox> OverlongOfRow(Program& p, const WrittenRow& row) {
    const SelectionRow& r = *row.row;
    if (HoldsItems(r)) {
        const Form& items = p.form("frmSpecials");
        for (int line = row.first, n = 1; line < row.end; line += 4, ++n)
            if (const TextBox& box = items.textBox(ItemBoxes()[static_cast<std::size_t>(n - 1) * 4]); Overlong(box))
                return OverlongBox{line, &box, ItemBoxName("the description", n), false};
        return std::nullopt;
    }
    if (r.kind == RowKind::TextBlock) {
        if (Overlong(*row.box)) return OverlongBox{row.first, row.box, r.elseText, true};
        return std::nullopt;
    }
    if (row.end != row.first + 1) return std::nullopt;
    const TextBox* box = r.kind == RowKind::Text   ? row.box
                         : r.kind == RowKind::Step ? StepTextBox(p, *r.step)
                                                   : nullptr;
    if (box != nullptr && Overlong(*box))
        return OverlongBox{row.first, box, BoxName(box->form(), box->name().c_str()), false};
    return std::nullopt;
}

} // namespace

// A box counts characters, as the file holds them one a byte, and a box that counts a number's length counts
// it as it does under the user's keys.
std::optional<OverlongBox> FirstOverlongBox(Program& p, const std::vector<WrittenRow>& written) {
    for (const WrittenRow& row : written)
        if (std::optional<OverlongBox> b = OverlongOfRow(p, row)) return b;
    return std::nullopt;
}

std::string MostItTakes(const TextBox& box) {
    return "it takes " + std::to_string(box.maxLength) + " characters at most" +
           (box.lengthOf != nullptr ? ", besides the thousands commas of its number" : "");
}

} // namespace tolvern
