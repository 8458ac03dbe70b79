// The job an opened file sets, written again as the writer of the file's layout writes it and held to the
// file line by line (but for the lines its reader renews on purpose), and to the rules the screens run
// beside a choice; a line that differs is refused, named as the user knows its box.
#include "jobfile/SelectionBoxLengths.h"
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "jobfile/SelectionValues.h"
#include "order/SupplementalItems.h"
#include "platform/MessageQuoting.h"
#include "platform/Variant.h"
#include "platform/Windows1252.h"
#include "program/Program.h"
#include "selection/SupplementalItemReaders.h"
#include "shell/HeatingOutput.h"
#include "shell/frmMain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvern {

namespace {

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

bool HeatingOutputRow(const SelectionRow& row) {
    return row.kind == RowKind::Step && row.step->heatingOutput;
}

bool FromColumn(const SelectionRow& row) {
    return row.kind == RowKind::ChosenItem || row.kind == RowKind::ChosenItemAsText ||
           (row.kind == RowKind::Step && row.step->fromColumn);
}

// Whether a Choice row writes `text`: one of its choices, or its text for none.
bool IsChoiceText(const SelectionRow& row, const std::string& text) {
    return std::ranges::any_of(row.options, [&](const RowOption& o) { return text == o.text; }) ||
           (row.elseText != nullptr && text == row.elseText);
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
        if (row.kind == RowKind::Step && row.step->largerMotor) return true;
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
    return QuotedValue(LineValue(line));
}

// A line as a refusal tells it from another of the same value: quoted or bare.
std::string LineTold(const std::string& line) {
    if (Quoted(line)) return LineShown(line);
    const std::string value = ValueShown(line);
    return value.empty() ? "a bare empty line" : "a bare " + value;
}

// What the writer writes on a line, as a refusal names what belongs there.
std::string Written(const std::string& line) {
    if (!LineValue(line).empty()) return "\"" + ValueShown(line) + "\"";
    return Quoted(line) ? "an empty text" : "a bare empty line";
}

// What a line of the checked column's items holds in a file that names a model: its item as the writer writes
// it.
std::string ItemKind(const SelectionRow& row) {
    switch (row.kind) {
    case RowKind::ChosenItem:
        return row.number ? "a bare number or a bare empty line"
                          : "a text between double quotes, a bare number or a bare empty line";
    case RowKind::ChosenItemAsText:
        return "a text between double quotes, a number with a blank or a minus before it or no number";
    default:
        return "a text between double quotes";
    }
}

// `model`: the file names the checked column's model.
[[noreturn]] void RefuseLine(Program& p, const SelectionFileReader& r, const WrittenRow* row, int line,
                             const std::string& file, const std::string& written, bool model) {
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
    // A text of the row's own choices is one the writer writes beside other values: it is told what belongs.
    if (row != nullptr && row->row->kind == RowKind::Choice && !IsChoiceText(*row->row, LineValue(file)))
        r.Fail(holds + ", which is not one of the choices that belong there.", line);
    // The job opened has no column yet, so its items are written as for none: what belongs is said instead.
    if (row != nullptr && FromColumn(*row->row)) {
        if (model) r.Fail("holds " + LineShown(file) + " where " + ItemKind(*row->row) + " belongs.", line);
        r.Fail("holds " + LineShown(file) + " where " + Written(written) +
                   " belongs: the file names no model, so it holds none of its items.",
               line);
    }
    // Where the values read alike, the lines differ in their quotes alone.
    if (LineValue(file) == LineValue(written))
        r.Fail("holds " + LineTold(file) + " where " + LineTold(written) + " belongs.", line);
    r.Fail(holds + " where " + Written(written) + " belongs.", line);
}

// The row of the box whose row carries `flag`.
const WrittenRow* MarkOf(const std::vector<WrittenRow>& marks, bool SelectionRow::*flag) {
    const auto m = std::ranges::find_if(marks, [&](const WrittenRow& w) { return w.row->*flag; });
    return m == marks.end() ? nullptr : &*m;
}

// The output the screen shows for an airflow and a rise, as a whole number of BTU/h.
std::int64_t OutputOf(double airflow, double rise) {
    return std::llround(HeatingOutputOf(airflow, rise));
}

// The lines a heating output that disagrees with the job's could have come from: the airflow's, the rise's,
// both (either one changed, the other left as it stands, from a text that gave the file's output) or neither
// (the output's own line).
struct Suspects {
    bool airflow = false;
    bool rise = false;
};

// For an output above 0: where the file's output is what the rise gives with another whole airflow its box
// keeps, or the airflow with another rise of tenths its line takes, the airflow's or the rise's line is the
// one changed; where both could be, a rise beyond what its line takes (an airflow beyond its box) is the one
// changed, else both are. An airflow or a rise that is no number above 0 gives no output at all.
Suspects OfOutput(const HeatingValueSet& file, const TextBox& airflowBox, const std::string& riseText, double largest) {
    const std::string& cfmText = airflowBox.text();
    const auto number = [](const std::string& text) {
        return HoldsNumber(text, NumberKind::Dollars) && ValNoCommas(text) > 0;
    };
    if (!number(cfmText)) return {.airflow = true};
    if (!number(riseText)) return {.rise = true};
    const double cfm = ValNoCommas(cfmText), degrees = Val(riseText);
    const auto airflowKept = [&](double a) { return a >= 1 && airflowBox.fitsLength(NumberText(a)); };
    const auto riseKept = [&](double d) { return d > 0 && (largest <= 0 || d <= largest); };
    const double otherAirflow = std::round(static_cast<double>(file.output) / HeatingOutputOf(1, degrees));
    const bool airflowCould =
        otherAirflow != cfm && airflowKept(otherAirflow) && OutputOf(otherAirflow, degrees) == file.output;
    const double otherRise = std::round(static_cast<double>(file.output) / HeatingOutputOf(cfm, 1) * 10) / 10;
    const bool riseCould = otherRise != degrees && riseKept(otherRise) && OutputOf(cfm, otherRise) == file.output;
    if (riseCould && (!airflowCould || (!riseKept(degrees) && airflowKept(cfm)))) return {.rise = true};
    if (airflowCould && (!riseCould || (!airflowKept(cfm) && riseKept(degrees)))) return {.airflow = true};
    return {airflowCould, riseCould};
}

// For a caption the screen shows in place of an output: the reset, which an airflow and a rise both read as
// numbers give together, the blank, which one of them read as 0 gives, and the first caption, which both
// boxes empty give. Whichever line gives it with the other's text as it stands could have been changed. None
// for any other caption.
std::optional<Suspects> OfNoOutput(const std::string& caption, const std::string& cfmText,
                                   const std::string& riseText) {
    if (caption == BTUHReset) return Suspects{Val(riseText) != 0, ValNoCommas(cfmText) != 0};
    if (caption == " ") return Suspects{true, true};
    if (caption == NoEntriesOutput) return Suspects{riseText.empty(), cfmText.empty()};
    return std::nullopt;
}

// A heating output that disagrees with the airflow and the rise it is worked from is refused naming the line
// that could have been changed, the output's line beside it, or both lines where either could; else the
// output's own line.
[[noreturn]] void RefuseOutput(Program& p, const SelectionFileReader& r, const std::vector<WrittenRow>& marks,
                               const WrittenRow& output, const std::string& own) {
    const WrittenRow* airflow = MarkOf(marks, &SelectionRow::airflow);
    const WrittenRow* rise = MarkOf(marks, &SelectionRow::rise);
    const std::string& shown = r.Line(output.first + 1);
    if (airflow != nullptr && rise != nullptr) {
        const TextBox& airflowBox = p.form(airflow->row->window).textBox(airflow->row->control);
        const std::string& cfmText = airflowBox.text();
        const std::string& riseText = p.form(rise->row->window).text(rise->row->control);
        const HeatingValueSet file = HeatingValues(LineValue(shown));
        const std::optional<Suspects> suspects = file.readable && file.output > 0
                                                     ? OfOutput(file, airflowBox, riseText, rise->row->largest)
                                                     : OfNoOutput(LineValue(shown), cfmText, riseText);
        const std::string gives =
            "the heating output \"" + ValueShown(shown) + "\" of line " + std::to_string(output.first + 1) + ".";
        const auto blame = [&](const WrittenRow& row, const std::string& text) {
            r.Fail("holds \"" + QuotedValue(text) + "\", which does not give " + gives, row.first + 1);
        };
        if (suspects && suspects->airflow && suspects->rise)
            r.Fail("holds \"" + QuotedValue(cfmText) + "\", and line " + std::to_string(rise->first + 1) + " holds \"" +
                       QuotedValue(riseText) + "\": one of them does not give " + gives,
                   airflow->first + 1);
        if (suspects && suspects->airflow) blame(*airflow, cfmText);
        if (suspects && suspects->rise) blame(*rise, riseText);
    }
    RefuseLine(p, r, &output, output.first + 1, shown, own, false);
}

// Whether one of the option buttons among a step's controls is set.
bool AnySet(Program& p, const RowStep& step) {
    return std::ranges::any_of(step.controls, [&](const auto& c) {
        Form& f = p.form(c.first);
        return f.control(c.second).kind() == ControlKind::OptionButton && f.option(c.second).value();
    });
}

// A group the screens always hold one of, left empty by the file: the job opened writes the file's line
// back, but no screen makes it, and it would be priced without the choice.
void CheckHeldChoices(Program& p, const SelectionFileReader& r, const std::vector<WrittenRow>& marks) {
    for (const WrittenRow& row : marks) {
        if (row.row->kind != RowKind::Step) continue;
        const RowStep& step = *row.row->step;
        const HeldChoice& held = step.held;
        if (held.what == nullptr || (held.when != nullptr && !held.when(p)) || AnySet(p, step)) continue;
        const std::string holds = "holds \"" + ValueShown(r.Line(row.first + 1)) + "\"";
        if (held.with == nullptr) r.Fail(holds + " where " + held.what + " belongs.", row.first + 1);
        const auto other =
            std::ranges::find_if(marks, [&](const WrittenRow& m) { return RowHolds(*m.row, held.with); });
        if (other == marks.end() || other->row->kind != RowKind::Step || AnySet(p, *other->row->step)) continue;
        r.Fail(holds + ", and line " + std::to_string(other->first + 1) + " holds \"" +
                   ValueShown(r.Line(other->first + 1)) + "\": one of them must name " + held.what + ".",
               row.first + 1);
    }
}

// Why a number the file holds opens otherwise: with cents where its box keeps whole dollars, with commas that do
// not group its thousands, or written with characters beside it that its box does not take.
enum class Told { Cents, ReadOut, Beside };

// An amount the file holds otherwise than its box holds it, and what it opens with.
struct ToldAmount {
    int line;
    std::string box, read, held;
    Told why;
};

// What the line `i` of a row opens as from the file's `value`, where its box finishes an amount (an amount
// price field, a supplemental item's list price or weight): none on any other line, or for an amount no such
// box keeps.
std::optional<std::string> AmountOpens(const WrittenRow& row, int i, const std::string& value) {
    const SelectionRow& r = *row.row;
    if (r.kind == RowKind::Text && r.wholeDollars) return AmountFieldOpens(r.control, value);
    if (HoldsItems(r) && (i - row.first) % 4 == 1) return ListPriceOpens(value);
    if (HoldsItems(r) && (i - row.first) % 4 == 3) return WeightOpens(value);
    return std::nullopt;
}

// The box of such a line, as the user knows it.
std::string AmountBox(Program& p, const WrittenRow& row, int i) {
    const SelectionRow& r = *row.row;
    if (HoldsItems(r))
        return ItemBoxName((i - row.first) % 4 == 3 ? "the weight" : "the list price", (i - row.first) / 4 + 1);
    return BoxName(p.form(r.window), r.control);
}

// A number box of a line that a file may have written with other characters beside its number: a box of one
// line of the row, or a supplemental item's static pressure. None for any other line.
const TextBox* NumberBoxOf(Program& p, const WrittenRow& row, int i) {
    const SelectionRow& r = *row.row;
    if (HoldsItems(r))
        return (i - row.first) % 4 == 2 ? &p.form("frmSpecials").textBox(StaticPressureBox((i - row.first) / 4 + 1))
                                        : nullptr;
    const TextBox* box = r.kind == RowKind::Step ? StepTextBox(p, *r.step) : row.box;
    return box != nullptr && box->numberOf != nullptr ? box : nullptr;
}

// The box of such a line, as the user knows it.
std::string NumberBoxName(const WrittenRow& row, int i, const TextBox& box) {
    if (HoldsItems(*row.row)) return ItemBoxName("the static pressure", (i - row.first) / 4 + 1);
    return BoxName(box.form(), box.name().c_str());
}

// A number line whose value holds a character no key could put in its box, no printable ASCII, is refused
// naming it, as the key is refused.
void HoldNumberCharacters(const SelectionFileReader& r, const std::string& box, const std::string& value, int line) {
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(value, i);
        if (c >= 0x20 && c < 0x7F) continue;
        r.Fail("holds \"" + QuotedValue(value) + "\", with the character " +
                   CharacterShown(c, std::string_view(value).substr(start, i - start)) + ", which " + box +
                   " does not take.",
               line);
    }
}

// What the message says of the amounts of one kind among `told`; nothing where it holds none.
std::string AmountsTold(const std::vector<ToldAmount>& told, Told why) {
    const auto count = std::ranges::count(told, why, &ToldAmount::why);
    if (count == 0) return "";
    if (why == Told::Beside)
        return count == 1 ? "a number written with characters its box does not take, which opens as the number its "
                            "box reads"
                          : "numbers written with characters their boxes do not take, which open as the numbers "
                            "their boxes read";
    if (why == Told::ReadOut)
        return count == 1 ? "an amount whose commas do not stand between groups of three digits, which its box reads "
                            "without them"
                          : "amounts whose commas do not stand between groups of three digits, which their boxes read "
                            "without them";
    return count == 1 ? "an amount with cents where its box keeps whole dollars, rounded half to even"
                      : "amounts with cents where their boxes keep whole dollars, rounded half to even";
}

// One message for the file: every amount it holds otherwise than its box holds it, with what its box now
// holds.
std::string ToldAmountsMessage(const SelectionFileReader& r, const std::vector<ToldAmount>& told) {
    std::vector<std::string> kinds;
    for (const Told why : {Told::Cents, Told::ReadOut, Told::Beside})
        if (std::string kind = AmountsTold(told, why); !kind.empty()) kinds.push_back(std::move(kind));
    std::string text = "The selection file \"" + r.file().string() + "\" holds ";
    for (std::size_t k = 0; k < kinds.size(); ++k)
        text += (k == 0 ? "" : k + 1 == kinds.size() ? ", and " : ", ") + kinds[k];
    text += ": ";
    for (std::size_t k = 0; k < told.size(); ++k) {
        const ToldAmount& a = told[k];
        text += (k == 0 ? "line " : "; line ") + std::to_string(a.line) + ", " + a.box + ", holds \"" +
                QuotedValue(a.read) + "\" and opens " +
                (a.held.empty() ? std::string("empty") : "as \"" + a.held + "\"");
    }
    return text + ".";
}

// The job opened, written as the writer of the file's layout would write it.
std::vector<std::string> JobLines(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older,
                                  std::vector<WrittenRow>& marks) {
    SelectionFileWriter w(r.file());
    WriteInLayout(p, w, rows, older, marks);
    return w.Lines();
}

// The choices a row's line writes: its option buttons and check boxes.
std::vector<const Control*> ChoicesOf(Program& p, const SelectionRow& row) {
    std::vector<std::pair<const char*, const char*>> controls;
    if (row.kind == RowKind::Choice) {
        for (const RowOption& o : row.options)
            controls.emplace_back(row.window, o.control);
        if (row.control != nullptr) controls.emplace_back(row.window, row.control);
    } else if (row.kind == RowKind::Step) {
        controls = row.step->controls;
    }
    std::vector<const Control*> choices;
    for (const auto& [window, name] : controls) {
        const Control& c = p.form(window).control(name);
        const bool choice = c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::CheckBox;
        if (choice && std::ranges::find(choices, &c) == choices.end()) choices.push_back(&c);
    }
    return choices;
}

bool IsChosen(const Control& c) {
    return c.form().chosen(c.name());
}

// What the screen shows of a choice row's line, as the user knows it: the caption of the button chosen, the
// one box checked or not, or none of its choices chosen; empty for a line of no choices (a box's text).
std::string OnScreen(Program& p, const SelectionRow& row) {
    const std::vector<const Control*> choices = ChoicesOf(p, row);
    if (choices.empty()) return "";
    const auto chosen = std::ranges::find_if(choices, [](const Control* c) { return IsChosen(*c); });
    if (choices.size() == 1) {
        const Control& c = *choices.front();
        if (c.kind() == ControlKind::CheckBox)
            return ", with the " + CaptionName(c) + " box " + (IsChosen(c) ? "checked" : "unchecked");
        return ", with \"" + CaptionName(c) + "\" " + (IsChosen(c) ? "chosen" : "not chosen");
    }
    if (chosen == choices.end()) return ", with none of its choices chosen";
    return ", with \"" + CaptionName(**chosen) + "\" chosen";
}

} // namespace

std::vector<std::string> CompareWithFile(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older) {
    SelectionFileWriter w(r.file());
    std::vector<WrittenRow> marks;
    WriteInLayout(p, w, rows, older, marks);
    if (const std::optional<OverlongBox> b = FirstOverlongBox(p, marks)) {
        // A text longer than its box takes is none the user could have typed there: the box holds it, but no
        // key would have put it in.
        const std::string held = b->block ? b->box->text() : LineValue(r.Line(b->line + 1));
        r.Fail("holds \"" + QuotedValue(held) + "\", which " + b->name + " does not keep: " + MostItTakes(*b->box) +
                   ".",
               b->line + 1);
    }
    const std::vector<std::string> written = w.Lines();
    const auto tag = std::ranges::find_if(marks, [](const WrittenRow& m) { return m.row->kind == RowKind::LayoutTag; });
    // The job opened has no column yet: its items are written as for none, and a file whose model line is
    // none's holds none of them.
    const auto model = std::ranges::find_if(marks, [](const WrittenRow& m) { return FromColumn(*m.row); });
    const FileTraits traits{model != marks.end() &&
                                r.Line(model->first + 1) != written.at(static_cast<std::size_t>(model->first)),
                            older && tag != marks.end() ? tag->row : nullptr};
    const int lines = std::max(static_cast<int>(written.size()), r.lineCount());
    std::vector<ToldAmount> told;
    std::size_t mark = 0;
    for (int i = 0; i < lines; ++i) {
        while (mark < marks.size() && marks[mark].end <= i)
            ++mark;
        const WrittenRow* row = mark < marks.size() && marks[mark].first <= i ? &marks[mark] : nullptr;
        const std::string none;
        const std::string& file = i < r.lineCount() ? r.Line(i + 1) : none;
        const std::string& own = i < static_cast<int>(written.size()) ? written[static_cast<std::size_t>(i)] : none;
        if (file == own || (row != nullptr && Renewed(*row->row, file, own, traits))) continue;
        // An amount opens as its box holds it once it is left: with cents, rounded; with commas that do not group
        // its thousands, read out ("1,5" is 15). Cents of none ("1,500.00") and a bare point go unsaid.
        if (row != nullptr && Quoted(file) && Quoted(own)) {
            const std::string read = LineValue(file), held = LineValue(own);
            if (AmountOpens(*row, i, read) == held) {
                const bool readOut = !HoldsNumber(read, NumberKind::Amount);
                if (readOut || ValNoCommas(read) != ValNoCommas(held))
                    told.push_back({i + 1, AmountBox(p, *row, i), read, held, readOut ? Told::ReadOut : Told::Cents});
                continue;
            }
            // A number an earlier save wrote with text beside it ("0.5 in") opens as the number its box reads.
            if (const TextBox* box = NumberBoxOf(p, *row, i)) {
                const std::string name = NumberBoxName(*row, i, *box);
                HoldNumberCharacters(r, name, read, i + 1);
                if (box->numberOf(read) == held) {
                    told.push_back({i + 1, name, read, held, Told::Beside});
                    continue;
                }
            }
        }
        if (row != nullptr && i == row->first && HeatingOutputRow(*row->row)) RefuseOutput(p, r, marks, *row, own);
        RefuseLine(p, r, row, i + 1, file, own, traits.model);
    }
    // The file is the job's own, line for line, by now.
    CheckHeldChoices(p, r, marks);
    if (!told.empty()) p.MsgBox(ToldAmountsMessage(r, told));
    return written;
}

void HoldScreenRules(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older,
                     std::string_view unitType, const std::vector<std::string>& opened) {
    const UnitLine* line = p.line(unitType);
    if (line == nullptr || !line->screenRules) return;
    line->screenRules(p);
    std::vector<WrittenRow> marks;
    const std::vector<std::string> ruled = JobLines(p, r, rows, older, marks);
    for (std::size_t i = 0; i < std::max(opened.size(), ruled.size()); ++i) {
        const std::string none;
        const std::string& was = i < opened.size() ? opened[i] : none;
        const std::string& now = i < ruled.size() ? ruled[i] : none;
        if (was == now) continue;
        const int line = static_cast<int>(i) + 1;
        // A choice's line is told as the screen would show it too: its text in the file says little.
        const auto mark = std::ranges::find_if(
            marks, [&](const WrittenRow& m) { return m.first <= static_cast<int>(i) && static_cast<int>(i) < m.end; });
        r.Fail("holds \"" + ValueShown(line <= r.lineCount() ? r.Line(line) : was) +
                   "\", which the screens do not keep beside the file's other choices: it would open as \"" +
                   ValueShown(now) + "\"" + (mark == marks.end() ? "" : OnScreen(p, *mark->row)) + ".",
               line);
    }
}

} // namespace tolvern
