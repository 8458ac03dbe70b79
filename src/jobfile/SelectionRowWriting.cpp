// The writer loop of the selection-file rows, what each kind of row writes, and the save of a line's file.
#include "jobfile/SelectionBoxLengths.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionValues.h"
#include "order/SupplementalItems.h"
#include "platform/MessageQuoting.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/modCompact.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvern {

namespace {

std::string ChoiceText(Program& p, const SelectionRow& row) {
    const Form& f = p.form(row.window);
    for (const RowOption& o : row.options)
        if (f.chosen(o.control)) return o.text;
    return row.elseText;
}

void WriteSupplementalItems(Program& p, SelectionFileWriter& w, int count) {
    for (int n = 1; n <= count; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (item.description.find("\"\"") != std::string::npos)
            throw std::runtime_error(ItemBoxName("the description", n) + ", \"" + item.description +
                                     "\", holds two double quotes side by side, which the file would give back "
                                     "as one. Please change that description.");
        WriteSupplementalItem(w, n, item);
    }
}

// A Text row's control, written as it shows its text; the control comes back, so the writer's callers look
// it up no more.
const Control& WriteText(Program& p, SelectionFileWriter& w, const SelectionRow& row) {
    const Form& f = p.form(row.window);
    const Control& c = f.control(row.control);
    w.WriteNamedText(TextOf(c), [&] { return BoxName(f, row.control); });
    return c;
}

// A TextBlock row's box, written; the box comes back as the Text row's control does.
const TextBox& WriteTextBlock(Program& p, SelectionFileWriter& w, const SelectionRow& row) {
    const TextBox& box = p.form(row.window).textBox(row.control);
    w.WriteTextBlock(box.text(), row.elseText);
    return box;
}

} // namespace

void WriteSupplementalItem(SelectionFileWriter& w, int n, const SupplementalItem& item) {
    // A box's name is worked out only where its text is refused.
    const auto of = [n](const char* box) { return [box, n] { return ItemBoxName(box, n); }; };
    const bool described = item.described();
    w.WriteNamedText(item.description, of("the description"));
    w.WriteNamedText(described ? item.listPrice : "", of("the list price"));
    w.WriteNamedText(described ? item.staticPressure : "", of("the static pressure"));
    w.WriteNamedText(described ? item.weight : "", of("the weight"));
}

void WriteRow(Program& p, SelectionFileWriter& w, const SelectionRow& row) {
    switch (row.kind) {
    case RowKind::Text:
        WriteText(p, w, row);
        return;
    case RowKind::Choice:
        w.WriteText(ChoiceText(p, row));
        return;
    case RowKind::TextBlock:
        WriteTextBlock(p, w, row);
        return;
    case RowKind::TextBefore: {
        const std::string text = p.form(row.window).text(row.control);
        WithTerminators(
            row, [&](std::initializer_list<std::string_view> t) { w.WriteMultiLineText(text, row.elseText, t); });
        return;
    }
    case RowKind::CheckState:
        w.WriteNumber(p.form(row.window).check(row.control).value());
        return;
    case RowKind::Fixed:
        w.WriteText(row.control);
        return;
    case RowKind::UnitType:
        w.WriteText(p.UnitType);
        return;
    case RowKind::ChosenItem:
        w.WriteValue(p.ModelData[static_cast<std::size_t>(CheckedSlot(p))][static_cast<std::size_t>(row.item)]);
        return;
    case RowKind::ChosenColumn:
        w.WriteText(std::to_string(CheckedSlot(p)));
        return;
    case RowKind::ChosenColumnNumber:
        w.WriteNumber(CheckedSlot(p));
        return;
    case RowKind::ChosenItemAsText: {
        const Variant& cell = p.ModelData[static_cast<std::size_t>(CheckedSlot(p))][static_cast<std::size_t>(row.item)];
        // A size the price book gives as a fraction ("1-1/2", "3/4") is written as it stands, never as 0.
        const std::optional<double> n = NumberValue(cell);
        w.WriteText(n || cell.isEmpty() ? SignedNumberText(n.value_or(0)) : cell.toText());
        return;
    }
    case RowKind::SupplementalItems:
        WriteSupplementalItems(p, w, ItemCount(row));
        return;
    case RowKind::LayoutTag:
        w.WriteText(row.control);
        return;
    case RowKind::Layouts:
    case RowKind::Group:
        WriteRows(p, w, row.current);
        return;
    case RowKind::Step:
        if (row.step->write) row.step->write(p, w);
        return;
    }
}

void WriteRows(Program& p, SelectionFileWriter& w, SelectionRows rows) {
    for (const SelectionRow& row : rows)
        WriteRow(p, w, row);
}

void WriteInLayout(Program& p, SelectionFileWriter& w, SelectionRows rows, bool older,
                   std::vector<WrittenRow>& written) {
    for (const SelectionRow& row : rows) {
        if (row.kind == RowKind::Group || row.kind == RowKind::Layouts) {
            WriteInLayout(p, w, older && row.kind == RowKind::Layouts ? row.older : row.current, older, written);
            continue;
        }
        const int first = w.lineCount();
        const TextBox* box = nullptr;
        if (row.kind == RowKind::LayoutTag && older) {
            w.WriteText(row.options.front().text);
        } else if (row.kind == RowKind::Text) {
            const Control& c = WriteText(p, w, row);
            if (c.kind() == ControlKind::TextBox) box = static_cast<const TextBox*>(&c);
        } else if (row.kind == RowKind::TextBlock) {
            box = &WriteTextBlock(p, w, row);
        } else {
            WriteRow(p, w, row);
        }
        written.push_back({first, w.lineCount(), &row, box});
    }
}

// A box that holds more than it keeps (put there by code, not by the user's keys) would write a file that
// opening refuses: the save is refused first, naming the box, and nothing is written.
void SaveSelection(Program& p, const std::filesystem::path& path, SelectionRows rows) {
    SelectionFileWriter w(path);
    std::vector<WrittenRow> written;
    WriteInLayout(p, w, rows, false, written);
    if (const std::optional<OverlongBox> b = FirstOverlongBox(p, written))
        w.Refuse(b->name + " holds \"" + QuotedValue(b->box->text()) +
                 "\", more than it keeps: " + MostItTakes(*b->box) + ". Please shorten it.");
    w.Close();
}

} // namespace tolvern
