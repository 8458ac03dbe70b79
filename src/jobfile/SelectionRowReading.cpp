// The reader loop of the selection-file rows: what each kind of row reads, held to what its box keeps, and
// staged to be set once the whole file has been read.
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "jobfile/SelectionValues.h"
#include "order/SupplementalItems.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/frmMain.h"

#include <optional>
#include <string>
#include <utility>

namespace tolvern {

namespace {

const std::string& ReadFittingLine(SelectionFileReader& r) {
    return Fits(r, r.ReadLine());
}

// A line read wholly as a number; anything else stops the reading.
double ReadNumberLine(SelectionFileReader& r) {
    const std::string& line = ReadFittingLine(r);
    const std::optional<double> n = ReadWholeNumber(line);
    if (!n) FailLine(r, line, "a number");
    return *n;
}

// The reader's place in the file: after a text ended by the next row's value, that value's line has
// already been read, and the next row takes it instead of reading on.
struct RowReader {
    SelectionFileReader& r;
    bool taken = false;
    bool older = false; // the layout tag named the older layout
    // The first column line read and the column it holds: every later one holds the same.
    int columnLine = 0;
    int column = 0;
    int largerMotorLine = 0;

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

// A column of the grid as the writer writes it: 0 for none, or 1 to 10 in plain digits, quoted or, where
// `bare`, as the whole line. Anything else ("15", "1,5", "-1", "1.5") names no column the job can come back to.
int CheckColumn(const SelectionFileReader& r, const std::string& text, bool bare) {
    for (int column = 0; column <= GridColumns; ++column)
        if (text == std::to_string(column)) return column;
    const std::string belongs = "a column number from 0 to " + std::to_string(GridColumns);
    if (bare) FailLine(r, text, belongs);
    FailValue(r, text, belongs);
}

void ReadSupplementalItems(Program& p, RowReader& rr, StagedSettings& staged, int count) {
    for (int n = 1; n <= count; ++n) {
        SupplementalItem item;
        item.description = ReduceQuotePairs(rr.value());
        if (item.description.find("\"\"") != std::string::npos)
            rr.r.Fail("holds a description that reads back as \"" + QuotedValue(item.description) +
                      "\", with two double quotes side by side, which this program cannot save again.");
        ReadSupplementalValues(rr.r, item);
        staged.push_back([&p, n, item] { SetSupplementalItem(p, n, item); });
    }
}

// The multiplier box makes any multiplier not above 0 and below 1 "0.5" once it is left: the writer never
// writes another, but the one NEW SELECTION puts there for the rep before the box is ever entered.
void CheckMultiplier(Program& p, const SelectionFileReader& r, const SelectionRow& row, const std::string& text) {
    const double m = ValNoCommas(text);
    if ((m > 0 && m < 1) || text == p.RepMultiplier) return;
    r.Fail("holds \"" + QuotedValue(text) + "\", which " + BoxName(p.form(row.window), row.control) +
           " does not keep: it would open as \"0.5\".");
}

// A box's text is set once the whole file has been read; one that the screen closes beside a choice takes
// it only while that choice leaves it open, as the user's typing would.
void StageText(Program& p, const SelectionRow& row, std::string text, StagedSettings& staged) {
    staged.push_back([&p, window = std::string(row.window), control = std::string(row.control), closable = row.closable,
                      text = std::move(text)] {
        Form& f = p.form(window);
        if (closable && !f.control(control).enabled()) return;
        SetControlText(f, control.c_str(), text);
    });
}

// A box's text, held to the kind of number the box takes, and a price field to what its box keeps.
void ReadText(Program& p, RowReader& rr, const SelectionRow& row, StagedSettings& staged) {
    std::string text = rr.value();
    if (row.number) CheckNumber(rr.r, text, *row.number);
    if (row.priceField && !PriceFieldKeeps(row.control, text))
        rr.r.Fail("holds \"" + QuotedValue(text) + "\" where " + PriceFieldContent(row.control) + " belongs.");
    if (row.multiplier) CheckMultiplier(p, rr.r, row, text);
    // The box keeps whole dollars once it is left: the file's cents go, and its commas out of their groups are
    // read out, as they would from the user's typing.
    if (row.wholeDollars)
        if (const std::optional<std::string> opened = AmountFieldOpens(row.control, text)) text = *opened;
    StageText(p, row, std::move(text), staged);
}

// A text of several lines, ended by its terminator line or by the next row's value, which that row takes.
void ReadTextOfLines(Program& p, RowReader& rr, const SelectionRow& row, StagedSettings& staged) {
    SelectionFileReader& r = rr.r;
    // A text too long is named by the line where it begins, as the file's framing names the text.
    const int first = r.lineNumber() + 1;
    std::string text =
        row.kind == RowKind::TextBlock
            ? r.ReadMultiLineValue()
            : WithTerminators(row, [&r](std::initializer_list<std::string_view> t) { return r.ReadMultiLineValue(t); });
    Fits(r, text, first);
    StageText(p, row, std::move(text), staged);
    if (row.kind == RowKind::TextBefore) rr.taken = true;
}

void ReadCheckState(Program& p, SelectionFileReader& r, const SelectionRow& row, StagedSettings& staged) {
    const double state = ReadNumberLine(r);
    staged.push_back([&p, window = std::string(row.window), control = std::string(row.control), checked = state != 0] {
        p.form(window).check(control).setValue(checked ? 1 : 0);
    });
}

// A column line, held to the column of the first: the writer writes each from the one checked column, so
// lines that disagree are no file it wrote, and either could be the damaged one.
int ReadColumnLine(RowReader& rr, const SelectionRow& row) {
    const bool bare = row.kind == RowKind::ChosenColumnNumber;
    const int column = CheckColumn(rr.r, bare ? ReadFittingLine(rr.r) : rr.value(), bare);
    if (rr.columnLine == 0) {
        rr.columnLine = rr.r.lineNumber();
        rr.column = column;
    } else if (column != rr.column) {
        rr.r.Fail("holds \"" + std::to_string(column) + "\", which is not the column \"" + std::to_string(rr.column) +
                  "\" of line " + std::to_string(rr.columnLine) + ".");
    }
    return column;
}

// The checked column: quoted, read and checked; bare, read back into SavedModelSlot.
void ReadColumn(Program& p, RowReader& rr, const SelectionRow& row, StagedSettings& staged) {
    const int column = ReadColumnLine(rr, row);
    if (row.kind == RowKind::ChosenColumn) return;
    // The file's column comes with no larger motor of its own (a file that keeps one sets it after): a motor
    // remembered for an earlier job must not go to this column.
    staged.push_back([&p, column] {
        p.SavedModelSlot = column;
        p.SavedLargerHP.clear();
        p.SavedLargerHPModel.clear();
    });
}

void ReadLayoutTag(RowReader& rr, const SelectionRow& row) {
    const std::string tag = rr.value();
    if (tag != row.control && OptionOfText(row, tag) == nullptr)
        rr.r.Fail("holds \"" + QuotedValue(tag) + "\", which is not a layout of this kind of file.");
    rr.older = tag != row.control;
}

void ReadOne(Program& p, RowReader& rr, const SelectionRow& row, StagedSettings& staged) {
    switch (row.kind) {
    case RowKind::Text:
        return ReadText(p, rr, row, staged);
    case RowKind::Choice:
        return StageChoice(p, rr.r, row, rr.value(), staged);
    case RowKind::TextBlock:
    case RowKind::TextBefore:
        return ReadTextOfLines(p, rr, row, staged);
    case RowKind::CheckState:
        return ReadCheckState(p, rr.r, row, staged);
    case RowKind::Fixed:
    case RowKind::UnitType:
    case RowKind::ChosenItem:
    case RowKind::ChosenItemAsText:
        ReadFittingLine(rr.r);
        return;
    case RowKind::ChosenColumn:
    case RowKind::ChosenColumnNumber:
        return ReadColumn(p, rr, row, staged);
    case RowKind::SupplementalItems:
        return ReadSupplementalItems(p, rr, staged, ItemCount(row));
    case RowKind::LayoutTag:
        return ReadLayoutTag(rr, row);
    case RowKind::Layouts:
    case RowKind::Group:
        for (const SelectionRow& inner : (rr.older && row.kind == RowKind::Layouts) ? row.older : row.current)
            ReadOne(p, rr, inner, staged);
        return;
    case RowKind::Step:
        if (row.step->largerMotor) rr.largerMotorLine = rr.r.lineNumber() + 1;
        if (row.step->read) row.step->read(p, rr.r, staged);
        return;
    }
}

// A file longer than its rows is not one of this kind (a value added or a line lost before its end would
// put every later value one box off): the first line left over is refused.
void ExpectEnd(SelectionFileReader& r) {
    if (r.lineNumber() >= r.lineCount()) return;
    r.ReadLine();
    r.Fail("holds " + LineShown(r.FileLine()) + " after the last value of this kind of file.");
}

} // namespace

std::string ReadRowValue(SelectionFileReader& r) {
    return r.Value(ReadFittingLine(r));
}

void FailChoice(const SelectionFileReader& r, const std::string& value) {
    r.Fail("holds \"" + QuotedValue(value) + "\", which is not one of the choices that belong there.");
}

void FailValue(const SelectionFileReader& r, const std::string& value, std::string_view belongs) {
    r.Fail("holds \"" + QuotedValue(value) + "\" where " + std::string(belongs) + " belongs.");
}

void FailLine(const SelectionFileReader& r, const std::string& line, std::string_view belongs) {
    r.Fail("holds " + LineShown(line) + " where " + std::string(belongs) + " belongs.");
}

void ReadSpacer(SelectionFileReader& r) {
    if (const std::string value = ReadRowValue(r); !value.empty()) FailValue(r, value, "an empty text");
}

void CheckNumber(const SelectionFileReader& r, const std::string& value, NumberKind kind) {
    if (!HoldsNumber(value, kind)) FailValue(r, value, kind == NumberKind::Count ? "a whole number" : "an amount");
}

namespace {

std::string Grouped(double n) {
    return Format(n, "###,###,###");
}

// A value beside an empty description, where the writer writes an empty text: `what` names it.
void CheckUndescribed(const SelectionFileReader& r, const std::string& value, const char* what) {
    if (!value.empty())
        r.Fail("holds \"" + QuotedValue(value) + "\" where an empty " + what +
               " belongs: the item has no description.");
}

// A list price or a weight as its box holds it once left (`opens`), or none; refused where no such box holds
// it.
std::string ItemAmount(const SelectionFileReader& r, const std::string& value,
                       std::optional<std::string> (*opens)(const std::string&), const char* what, double bound) {
    if (value.empty()) return value;
    if (std::optional<std::string> opened = opens(value)) return *std::move(opened);
    FailValue(r, value, std::string(what) + " other than 0 from -" + Grouped(bound) + " to " + Grouped(bound));
}

} // namespace

void ReadSupplementalValues(SelectionFileReader& r, SupplementalItem& item) {
    const bool described = item.described();
    const std::string listPrice = ReadRowValue(r);
    if (!described) CheckUndescribed(r, listPrice, "list price");
    item.listPrice = ItemAmount(r, listPrice, ListPriceOpens, "an amount", ListPriceBound);
    item.staticPressure = ReadRowValue(r);
    if (!described) CheckUndescribed(r, item.staticPressure, "static pressure");
    const std::string weight = ReadRowValue(r);
    if (!described) CheckUndescribed(r, weight, "weight");
    item.weight = ItemAmount(r, weight, WeightOpens, "a weight", WeightBound);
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

void ReadRow(Program& p, SelectionFileReader& r, const SelectionRow& row, StagedSettings& staged) {
    RowReader rr{r};
    ReadOne(p, rr, row, staged);
}

StagedFile ReadWholeFile(Program& p, SelectionFileReader& r, SelectionRows rows) {
    StagedFile read;
    RowReader rr{r};
    for (const SelectionRow& row : rows)
        ReadOne(p, rr, row, read.staged);
    ExpectEnd(r);
    r.HoldCharacters();
    read.older = rr.older;
    read.largerMotorLine = rr.largerMotorLine;
    return read;
}

void ApplySettings(const StagedSettings& staged) {
    for (const auto& set : staged)
        set();
}

} // namespace tolvern
