// The selection-file rows that take a text the way the older program took it.
#include "order/SelectionOutcomes.h"

#include "order/SelectionFile.h"
#include "order/SelectionSteps.h"
#include "order/SupplementalItems.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/Voltages.h"

#include <string>
#include <utility>

namespace tolvern {

namespace {

using Controls = std::vector<std::pair<const char*, const char*>>;

// Clears the listed buttons one by one. The neutral button is touched only if it is among the
// options, which is why SetNeutral clears it separately.
void Unset(Form& f, const std::vector<RowOption>& options) {
    for (const RowOption& o : options)
        f.option(o.control).setValue(false);
}

// The neutral button set while the screen has it on; the group cleared otherwise (a section the unit lacks).
void SetNeutral(Form& f, const ChoiceLine& line) {
    // A neutral button that is switched off cannot be the job's choice, so the whole group is left
    // unset instead.
    if (line.neutral != nullptr && f.control(line.neutral).enabled()) {
        f.option(line.neutral).setValue(true);
        return;
    }
    Unset(f, line.options);
    if (line.neutral != nullptr) f.option(line.neutral).setValue(false);
}

} // namespace

// Both lambdas keep their own copy of the line, but its texts and control names are bare pointers,
// so they must outlive the step. Reading only stages settings: the form stays untouched until
// ApplySettings runs them, after the whole file has been read.
RowStep ChoiceStep(ChoiceLine line) {
    Controls controls;
    // RowHolds searches this list to find the row that owns a control. An older wording adds the
    // same control a second time, which does no harm there.
    for (const RowOption& o : line.options)
        controls.emplace_back(line.window, o.control);
    if (line.neutral != nullptr) controls.emplace_back(line.window, line.neutral);
    return {[line](Program& p, SelectionFileWriter& w) {
                const Form& f = p.form(line.window);
                // The first set button wins. With {"A", opt1}, {"B", opt1}, a set opt1 is written
                // as "A", and "B" is met only when reading.
                for (const RowOption& o : line.options)
                    if (f.chosen(o.control)) return w.WriteText(o.text);
                w.WriteText(line.noneText != nullptr ? line.noneText : "");
            },
            [line](Program& p, SelectionFileReader& r, StagedSettings& s) {
                const std::string text = ReadRowValue(r);
                // The options are tried before noneText, so a text that is both sets its button.
                for (const RowOption& o : line.options)
                    if (text == o.text)
                        return s.push_back([&p, window = line.window, control = o.control] {
                            p.form(window).option(control).setValue(true);
                        });
                const bool none = line.noneText != nullptr && text == line.noneText;
                if (!none && line.noMatch == NoMatch::Refuse) FailChoice(r, text);
                // The none text goes through SetNeutral whatever noMatch says; noMatch decides
                // only for texts that match nothing. The enabled test inside SetNeutral therefore
                // sees the screen as the settings staged earlier have left it.
                s.push_back([&p, line, none] {
                    Form& f = p.form(line.window);
                    if (none || line.noMatch == NoMatch::Fallback)
                        SetNeutral(f, line);
                    else
                        Unset(f, line.options);
                });
            },
            std::move(controls)};
}

RowStep FlagStep(const char* window, const char* box, const char* checked, const char* unchecked) {
    return {[=](Program& p, SelectionFileWriter& w) {
                // Only the value 1 counts as checked, so a grey box (2) is saved with the
                // unchecked text and comes back unchecked.
                w.WriteText(p.form(window).check(box).value() == 1 ? checked : unchecked);
            },
            [=](Program& p, SelectionFileReader& r, StagedSettings& s) {
                const std::string text = ReadRowValue(r);
                const bool check = text == checked;
                // Exactly two texts are accepted, so a file shifted by a line is refused here
                // instead of being read as unchecked.
                if (!check && text != unchecked) FailChoice(r, text);
                s.push_back([&p, window, box, check] { p.form(window).check(box).setValue(check ? 1 : 0); });
            },
            {{window, box}}};
}

RowStep DetailStep(const char* window, const char* option, const char* text, const char* otherText) {
    return {[=](Program& p, SelectionFileWriter& w) { w.WriteText(p.form(window).chosen(option) ? text : otherText); },
            [=](Program& p, SelectionFileReader& r, StagedSettings& s) {
                // The line is consumed even when nothing is staged, which keeps the following rows
                // in place. The button then stays as the clean job and the earlier settings left
                // it.
                if (ReadRowValue(r) != text) return;
                s.push_back([&p, window, option] { p.form(window).option(option).setValue(true); });
            },
            {{window, option}}};
}

RowStep MotorTypeStep(const char* window, const char* noneText) {
    // Motors and Buttons run in parallel, and each standard motor sits directly before the premium
    // one of its enclosure; the upgrade below relies on that order.
    static const char* const Motors[] = {"ODP/STD", "ODP/HIGH", "TEFC/STD", "TEFC/HIGH"};
    static const char* const Buttons[] = {"optMtrODPStd", "optMtrODPHigh", "optMtrTEFCStd", "optMtrTEFCHigh"};
    return {[window, noneText](Program& p, SelectionFileWriter& w) {
                const Form& f = p.form(window);
                for (int i = 0; i < 4; ++i)
                    if (f.chosen(Buttons[i])) return w.WriteText(Motors[i]);
                w.WriteText(noneText);
            },
            [window](Program& p, SelectionFileReader& r, StagedSettings& s) {
                const std::string motor = ReadRowValue(r);
                // -1 stands for any text that is not in Motors, noneText included, and clears the
                // group.
                int chosen = -1;
                for (int i = 0; i < 4; ++i)
                    if (motor == Motors[i]) chosen = i;
                s.push_back([&p, window, chosen] {
                    Form& f = p.form(window);
                    if (chosen < 0) {
                        for (const char* button : Buttons)
                            f.option(button).setValue(false);
                        return;
                    }
                    const bool standard = chosen == 0 || chosen == 2;
                    // Looked up when the setting runs, not when the line is read, so the row that
                    // sets the voltage must come before this one. With no voltage chosen, a
                    // standard motor is upgraded as on three phase.
                    const Voltage* voltage = ChosenVoltage(f);
                    if (!standard || (voltage && voltage->phase == 1)) {
                        f.option(Buttons[chosen]).setValue(true);
                        return;
                    }
                    // "TEFC/STD" is index 2, so on three phase button 3, optMtrTEFCHigh, is set.
                    // The job then writes "TEFC/HIGH", and CompareWithFile accepts the file only
                    // where Renewed allows that change.
                    f.option(Buttons[chosen + 1]).setValue(true);
                    // OpenSelection holds messages back, so the user sees this one only if the
                    // file passes its comparisons.
                    p.MsgBox(chosen == 0 ? ODPStandardMessage : TEFCStandardMessage);
                });
            },
            {{window, Buttons[0]}, {window, Buttons[1]}, {window, Buttons[2]}, {window, Buttons[3]}}};
}

namespace {

constexpr const char* StandardSequence = "Sequence of Operations Standard";
constexpr const char* OtherSequence = "Sequence of Operations Other";

} // namespace

RowStep SequenceOfOperationsStep(const char* window, const char* textBox, const char* field) {
    return {[=](Program& p, SelectionFileWriter& w) {
                const Form& f = p.form(window);
                if (f.chosen("optSOOStandard")) {
                    w.WriteText(StandardSequence);
                    // Keeps the standard form at two lines; the reader skips this one.
                    w.WriteText("");
                    return;
                }
                w.WriteText(OtherSequence);
                w.WriteTextBlock(f.text(textBox), field);
            },
            [=](Program& p, SelectionFileReader& r, StagedSettings& s) {
                if (ReadRowValue(r) == StandardSequence) {
                    // Without this the next row would take the empty line and all later values
                    // would be one off. Its content is not looked at here.
                    r.ReadLine();
                    return s.push_back([&p, window] { p.form(window).option("optSOOStandard").setValue(true); });
                }
                const SelectionRow block{RowKind::TextBlock, window, textBox, {}, field};
                // Staged ahead of the block's text, so the button is set before the box is filled.
                s.push_back([&p, window] { p.form(window).option("optSOOOther").setValue(true); });
                // Borrows the TextBlock reading, with its length limit. ReadRow starts a fresh
                // RowReader, which is fine because a text block never uses a value taken in
                // advance.
                ReadRow(p, r, block, s);
            },
            {{window, "optSOOStandard"}, {window, "optSOOOther"}, {window, textBox}}};
}

namespace {

// The names of the items' boxes, kept for the step's list of controls.
const std::vector<std::string>& ItemBoxes() {
    // Static because the step's controls hold c_str() pointers into these strings; the vector must
    // not change once built.
    static const std::vector<std::string> boxes = [] {
        std::vector<std::string> names;
        for (int n = 1; n <= SupplementalItemCount; ++n)
            for (std::string box : {DescriptionBox(n), ListPriceBox(n), StaticPressureBox(n), WeightBox(n)})
                names.push_back(std::move(box));
        return names;
    }();
    return boxes;
}

} // namespace

RowStep SupplementalItemsAsWritten() {
    Controls controls;
    for (const std::string& box : ItemBoxes())
        controls.emplace_back("frmSpecials", box.c_str());
    return {[](Program& p, SelectionFileWriter& w) {
                for (int n = 1; n <= SupplementalItemCount; ++n) {
                    const SupplementalItem item = ReadSupplementalItem(p, n);
                    const std::string which = " of supplemental item " + std::to_string(n);
                    // Without a description the other three boxes are written as empty texts,
                    // whatever they hold, so an item always takes four values.
                    const bool described = item.described();
                    w.WriteText(item.description, "the description" + which);
                    w.WriteText(described ? item.listPrice : "", "the list price" + which);
                    w.WriteText(described ? item.staticPressure : "", "the static pressure" + which);
                    w.WriteText(described ? item.weight : "", "the weight" + which);
                }
            },
            [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                for (int n = 1; n <= SupplementalItemCount; ++n) {
                    SupplementalItem item;
                    // Unlike ReadSupplementalItems, no quote pairs are reduced, so 6"" stays 6"".
                    item.description = ReadRowValue(r);
                    item.listPrice = ReadRowValue(r);
                    // Checked before the next value is read, so that a refusal names the list
                    // price's own line.
                    CheckNumber(r, item.listPrice, NumberKind::Amount);
                    item.staticPressure = ReadRowValue(r);
                    item.weight = ReadRowValue(r);
                    CheckNumber(r, item.weight, NumberKind::Amount);
                    // Number and item are captured by value, since the setting runs long after
                    // this loop has ended.
                    s.push_back([&p, n, item] { SetSupplementalItem(p, n, item); });
                }
            },
            std::move(controls)};
}

} // namespace tolvern
