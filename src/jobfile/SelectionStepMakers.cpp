// The selection-file steps of the lines' own tables, each taking its writer's texts only.
#include "jobfile/SelectionStepMakers.h"

#include "jobfile/SelectionBoxLengths.h"
#include "jobfile/SelectionFile.h"
#include "order/SupplementalItems.h"
#include "program/Program.h"

#include <string>
#include <utility>

namespace tolvern {

namespace {

using Controls = std::vector<std::pair<const char*, const char*>>;

// Clears the buttons one by one; a control listed twice, once for an older text, is merely cleared
// again.
void Unset(Form& f, const std::vector<RowOption>& options) {
    for (const RowOption& o : options)
        f.option(o.control).setValue(false);
}

// The neutral button set while the screen has it on; the group cleared otherwise (a section the unit lacks).
void SetNeutral(Form& f, const ChoiceLine& line) {
    // The null test comes first, so a group without a neutral button never looks one up.
    if (line.neutral != nullptr && f.control(line.neutral).enabled()) {
        f.option(line.neutral).setValue(true);
        return;
    }
    Unset(f, line.options);
    if (line.neutral != nullptr) f.option(line.neutral).setValue(false);
}

} // namespace

// The line is copied into both lambdas, but its texts and control names stay bare pointers, so
// they must live as long as the step.
RowStep ChoiceStep(ChoiceLine line) {
    Controls controls;
    for (const RowOption& o : line.options)
        controls.emplace_back(line.window, o.control);
    if (line.neutral != nullptr) controls.emplace_back(line.window, line.neutral);
    return {.write =
                [line](Program& p, SelectionFileWriter& w) {
                    const Form& f = p.form(line.window);
                    // List order decides: with two texts for one control, the earlier is written
                    // and the return ends the step's single line.
                    for (const RowOption& o : line.options)
                        if (f.chosen(o.control)) return w.WriteText(o.text);
                    // With a null noneText the empty line written here is refused by the reader
                    // below, unless an option's own text is empty.
                    w.WriteText(line.noneText != nullptr ? line.noneText : "");
                },
            .read =
                [line](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    // The text is read and judged at once, while the form is changed only by the
                    // setting pushed to s; a refused line has touched no control.
                    const std::string text = ReadRowValue(r);
                    for (const RowOption& o : line.options)
                        if (text == o.text)
                            return s.push_back([&p, window = line.window, control = o.control] {
                                p.form(window).option(control).setValue(true);
                            });
                    // Counts on FailChoice not returning: otherwise an unknown text would go on to
                    // stage the neutral choice.
                    if (line.noneText == nullptr || text != line.noneText) FailChoice(r, text);
                    s.push_back([&p, line] { SetNeutral(p.form(line.window), line); });
                },
            .controls = std::move(controls),
            .choices = line.options,
            .held = line.held};
}

RowStep FlagStep(const char* window, const char* box, const char* checked, const char* unchecked) {
    return {.write =
                [=](Program& p, SelectionFileWriter& w) {
                    w.WriteText(p.form(window).check(box).value() == 1 ? checked : unchecked);
                },
            .read =
                [=](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    const std::string text = ReadRowValue(r);
                    // The checked text is compared first, and the outcome is captured as a bool. A
                    // grey box, written as unchecked, therefore comes back as 0, not grey.
                    const bool check = text == checked;
                    if (!check && text != unchecked) FailChoice(r, text);
                    s.push_back([&p, window, box, check] { p.form(window).check(box).setValue(check ? 1 : 0); });
                },
            .controls = {{window, box}}};
}

namespace {

constexpr const char* StandardSequence = "Sequence of Operations Standard";
constexpr const char* OtherSequence = "Sequence of Operations Other";

} // namespace

RowStep SequenceOfOperationsStep(const char* window, const char* textBox, const char* field) {
    return {.write =
                [=](Program& p, SelectionFileWriter& w) {
                    const Form& f = p.form(window);
                    // Only the standard button is asked. With neither button set, the job is
                    // written as the other sequence with whatever the box holds.
                    if (f.chosen("optSOOStandard")) {
                        w.WriteText(StandardSequence);
                        w.WriteText("");
                        return;
                    }
                    w.WriteText(OtherSequence);
                    w.WriteTextBlock(f.text(textBox), field);
                },
            .read =
                [=](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    const std::string sequence = ReadRowValue(r);
                    if (sequence == StandardSequence) {
                        // Takes the empty text written after the standard line; left unread, it
                        // would be taken for the next row's value. The text box itself is not
                        // touched.
                        ReadSpacer(r);
                        return s.push_back([&p, window] { p.form(window).option("optSOOStandard").setValue(true); });
                    }
                    if (sequence != OtherSequence) FailChoice(r, sequence);
                    const SelectionRow block = rows::TextBlock(window, textBox, field);
                    // Pushed before ReadRow adds the block's own setting, so the button stands
                    // ahead of the text in the staged order.
                    s.push_back([&p, window] { p.form(window).option("optSOOOther").setValue(true); });
                    ReadRow(p, r, block, s);
                },
            .controls = {{window, "optSOOStandard"}, {window, "optSOOOther"}, {window, textBox}}};
}

RowStep SupplementalItemsAsWritten() {
    Controls controls;
    // The pairs keep bare pointers into the strings of ItemBoxes(), so those strings have to
    // outlive the step.
    for (const std::string& box : ItemBoxes())
        controls.emplace_back("frmSpecials", box.c_str());
    return {.write =
                [](Program& p, SelectionFileWriter& w) {
                    // Items count from 1 up to and including SupplementalItemCount; the reader's
                    // loop must run over the same range, as no item number is written.
                    for (int n = 1; n <= SupplementalItemCount; ++n)
                        WriteSupplementalItem(w, n, ReadSupplementalItem(p, n));
                },
            .read =
                [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    for (int n = 1; n <= SupplementalItemCount; ++n) {
                        SupplementalItem item;
                        // The description is the first of the item's texts; ReadSupplementalValues
                        // then takes the rest from the same reader, so the two calls cannot change
                        // places.
                        item.description = ReadRowValue(r);
                        ReadSupplementalValues(r, item);
                        // Both n and item are captured by value, since the loop's variables are
                        // gone when the setting runs.
                        s.push_back([&p, n, item] { SetSupplementalItem(p, n, item); });
                    }
                },
            .controls = std::move(controls),
            .supplementalItems = true};
}

} // namespace tolvern
