// The parts the direct-fired option screens build their pages from. A row after a caution keeps a little
// distance, so each option reads together with the cautions under it.
#include "lines/df/DFOptionGroups.h"

#include <string>

namespace tolvern::dfscreens {

namespace {

constexpr int OptionPadding = 15; // an option is a line of text and a little more, for its round button
constexpr int RowGap = 15;        // between a caution and the next option

// Counts up from 0 to the first index at which the form has no control of that name. The search
// covers the whole form, not one container, so the numbering runs on from group to group.
int NextIndex(const Form& f, const char* name) {
    int i = 0;
    while (f.find(name, i))
        ++i;
    return i;
}

} // namespace

Line& AddHeading(Form& f, Control& container, int left, int top, int width, const char* caption) {
    // The label's index serves the rule too, so the two arrays have to grow together: a heading
    // label added without its rule would put them out of step.
    const int i = NextIndex(f, "lblHeading");
    auto& heading = f.add<Label>("lblHeading", i, &container);
    heading.move(left, top, width, HeadingHeight);
    heading.setCaption(caption);
    heading.setFont(HeadingFont);
    heading.setForeColor(Blue);
    heading.transparent = true;
    auto& rule = f.add<Line>("linHeading", i, &container);
    rule.setPoints(left, top + HeadingHeight, left + width, top + HeadingHeight);
    rule.setForeColor(Blue);
    return rule;
}

Label& AddCaution(Form& f, Control& container, int left, int top, int width, int lines, const char* text,
                  const char* name) {
    // A named caution is a single control, with index -1; an unnamed one joins the `lblCaution`
    // array at its next free index.
    auto& caution =
        name ? f.add<Label>(name, -1, &container) : f.add<Label>("lblCaution", NextIndex(f, "lblCaution"), &container);
    caution.move(left, top, width, lines * LineHeight);
    caution.setCaption(text);
    caution.setFont(CautionFont);
    caution.setForeColor(DarkGrey);
    caution.transparent = true;
    return caution;
}

OptionButton& AddOption(Form& f, Control& container, const char* name, int left, int top, int width, int lines,
                        const char* caption) {
    auto& o = f.add<OptionButton>(name, -1, &container);
    // One line of caption gives 195 + 15 = 210 twips, two give 405.
    o.move(left, top, width, lines * LineHeight + OptionPadding);
    o.setCaption(caption);
    o.setFont(CaptionFont);
    o.setBackColor(Grey);
    return o;
}

CheckBox& AddCheck(Form& f, Control& container, const char* name, int left, int top, int width, const char* caption) {
    auto& c = f.add<CheckBox>(name, -1, &container);
    c.move(left, top, width, LineHeight + OptionPadding);
    c.setCaption(caption);
    c.setFont(CaptionFont);
    c.setBackColor(Grey);
    return c;
}

void AddOptionGroup(Form& f, Control& panel, const OptionGroup& g) {
    auto& frame = f.add<Frame>(g.frame, g.index, &panel);
    frame.borderStyle = 0;
    frame.move(g.left, g.top, g.width, g.height);
    frame.setBackColor(Grey);
    // Only the heading and the rows keep within the shown width; the frame itself has its full
    // width.
    const int width = g.shownWidth ? g.shownWidth : g.width;
    AddHeading(f, frame, 30, 0, width - 60, g.heading);

    // A one-line option at 255 is 210 high, so a one-line caution under it stands at 465 and the
    // next option at 465 + 195 + 15 = 675. With no caution between them, the next option would
    // follow at 465.
    int top = FirstRowTop;
    bool afterCaution = false;
    for (const GroupRow& r : g.rows) {
        if (r.kind == Row::Caution) {
            AddCaution(f, frame, CautionLeft, top, width - CautionLeft - 30, r.lines, r.text, r.name);
            top += r.lines * LineHeight;
            afterCaution = true;
            continue;
        }
        if (afterCaution) top += RowGap;
        auto& o = AddOption(f, frame, r.name, OptionLeft, top, width - OptionLeft - 30, r.lines, r.text);
        if (r.kind == Row::Initial) o.setValue(true);
        top += o.height();
        afterCaution = false;
    }
}

} // namespace tolvern::dfscreens
