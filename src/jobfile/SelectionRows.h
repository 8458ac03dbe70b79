// A unit line's selection file as a table of rows: each row one value of the file (or a few, for a text of
// several lines or a step of the line's own), the window and control it comes from, and how it is read
// back. One writer loop and one reader loop walk a line's table; the reader stages what it read and
// changes the screens only once the whole file has been read, so a damaged file changes nothing.
#pragma once

#include "jobfile/SelectionFile.h"
#include "program/Program.h"
#include "shell/NumberBoxes.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern {

class Form;
struct SupplementalItem;

// What a reading will do to the screens, in the file's order, once the whole file has been read.
using StagedSettings = std::vector<std::function<void()>>;

enum class RowKind {
    Text,               // a text box's or combo box's text, a label's caption: quoted as it stands, read back into it
    Choice,             // an option group or a set of check boxes as one text: the first set control's text
    TextBlock,          // a text of several lines, then the ";;;" line
    TextBefore,         // a text of several lines ended by the next row's value (one of its `options` texts); the
                        // next row, a Text or a Choice, takes that line
    CheckState,         // a check box's state as a bare number (0, 1, 2 grayed); "0" reads unchecked, others checked
    Fixed,              // the text `control`, as it stands; read and passed over
    UnitType,           // the unit type of the job's line, which the dialog picks the line by; read and passed over
    ChosenItem,         // the ModelData item `item` of the checked column as its cell holds it (bare where `number`
                        // is set, a number item); read and passed over
    ChosenColumn,       // the checked column (0 to 10) quoted; read, checked and passed over
    ChosenColumnNumber, // the checked column (0 to 10) bare; read back into SavedModelSlot
    ChosenItemAsText,   // the ModelData item `item` of the checked column as a number in a text (" 5", "-5"), or
                        // its text when it is no number ("1-1/2"); read and passed over
    SupplementalItems,  // the supplemental items, four texts each: all twenty, or the first `item` of them
    LayoutTag,          // the layout tag: `control` in the current layout, the first of the `options` texts in the
                        // older one; read back, the tag decides the layout
    Layouts,            // rows that differ by layout: `current` in a file of the current tag, `older` in the older
    Group,              // a run of rows that several lines' files share: `current`
    Step,               // not a plain value: the row's own writer and reader
};

// One choice of a Choice row: the text written when `control` is set and the control its text sets.
struct RowOption {
    const char* text;
    const char* control;
};

// A line its reader renews on purpose: the file's text there opens to a job that writes `written` in its place
// (an older program's wording, a choice no longer sold, a section the unit does not take).
struct RenewedText {
    const char* file;
    const char* written;
    // On a layout tag: the control of the row it renews in a file of the older layout.
    const char* control = nullptr;
};

// A choice group the screens always hold one of: a new job starts with one set and no click empties it. A
// file that leaves it empty opens to a job no screen makes, priced without the choice, and is refused
// naming its line.
struct HeldChoice {
    // What belongs there, as the refusal says it ("a motor type"); nullptr: the group may be empty.
    const char* what = nullptr;
    // The jobs it is held on, where a choice elsewhere empties it (a section the unit lacks); nullptr: every job.
    bool (*when)(Program&) = nullptr;
    // A button of an earlier line whose group holds the choice with this one (one package across two groups):
    // the job is held to a button of either, and the refusal names both lines.
    const char* with = nullptr;
};

// A step that is not a plain value, with the controls it reads and sets (a round trip compares them).
struct RowStep {
    std::function<void(Program&, SelectionFileWriter&)> write;
    std::function<void(Program&, SelectionFileReader&, StagedSettings&)> read;
    std::vector<std::pair<const char*, const char*>> controls = {}; // window, control
    // Its lines come from the checked column, worked out again once the file has opened: with a column they
    // are renewed, without one the job opened writes them as the file must hold them.
    bool fromColumn = false;
    // A choice's texts, an older one among them: read as the text of the same button.
    std::vector<RowOption> choices = {};
    // The texts it renews on purpose.
    std::vector<RenewedText> renewed = {};
    // Its line is the checked column's larger motor: kept for the column, never set on a screen, so the job
    // opened does not write it back; it is held to the column's list once the job has been priced.
    bool largerMotor = false;
    // Its first line is the heating output the screen works out of the airflow and the rise.
    bool heatingOutput = false;
    // The option buttons among its controls are a group the screens always hold one of.
    HeldChoice held = {};
    // Its lines are the supplemental items, four to an item, as a SupplementalItems row has them.
    bool supplementalItems = false;
    // The text box among its controls (window and control) whose text its one line writes, held to the length
    // the box keeps as a box of a Text row is; nullptr and nullptr where its line writes no box's text.
    std::pair<const char*, const char*> textBox = {};
};

struct SelectionRow {
    RowKind kind;
    const char* window = nullptr;
    // Text, TextBlock, TextBefore, CheckState: the control. Choice: the control that the else text (and
    // the empty text of a group that had none set) sets, nullptr when it sets none. Fixed: the text.
    const char* control = nullptr;
    // Choice: tested in this order, the first set one is written; a later one naming a control already
    // listed is an older program's text, read but never written.
    std::vector<RowOption> options = {};
    // Choice: written when none is set. An option group that always has one set has "" here: the empty
    // text still keeps the line, so no later value shifts. Any accepted text that no option names
    // unchecks the row's check boxes. TextBlock, TextBefore: the box's name in a refusal.
    const char* elseText = nullptr;
    int item = 0; // ChosenItem, ChosenItemAsText; SupplementalItems: how many (0: all)
    const RowStep* step = nullptr;
    std::span<const SelectionRow> current = {}; // Layouts, Group
    std::span<const SelectionRow> older = {};   // Layouts: the older layout's rows
    // Text: the number the box takes; any other text refuses the file. ChosenItem: a number item, written bare.
    std::optional<NumberKind> number = {};
    bool priceField = false; // Text: a price field of the Choice of Units screen; a text it would not keep refuses
                             // the file
    // Choice: the texts it renews on purpose. LayoutTag: those a file of the older layout has, by their rows.
    std::vector<RenewedText> renewed = {};
    // Text: a box the screen empties and closes beside a choice; it takes the file's text only while open.
    bool closable = false;
    // Text: the multiplier price field, held to the range its box keeps.
    bool multiplier = false;
    // Text: an amount price field, which keeps whole dollars once it is left; a file's cents open rounded.
    bool wholeDollars = false;
    // Text: the airflow and the rise that the heating output is worked from.
    bool airflow = false;
    bool rise = false;
    // Text, the rise: the largest its line's check takes (0: none), beyond which the rise alone is the line a
    // disagreeing heating output blames.
    double largest = 0;
};

// The rows the lines' tables hold most, built alike.
namespace rows {
// A text box's or combo box's text, a label's caption.
inline SelectionRow Box(const char* window, const char* control) {
    return {.kind = RowKind::Text, .window = window, .control = control};
}
// The airflow and the rise boxes, which the heating output line is worked from.
inline SelectionRow AirflowBox(const char* window, const char* control) {
    return {.kind = RowKind::Text, .window = window, .control = control, .airflow = true};
}
inline SelectionRow RiseBox(const char* window, const char* control, double largest) {
    return {.kind = RowKind::Text, .window = window, .control = control, .rise = true, .largest = largest};
}
// A number box's text, refused when it does not read whole as the box's kind of number.
inline SelectionRow Number(const char* window, const char* control, NumberKind kind) {
    return {.kind = RowKind::Text, .window = window, .control = control, .number = kind};
}
// A number box that the screen empties and closes beside a choice.
inline SelectionRow ClosableNumber(const char* window, const char* control, NumberKind kind) {
    return {.kind = RowKind::Text, .window = window, .control = control, .number = kind, .closable = true};
}
// An amount price field of the Choice of Units screen, refused where its box would not keep the text, and
// opened as the box holds it once it is left.
inline SelectionRow PriceField(const char* control) {
    return {.kind = RowKind::Text, .window = "frmMain", .control = control, .priceField = true, .wholeDollars = true};
}
// The multiplier price field, held also to the range its box keeps.
inline SelectionRow MultiplierField(const char* control) {
    return {.kind = RowKind::Text, .window = "frmMain", .control = control, .priceField = true, .multiplier = true};
}
// An option group or a set of check boxes: the first set one's text, else `elseText`, which sets nothing.
inline SelectionRow Choice(const char* window, std::vector<RowOption> options, const char* elseText) {
    return {.kind = RowKind::Choice, .window = window, .options = std::move(options), .elseText = elseText};
}
// An option group whose `elseText` (and the empty text of a group that had none set) sets `elseButton`.
inline SelectionRow ChoiceElse(const char* window, std::vector<RowOption> options, const char* elseText,
                               const char* elseButton) {
    return {.kind = RowKind::Choice,
            .window = window,
            .control = elseButton,
            .options = std::move(options),
            .elseText = elseText};
}
// A check box written as one of two texts; or an option button, which its other text leaves as it stands.
inline SelectionRow Check(const char* window, const char* box, const char* checked, const char* unchecked) {
    return Choice(window, {{checked, box}}, unchecked);
}
// An option button written as one of two texts; the second sets `other`.
inline SelectionRow Either(const char* window, const char* option, const char* set, const char* other,
                           const char* otherText) {
    return ChoiceElse(window, {{set, option}}, otherText, other);
}
// A text of several lines, then the terminator line; `name` names the box in a refusal.
inline SelectionRow TextBlock(const char* window, const char* control, const char* name) {
    return {.kind = RowKind::TextBlock, .window = window, .control = control, .elseText = name};
}
// A text of several lines ended by the next row's value, one of `ends`.
inline SelectionRow TextBefore(const char* window, const char* control, std::vector<RowOption> ends, const char* name) {
    return {.kind = RowKind::TextBefore,
            .window = window,
            .control = control,
            .options = std::move(ends),
            .elseText = name};
}
// A check box's state as a bare number.
inline SelectionRow CheckState(const char* window, const char* box) {
    return {.kind = RowKind::CheckState, .window = window, .control = box};
}
// A text written as it stands, read and passed over.
inline SelectionRow Fixed(const char* text) {
    return {.kind = RowKind::Fixed, .control = text};
}
inline SelectionRow UnitType() {
    return {.kind = RowKind::UnitType};
}
// The checked column quoted, and bare.
inline SelectionRow ChosenColumn() {
    return {.kind = RowKind::ChosenColumn};
}
inline SelectionRow ChosenColumnNumber() {
    return {.kind = RowKind::ChosenColumnNumber};
}
// The supplemental items: all twenty, or the first `count`.
inline SelectionRow SupplementalItems(int count = 0) {
    return {.kind = RowKind::SupplementalItems, .item = count};
}
// The layout tag: `current` in the current layout, `older` in the older one, which has the lines `renewed`.
inline SelectionRow LayoutTag(const char* current, const char* older, std::vector<RenewedText> renewed) {
    return {
        .kind = RowKind::LayoutTag, .control = current, .options = {{older, nullptr}}, .renewed = std::move(renewed)};
}
// Rows that differ by layout.
inline SelectionRow Layouts(std::span<const SelectionRow> current, std::span<const SelectionRow> older) {
    return {.kind = RowKind::Layouts, .current = current, .older = older};
}
// The ModelData item of the checked column: a text, or a number written bare, or a number in a text.
inline SelectionRow Item(int item) {
    return {.kind = RowKind::ChosenItem, .item = item};
}
inline SelectionRow NumberItem(int item) {
    return {.kind = RowKind::ChosenItem, .item = item, .number = NumberKind::Amount};
}
inline SelectionRow ItemAsText(int item) {
    return {.kind = RowKind::ChosenItemAsText, .item = item};
}
inline SelectionRow StepRow(const RowStep& step) {
    return {.kind = RowKind::Step, .step = &step};
}
// A run of rows kept elsewhere, as one row.
inline SelectionRow Group(SelectionRows run) {
    return {.kind = RowKind::Group, .current = run};
}
} // namespace rows

// The writer loop, and the settings the reader loop (ReadWholeFile) staged set on the screens. Reading
// throws SelectionFileError naming the file and the line at the first value that does not fit its row; the
// screens are untouched until ApplySettings.
void WriteRows(Program& p, SelectionFileWriter& w, SelectionRows rows);
void ApplySettings(const StagedSettings& staged);

// The lines a row of a table wrote, from `first` up to `end` (from 0), the rows of a group or a layout each
// alone.
struct WrittenRow {
    int first;
    int end;
    const SelectionRow* row;
    // A Text row's control, found as it was written, where it is a text box; a TextBlock row's box.
    const TextBox* box = nullptr;
};
// The rows as the writer of a layout writes them, the current one or with `older` the older one, each marked
// with its lines in `written`.
void WriteInLayout(Program& p, SelectionFileWriter& w, SelectionRows rows, bool older,
                   std::vector<WrittenRow>& written);

// One row, for a line's step that writes or reads a plain row among its own values.
void WriteRow(Program& p, SelectionFileWriter& w, const SelectionRow& row);
void ReadRow(Program& p, SelectionFileReader& r, const SelectionRow& row, StagedSettings& staged);
// Supplemental item `n`'s four texts (description, list price, static pressure, weight), a refusal naming the
// box; an item without a description writes four empty texts.
void WriteSupplementalItem(SelectionFileWriter& w, int n, const SupplementalItem& item);

// For a line's own steps: the next line's value, refused when it is longer than any box can hold; the
// refusal of a value that none of a row's choices has; and the refusal of a value where `belongs` (what
// the writer puts there: "a heating output") belongs.
std::string ReadRowValue(SelectionFileReader& r);
[[noreturn]] void FailChoice(const SelectionFileReader& r, const std::string& value);
[[noreturn]] void FailValue(const SelectionFileReader& r, const std::string& value, std::string_view belongs);
// The same for a whole line, where the writer puts a bare value (a number, a column).
[[noreturn]] void FailLine(const SelectionFileReader& r, const std::string& line, std::string_view belongs);
// The empty text the writer puts after some choices (a way of shipping, the standard sequence of
// operations): any other line there is refused, so no value of the next line is passed over unread.
void ReadSpacer(SelectionFileReader& r);
// Refuses a value that does not read whole as the `kind` of number its box takes.
void CheckNumber(const SelectionFileReader& r, const std::string& value, NumberKind kind);
// The list price, static pressure and weight that follow an item's description, as its boxes keep them: all
// empty beside an empty description, else a list price and a weight each empty or an amount within its bound,
// read as its box holds it once left ("1,5" is "15").
void ReadSupplementalValues(SelectionFileReader& r, SupplementalItem& item);

// Sets a text box's or combo box's text, or a label's caption, from code (its handler runs); Form::text
// reads it back.
void SetControlText(Form& f, const char* control, const std::string& text);
// A box as a refusal names it to the user: by the caption of the label or choice just left of it on the
// same line, else of the nearest label above it (the heading of a column of boxes), without its colon. A
// caption the screen shows beside more than one box ("Contact:") is led by the heading or frame of its block
// ("the Rep Information Contact box"), and an address line under a heading by the field it holds ("the
// Customer/Invoice To City box").
std::string BoxName(const Form& f, const char* control);

} // namespace tolvern
