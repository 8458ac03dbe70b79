// The writer and reader loops of the selection-file rows, and what each kind of row writes and reads.
#include "order/SelectionRows.h"

#include "order/ScreenRules.h"
#include "order/SelectionFile.h"
#include "order/SupplementalItems.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "program/SetAsideJob.h"
#include "shell/HeatingOutput.h"
#include "shell/NewSelection.h"
#include "shell/ShowScreen.h"
#include "shell/frmElimination.h"
#include "shell/frmMain.h"
#include "shell/modCompact.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tolvern {

namespace {

constexpr std::size_t ShownLength = 60;

// A value as a message shows it: a long one cut short.
std::string Shown(const std::string& value) {
    return value.size() <= ShownLength ? value : value.substr(0, ShownLength) + "...";
}

// A value no longer than a box holds, counted in the file's characters; `line` names a text of several
// lines by its own last line, not by the terminator read after it (0: the line read last).
const std::string& Fits(const SelectionFileReader& r, const std::string& text, int line = 0) {
    if (const std::size_t n = CharacterCount(text); n > LongestValue)
        r.Fail("holds a value of " + std::to_string(n) + " characters, more than any box of this program holds.", line);
    return text;
}

const std::string& ReadFittingLine(SelectionFileReader& r) {
    return Fits(r, r.ReadLine());
}

// A line read wholly as a number; anything else stops the reading.
double ReadNumberLine(SelectionFileReader& r) {
    const std::string& line = ReadFittingLine(r);
    const std::optional<double> n = ReadWholeNumber(line);
    if (!n) FailValue(r, line, "a number");
    return *n;
}

// The reader's place in the file: after a text ended by the next row's value, that value's line has
// already been read, and the next row takes it instead of reading on.
struct RowReader {
    SelectionFileReader& r;
    bool taken = false;
    bool older = false; // the layout tag named the older layout

    std::string value() {
        if (!taken) return ReadRowValue(r);
        taken = false;
        return r.Value(r.FileLine()); // it ended the text, so it holds a value
    }
};

bool IsCheckBox(const Form& f, const char* control) {
    return f.control(control).kind() == ControlKind::CheckBox;
}

// Sets a choice's control as the user's click would: an option button is set, a check box checked.
void SetChoice(Form& f, const char* control) {
    if (IsCheckBox(f, control))
        f.check(control).setValue(1);
    else
        f.option(control).setValue(true);
}

const RowOption* OptionOfText(const SelectionRow& row, const std::string& text) {
    for (const RowOption& o : row.options)
        if (text == o.text) return &o;
    return nullptr;
}

void StageChoice(Program& p, const SelectionFileReader& r, const SelectionRow& row, const std::string& value,
                 StagedSettings& staged) {
    const std::string window = row.window;
    if (const RowOption* o = OptionOfText(row, value)) {
        staged.push_back([&p, window, control = o->control] { SetChoice(p.form(window), control); });
        return;
    }
    if (row.elseText == nullptr || value != row.elseText) FailChoice(r, value);
    // None of the listed choices: the row's check boxes are cleared and its other control set.
    staged.push_back([&p, window, row] {
        Form& f = p.form(window);
        for (const RowOption& o : row.options)
            if (IsCheckBox(f, o.control)) f.check(o.control).setValue(0);
        if (row.control != nullptr) SetChoice(f, row.control);
    });
}

std::string ChoiceText(Program& p, const SelectionRow& row) {
    const Form& f = p.form(row.window);
    for (const RowOption& o : row.options)
        if (f.chosen(o.control)) return o.text;
    return row.elseText;
}

// Runs `use` with the texts that may end a text ended by the next value: the options of its own row.
template <class Use> auto WithTerminators(const SelectionRow& row, Use use) {
    const auto& o = row.options;
    switch (o.size()) {
    case 1:
        return use({o[0].text});
    case 2:
        return use({o[0].text, o[1].text});
    case 3:
        return use({o[0].text, o[1].text, o[2].text});
    case 5:
        return use({o[0].text, o[1].text, o[2].text, o[3].text, o[4].text});
    default:
        throw std::logic_error("a text ended by the next value takes one, two, three or five ending texts");
    }
}

// A column of the grid as the writer writes it: 0 for none, or 1 to 10 in plain digits. Anything else
// ("15", "1,5", "-1", "1.5") names no column the job can come back to.
int CheckColumn(const SelectionFileReader& r, const std::string& text) {
    for (int column = 0; column <= GridColumns; ++column)
        if (text == std::to_string(column)) return column;
    FailValue(r, text, "a column number from 0 to " + std::to_string(GridColumns));
}

// The older program wrote a description's double quotes as typed and read two side by side back as one.
std::string ReduceQuotePairs(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

int ItemCount(const SelectionRow& row) {
    return row.item != 0 ? row.item : SupplementalItemCount;
}

void WriteSupplementalItems(Program& p, SelectionFileWriter& w, int count) {
    for (int n = 1; n <= count; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (!item.described()) {
            for (int i = 0; i < 4; ++i)
                w.WriteText("");
            continue;
        }
        if (item.description.find("\"\"") != std::string::npos)
            throw std::runtime_error("the description of supplemental item " + std::to_string(n) + ", \"" +
                                     item.description +
                                     "\", holds two double quotes side by side, which the file would give back "
                                     "as one. Please change that description.");
        const std::string which = " of supplemental item " + std::to_string(n);
        w.WriteText(item.description, "the description" + which);
        w.WriteText(item.listPrice, "the list price" + which);
        w.WriteText(item.staticPressure, "the static pressure" + which);
        w.WriteText(item.weight, "the weight" + which);
    }
}

void ReadSupplementalItems(Program& p, RowReader& rr, StagedSettings& staged, int count) {
    for (int n = 1; n <= count; ++n) {
        SupplementalItem item;
        item.description = ReduceQuotePairs(rr.value());
        if (item.description.find("\"\"") != std::string::npos)
            rr.r.Fail("holds a description that reads back as \"" + Shown(item.description) +
                      "\", with two double quotes side by side, which this program cannot save again.");
        item.listPrice = rr.value();
        CheckNumber(rr.r, item.listPrice, NumberKind::Amount);
        item.staticPressure = rr.value();
        item.weight = rr.value();
        CheckNumber(rr.r, item.weight, NumberKind::Amount);
        staged.push_back([&p, n, item] { SetSupplementalItem(p, n, item); });
    }
}

// The multiplier box makes any multiplier not above 0 and below 1 "0.5" once it is left: the writer never
// writes another, but the one NEW SELECTION puts there for the rep before the box is ever entered.
void CheckMultiplier(Program& p, const SelectionFileReader& r, const std::string& text) {
    const double m = ValNoCommas(text);
    if ((m > 0 && m < 1) || text == p.RepMultiplier) return;
    r.Fail("holds \"" + Shown(text) + "\", which " + BoxName(p.form("frmMain"), "txtMultiplier") +
           " does not keep: it would open as \"0.5\".");
}

void ReadOne(Program& p, RowReader& rr, const SelectionRow& row, StagedSettings& staged) {
    SelectionFileReader& r = rr.r;
    const std::string window = row.window ? row.window : "";
    const std::string control = row.control ? row.control : "";
    // A box's text is set once the whole file has been read; one that the screen closes beside a choice takes
    // it only while that choice leaves it open, as the user's typing would.
    const auto stageText = [&, closable = row.closable](std::string text) {
        staged.push_back([&p, window, control, closable, text = std::move(text)] {
            Form& f = p.form(window);
            if (closable && !f.control(control).enabled()) return;
            SetControlText(f, control.c_str(), text);
        });
    };
    switch (row.kind) {
    case RowKind::Text: {
        std::string text = rr.value();
        if (row.number) CheckNumber(r, text, *row.number);
        if (row.priceField && !PriceFieldKeeps(control, text))
            r.Fail("holds \"" + Shown(text) + "\" where " + PriceFieldContent(control) + " belongs.");
        if (row.priceField && control == "txtMultiplier") CheckMultiplier(p, r, text);
        stageText(std::move(text));
        return;
    }
    case RowKind::Choice:
        StageChoice(p, r, row, rr.value(), staged);
        return;
    case RowKind::TextBlock: {
        std::string text = r.ReadMultiLineValue();
        Fits(r, text, r.lineNumber() - 1);
        stageText(std::move(text));
        return;
    }
    case RowKind::TextBefore: {
        std::string text =
            WithTerminators(row, [&r](std::initializer_list<std::string_view> t) { return r.ReadMultiLineValue(t); });
        Fits(r, text, r.lineNumber() - 1);
        stageText(std::move(text));
        rr.taken = true;
        return;
    }
    case RowKind::CheckState: {
        const double state = ReadNumberLine(r);
        staged.push_back(
            [&p, window, control, checked = state != 0] { p.form(window).check(control).setValue(checked ? 1 : 0); });
        return;
    }
    case RowKind::Fixed:
    case RowKind::UnitType:
    case RowKind::ChosenItem:
    case RowKind::ChosenItemAsText:
        ReadFittingLine(r);
        return;
    case RowKind::ChosenColumn: {
        CheckColumn(r, rr.value());
        return;
    }
    case RowKind::ChosenColumnNumber: {
        // The file's column comes with no larger motor of its own (a file that keeps one sets it after):
        // a motor remembered for an earlier job must not go to this column.
        staged.push_back([&p, column = CheckColumn(r, ReadFittingLine(r))] {
            p.SavedModelSlot = column;
            p.SavedLargerHP.clear();
            p.SavedLargerHPModel.clear();
        });
        return;
    }
    case RowKind::SupplementalItems:
        ReadSupplementalItems(p, rr, staged, ItemCount(row));
        return;
    case RowKind::LayoutTag: {
        const std::string tag = rr.value();
        if (tag != row.control && OptionOfText(row, tag) == nullptr)
            r.Fail("holds \"" + Shown(tag) + "\", which is not a layout of this kind of file.");
        rr.older = tag != row.control;
        return;
    }
    case RowKind::Layouts:
    case RowKind::Group:
        for (const SelectionRow& inner : (rr.older && row.kind == RowKind::Layouts) ? row.older : row.current)
            ReadOne(p, rr, inner, staged);
        return;
    case RowKind::Step:
        if (row.step->read) row.step->read(p, r, staged);
        return;
    }
}

} // namespace

std::string ReadRowValue(SelectionFileReader& r) {
    return r.Value(ReadFittingLine(r));
}

void FailChoice(const SelectionFileReader& r, const std::string& value) {
    r.Fail("holds \"" + Shown(value) + "\", which is not one of the choices that belong there.");
}

void FailValue(const SelectionFileReader& r, const std::string& value, std::string_view belongs) {
    r.Fail("holds \"" + Shown(value) + "\" where " + std::string(belongs) + " belongs.");
}

void ReadSpacer(SelectionFileReader& r) {
    if (const std::string value = ReadRowValue(r); !value.empty()) FailValue(r, value, "an empty text");
}

void CheckNumber(const SelectionFileReader& r, const std::string& value, NumberKind kind) {
    if (!HoldsNumber(value, kind)) FailValue(r, value, kind == NumberKind::Count ? "a whole number" : "an amount");
}

void SetControlText(Form& f, const char* control, const std::string& text) {
    Control& c = f.control(control);
    switch (c.kind()) {
    case ControlKind::TextBox:
        f.textBox(control).setText(text);
        return;
    case ControlKind::ComboBox:
        f.combo(control).setText(text);
        return;
    default:
        c.setCaption(text);
    }
}

namespace {

// A caption as a name: without its access-key marks and line breaks, blanks around it and its colon.
std::string CaptionName(const Control& c) {
    std::string name;
    for (char ch : c.caption())
        if (ch != '&' && ch != '\r' && ch != '\n') name += ch;
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    return name;
}

// The caption just left of a control on its line (a label, or the choice a box belongs to: "Other" and
// its box), and the nearest label above it that spans it (the heading of its column); the first names it.
// Else a label just right of it on its line ("Qty - Extra Set(s) of Filters" after its box).
struct Captions {
    const Control* left = nullptr;
    const Control* heading = nullptr;
    const Control* right = nullptr;
};

Captions CaptionsOf(const Form& f, const Control& box) {
    Captions found;
    for (const auto& c : f.controls()) {
        const bool label = c->kind() == ControlKind::Label;
        const bool choice = c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox;
        if ((!label && !choice) || c->container() != box.container() || CaptionName(*c).empty()) continue;
        const int right = c->left() + c->width(), bottom = c->top() + c->height();
        if (c->top() < box.top() + box.height() && bottom > box.top() && right <= box.left() + 60 &&
            right >= box.left() - 600 && (found.left == nullptr || right > found.left->left() + found.left->width()))
            found.left = c.get();
        if (label && c->left() < box.left() + box.width() && right > box.left() && bottom <= box.top() + 60 &&
            (found.heading == nullptr || bottom > found.heading->top() + found.heading->height()))
            found.heading = c.get();
        if (label && c->top() < box.top() + box.height() && bottom > box.top() &&
            c->left() >= box.left() + box.width() - 60 && c->left() <= box.left() + box.width() + 300 &&
            (found.right == nullptr || c->left() < found.right->left()))
            found.right = c.get();
    }
    return found;
}

} // namespace

std::string BoxName(const Form& f, const char* control) {
    const Control& box = f.control(control);
    const Captions own = CaptionsOf(f, box);
    if (own.left || own.heading) return "the " + CaptionName(own.left ? *own.left : *own.heading) + " box";
    if (own.right) return "the " + CaptionName(*own.right) + " box";
    // A box alone in a frame of its own is named by the heading over the frame.
    for (const Control* k = box.container(); k != nullptr; k = k->container())
        if (const Control* heading = CaptionsOf(f, *k).heading) return "the " + CaptionName(*heading) + " box";
    return "the box " + std::string(control);
}

void WriteRow(Program& p, SelectionFileWriter& w, const SelectionRow& row) {
    switch (row.kind) {
    case RowKind::Text: {
        const Form& f = p.form(row.window);
        const std::string& text = f.text(row.control);
        // The box is named only when its text cannot be written: naming it reads the whole screen.
        try {
            w.WriteText(text);
        } catch (const SelectionFileError&) {
            w.WriteText(text, BoxName(f, row.control));
        }
        return;
    }
    case RowKind::Choice:
        w.WriteText(ChoiceText(p, row));
        return;
    case RowKind::TextBlock:
        w.WriteTextBlock(p.form(row.window).text(row.control), row.elseText);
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

void ReadRow(Program& p, SelectionFileReader& r, const SelectionRow& row, StagedSettings& staged) {
    RowReader rr{r};
    ReadOne(p, rr, row, staged);
}

void WriteRows(Program& p, SelectionFileWriter& w, SelectionRows rows) {
    for (const SelectionRow& row : rows)
        WriteRow(p, w, row);
}

StagedSettings ReadRows(Program& p, SelectionFileReader& r, SelectionRows rows) {
    StagedSettings staged;
    RowReader rr{r};
    for (const SelectionRow& row : rows)
        ReadOne(p, rr, row, staged);
    return staged;
}

void ApplySettings(const StagedSettings& staged) {
    for (const auto& set : staged)
        set();
}

void SaveSelection(Program& p, const std::filesystem::path& path, SelectionRows rows) {
    SelectionFileWriter w(path);
    WriteRows(p, w, rows);
    w.Close();
}

void SetSelectionFileEntries(Program& p, UnitLineEntries& e, SelectionRows rows, const std::string& unitType) {
    // The dialog picks the line by the file's first line: a file that began with anything but the job's unit
    // type would open as another line's job, or as none.
    if (rows.empty() || rows.front().kind != RowKind::UnitType)
        throw std::invalid_argument("The unit line " + unitType +
                                    " cannot be registered: its selection file does not begin with its unit type.");
    e.save = [&p, rows](const std::filesystem::path& path) { SaveSelection(p, path, rows); };
    e.open = [&p, rows, unitType](const std::filesystem::path& path) { OpenSelection(p, path, rows, unitType); };
}

namespace {

// A file longer than its rows is not one of this kind (a value added or a line lost before its end would
// put every later value one box off): the first line left over is refused.
void ExpectEnd(SelectionFileReader& r) {
    if (r.lineNumber() >= r.lineCount()) return;
    r.ReadLine();
    r.Fail("holds \"" + Shown(r.FileLine()) + "\" after the last value of this kind of file.");
}

// The opened job starts from the screens NEW SELECTION leaves, in the place of the screen shown, and with
// no heating values: what the file does not hold is never another job's, and the same file opens to the
// same job whatever was on screen.
void StartCleanJob(Program& p, std::pair<int, int> place) {
    const auto [left, top] = place;
    NewSelection(p);
    if (p.forms.isLoaded("frmMain")) p.form("frmMain").move(left, top);
    p.setHeating({});
}

} // namespace

namespace {

// The lines each row of a table wrote, from `first` up to `end`, the rows of a group or a layout each
// alone.
struct WrittenRow {
    int first;
    int end;
    const SelectionRow* row;
};

// The rows as the writer of a layout writes them, the current one or with `older` the older one, each marked
// with its lines.
void WriteInLayout(Program& p, SelectionFileWriter& w, SelectionRows rows, bool older,
                   std::vector<WrittenRow>& written) {
    for (const SelectionRow& row : rows) {
        if (row.kind == RowKind::Group || row.kind == RowKind::Layouts) {
            WriteInLayout(p, w, older && row.kind == RowKind::Layouts ? row.older : row.current, older, written);
            continue;
        }
        const int first = w.lineCount();
        if (row.kind == RowKind::LayoutTag && older)
            w.WriteText(row.options.front().text);
        else
            WriteRow(p, w, row);
        written.push_back({first, w.lineCount(), &row});
    }
}

// The value of a line as the reader takes it: between its quotes, else the line itself.
bool Quoted(const std::string& line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"';
}
std::string LineValue(const std::string& line) {
    return Quoted(line) ? line.substr(1, line.size() - 2) : line;
}

// A line of the checked column's items as the writer writes one: a number item bare, a size as a number in
// a text (" 5") or a text that is no number ("1-1/2"), any other item quoted or a bare number.
bool HoldsItemKind(const SelectionRow& row, const std::string& line) {
    const std::optional<double> n = ReadWholeNumber(Quoted(line) ? LineValue(line) : line);
    switch (row.kind) {
    case RowKind::ChosenItem:
        if (row.number) return n && line == NumberText(*n);
        return Quoted(line) || (n && line == NumberText(*n));
    case RowKind::ChosenItemAsText:
        return Quoted(line) && (!n || LineValue(line) == SignedNumberText(*n));
    default:
        return Quoted(line);
    }
}

bool RowHolds(const SelectionRow& row, std::string_view control) {
    if (row.control != nullptr && control == row.control) return true;
    if (row.kind != RowKind::Step) return false;
    return std::ranges::any_of(row.step->controls, [&](const auto& c) { return control == c.second; });
}

bool FromColumn(const SelectionRow& row) {
    return row.kind == RowKind::ChosenItem || row.kind == RowKind::ChosenItemAsText ||
           (row.kind == RowKind::Step && row.step->fromColumn);
}

bool Listed(const std::vector<RenewedText>& texts, const std::string& file, const std::string& written) {
    return std::ranges::any_of(texts, [&](const RenewedText& t) { return file == t.file && written == t.written; });
}

struct FileTraits {
    bool model;                   // the file names the checked column's model
    const SelectionRow* olderTag; // the layout tag of a file of the older layout
};

// Whether a line the job opened writes otherwise than the file holds is one its reader renews on purpose. By
// their rows: the checked column's lines (its price-book items are worked out again, the column is checked
// and its larger motor offered again when Choice of Units shows), each still of its kind, and in a file that
// names no model as the writer writes them for none; an older wording of a choice (a text that sets the same
// button), a grey check box (read as checked) and a description's doubled quotes (read as one). By their
// texts: what each row lists, and what the layout tag lists for a file of the older layout, an older
// program's lines and the outcomes its reader gives them, each told to the user where the job changes.

bool Renewed(const SelectionRow& row, const std::string& fileLine, const std::string& writtenLine, FileTraits traits) {
    const std::string file = LineValue(fileLine), written = LineValue(writtenLine);
    const SelectionRow* olderTag = traits.olderTag;
    if (FromColumn(row)) return traits.model && HoldsItemKind(row, fileLine);
    if (olderTag != nullptr && std::ranges::any_of(olderTag->renewed, [&](const RenewedText& t) {
            return file == t.file && written == t.written && RowHolds(row, t.control);
        }))
        return true;
    switch (row.kind) {
    case RowKind::ChosenColumn:
    case RowKind::ChosenColumnNumber:
        return true; // read as a column of the grid, checked when Choice of Units shows
    case RowKind::CheckState:
        return fileLine == "2" && writtenLine == "1";
    case RowKind::SupplementalItems:
        return ReduceQuotePairs(file) == written;
    case RowKind::Choice:
    case RowKind::Step: {
        if (row.kind == RowKind::Step && row.step->keptAside) return true;
        const auto& options = row.kind == RowKind::Choice ? row.options : row.step->choices;
        const auto of = [&](const std::string& text) {
            const auto o = std::ranges::find_if(options, [&](const RowOption& c) { return text == c.text; });
            return o == options.end() ? nullptr : &*o;
        };
        const RowOption *a = of(file), *b = of(written);
        if (a != nullptr && b != nullptr && std::string_view(a->control) == b->control) return true;
        return Listed(row.kind == RowKind::Choice ? row.renewed : row.step->renewed, file, written);
    }
    default:
        return false;
    }
}

// A line as a refusal shows it.
std::string ValueShown(const std::string& line) {
    return Shown(LineValue(line));
}

[[noreturn]] void RefuseLine(Program& p, const SelectionFileReader& r, const WrittenRow* row, int line,
                             const std::string& file, const std::string& written) {
    const std::string holds = "holds \"" + ValueShown(file) + "\"";
    // A check box is named by its own caption.
    if (row != nullptr && row->row->kind == RowKind::CheckState)
        r.Fail(holds + ", which the " + CaptionName(p.form(row->row->window).control(row->row->control)) +
                   " check box does not keep: it would open as \"" + ValueShown(written) + "\".",
               line);
    if (row != nullptr && row->row->kind == RowKind::Text && row->row->window != nullptr)
        r.Fail(holds + ", which " + BoxName(p.form(row->row->window), row->row->control) +
                   " does not keep: it would open as \"" + ValueShown(written) + "\".",
               line);
    if (row != nullptr && row->row->kind == RowKind::Choice)
        r.Fail(holds + ", which is not one of the choices that belong there.", line);
    r.Fail(holds + " where \"" + ValueShown(written) + "\" belongs.", line);
}

const WrittenRow* MarkOf(const std::vector<WrittenRow>& marks, const char* control) {
    const auto m = std::ranges::find_if(marks, [&](const WrittenRow& w) {
        return w.row->kind == RowKind::Text && std::string_view(w.row->control) == control;
    });
    return m == marks.end() ? nullptr : &*m;
}

// The output the screen shows for an airflow and a rise, as a whole number of BTU/h.
std::int64_t OutputOf(double airflow, double rise) {
    return std::llround(HeatingOutputOf(airflow, rise));
}

// A heating output that disagrees with the airflow and the rise it is worked from: where the file's output is
// what its rise gives with another whole airflow, or its airflow with another rise of tenths, the airflow's or
// the rise's line is the one changed; an airflow or a rise that is no number above 0 gives no output at all.
// Else the output's own line is.
[[noreturn]] void RefuseOutput(Program& p, const SelectionFileReader& r, const std::vector<WrittenRow>& marks,
                               const WrittenRow& output, const std::string& own) {
    const WrittenRow* airflow = MarkOf(marks, "txtCFM");
    const WrittenRow* rise = MarkOf(marks, "txtTempRise");
    const std::string& shown = r.Line(output.first + 1);
    const HeatingValueSet file = HeatingValues(LineValue(shown));
    if (airflow != nullptr && rise != nullptr && file.readable && file.output > 0) {
        const Form& f = p.form(airflow->row->window);
        const std::string& cfmText = f.text("txtCFM");
        const std::string& riseText = f.text("txtTempRise");
        const double cfm = ValNoCommas(cfmText), degrees = Val(riseText);
        const auto blame = [&](const WrittenRow& row, const std::string& text) {
            r.Fail("holds \"" + Shown(text) + "\", which does not give the heating output \"" + ValueShown(shown) +
                       "\" of line " + std::to_string(output.first + 1) + ".",
                   row.first + 1);
        };
        const auto number = [](const std::string& text) {
            return HoldsNumber(text, NumberKind::Dollars) && ValNoCommas(text) > 0;
        };
        if (!number(cfmText)) blame(*airflow, cfmText);
        if (!number(riseText)) blame(*rise, riseText);
        const double otherAirflow = std::round(static_cast<double>(file.output) / HeatingOutputOf(1, degrees));
        if (otherAirflow != cfm && OutputOf(otherAirflow, degrees) == file.output) blame(*airflow, cfmText);
        const double otherRise = std::round(static_cast<double>(file.output) / HeatingOutputOf(cfm, 1) * 10) / 10;
        if (otherRise != degrees && OutputOf(cfm, otherRise) == file.output) blame(*rise, riseText);
    }
    RefuseLine(p, r, &output, output.first + 1, shown, own);
}

// The box a row of one line writes, when it is a text box: its own, or the one box of a step.
const TextBox* BoxOfLine(Program& p, const WrittenRow& row) {
    const SelectionRow& r = *row.row;
    if (row.end != row.first + 1) return nullptr;
    const char* window = r.window;
    const char* control = r.control;
    if (r.kind == RowKind::Step && r.step->controls.size() == 1) {
        window = r.step->controls[0].first;
        control = r.step->controls[0].second;
    } else if (r.kind != RowKind::Text) {
        return nullptr;
    }
    if (window == nullptr || control == nullptr) return nullptr;
    Form& f = p.form(window);
    return f.control(control).kind() == ControlKind::TextBox ? &f.textBox(control) : nullptr;
}

// A text longer than its box takes is none the user could have typed there: the box holds it, but no key
// would have put it in.
void CheckBoxLengths(Program& p, const SelectionFileReader& r, const std::vector<WrittenRow>& marks) {
    for (const WrittenRow& row : marks) {
        const TextBox* box = BoxOfLine(p, row);
        if (box == nullptr || box->maxLength <= 0) continue;
        const std::string& text = box->text();
        if (CharacterCount(text) > static_cast<std::size_t>(box->maxLength))
            r.Fail("holds \"" + Shown(LineValue(r.Line(row.first + 1))) + "\", which " +
                       BoxName(box->form(), box->name().c_str()) + " does not keep: it takes " +
                       std::to_string(box->maxLength) + " characters at most.",
                   row.first + 1);
    }
}

// The job opened, written as the writer of the file's layout would write it, against the file line by line:
// the file must be what that writer writes for the job it opens to, but for the lines renewed on purpose.
void CompareWithFile(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older) {
    SelectionFileWriter w(r.file());
    std::vector<WrittenRow> marks;
    WriteInLayout(p, w, rows, older, marks);
    CheckBoxLengths(p, r, marks);
    const std::vector<std::string> written = w.Lines();
    const auto tag = std::ranges::find_if(marks, [](const WrittenRow& m) { return m.row->kind == RowKind::LayoutTag; });
    // The job opened has no column yet: its items are written as for none, and a file whose model line is
    // none's holds none of them.
    const auto model = std::ranges::find_if(marks, [](const WrittenRow& m) { return FromColumn(*m.row); });
    const FileTraits traits{model != marks.end() &&
                                r.Line(model->first + 1) != written.at(static_cast<std::size_t>(model->first)),
                            older && tag != marks.end() ? tag->row : nullptr};
    const int lines = std::max(static_cast<int>(written.size()), r.lineCount());
    std::size_t mark = 0;
    for (int i = 0; i < lines; ++i) {
        while (mark < marks.size() && marks[mark].end <= i)
            ++mark;
        const WrittenRow* row = mark < marks.size() && marks[mark].first <= i ? &marks[mark] : nullptr;
        const std::string none;
        const std::string& file = i < r.lineCount() ? r.Line(i + 1) : none;
        const std::string& own = i < static_cast<int>(written.size()) ? written[static_cast<std::size_t>(i)] : none;
        if (file == own || (row != nullptr && Renewed(*row->row, file, own, traits))) continue;
        if (row != nullptr && i == row->first && RowHolds(*row->row, "lblBTUH")) RefuseOutput(p, r, marks, *row, own);
        RefuseLine(p, r, row, i + 1, file, own);
    }
}

// The job opened, written as the writer of the file's layout would write it.
std::vector<std::string> JobLines(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older) {
    SelectionFileWriter w(r.file());
    std::vector<WrittenRow> marks;
    WriteInLayout(p, w, rows, older, marks);
    return w.Lines();
}

// The rules the line's clicks run beside a choice, run again on the job opened: a line they change holds a
// value the screens would not have left beside the file's other choices.
void HoldScreenRules(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older,
                     std::string_view unitType) {
    const UnitLine* line = p.line(unitType);
    if (line == nullptr || !line->screenRules) return;
    const std::vector<std::string> opened = JobLines(p, r, rows, older);
    RunScreenRules(p, *line);
    const std::vector<std::string> ruled = JobLines(p, r, rows, older);
    for (std::size_t i = 0; i < std::max(opened.size(), ruled.size()); ++i) {
        const std::string none;
        const std::string& was = i < opened.size() ? opened[i] : none;
        const std::string& now = i < ruled.size() ? ruled[i] : none;
        if (was == now) continue;
        const int line = static_cast<int>(i) + 1;
        r.Fail("holds \"" + ValueShown(line <= r.lineCount() ? r.Line(line) : was) +
                   "\", which the screens do not keep beside the file's other choices: it would open as \"" +
                   ValueShown(now) + "\".",
               line);
    }
}

} // namespace

void OpenSelection(Program& p, const std::filesystem::path& path, SelectionRows rows, std::string_view unitType) {
    SelectionFileReader r(path);
    RowReader rr{r};
    StagedSettings staged;
    for (const SelectionRow& row : rows)
        ReadOne(p, rr, row, staged);
    ExpectEnd(r);
    // Until the file has opened whole, the job on screen waits aside, untouched: a refusal puts it back. The
    // place of its screen is taken first, while that screen is still the program's.
    const std::pair<int, int> place = PlaceOfVisibleScreen(p);
    SetAsideJob before(p, JobScreens(p));
    StartCleanJob(p, place);
    {
        // What the reading tells the user (a motor no longer sold) is told only of a file that opens.
        struct Held {
            Program& p;
            ~Held() { p.releaseMessages(); }
        } held{p};
        p.holdMessages();
        ApplySettings(staged);
        CompareWithFile(p, r, rows, rr.older);
        HoldScreenRules(p, r, rows, rr.older, unitType);
        for (const Message& m : p.releaseMessages())
            p.messages.show(m);
    }
    StartEliminations(p);
    const UnitLine* line = p.line(unitType);
    if (line != nullptr) {
        if (line->select) line->select();
        CompactModelData(p);
        if (line->price) line->price();
        if (line->total) line->total();
    }
    before.drop();
}

} // namespace tolvern
