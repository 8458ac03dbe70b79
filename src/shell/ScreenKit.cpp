// The screen kit's builder. Each kind has its look from the palette; a row gives only what differs. In
// a stacked group a row after a caution keeps a little distance, so each option reads together with the
// cautions under it.
#include "shell/ScreenKit.h"

#include "shell/NumberBoxes.h"
#include "shell/Palette.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace tolvern::kit {

using namespace palette;

namespace {

constexpr int HeadingHeight = 240; // a stacked group's heading; the rule runs under it
// Leaves 15 between the rule under a one-line heading, at 240, and the first row.
constexpr int FirstRowTop = 255;
constexpr int RowGap = 15; // between a caution and the next option

// Counts up from 0 to the first index that no control of this name holds anywhere on the form, so
// an array keeps numbering across containers, and a gap left by explicit indexes is filled first.
int NextIndex(const Form& f, const char* name) {
    int i = 0;
    while (f.find(name, i))
        ++i;
    return i;
}

// The control of that name made last: the latest element of an array built just before.
Control* Container(const Form& f, const char* name) {
    if (!name) return nullptr;
    // The search runs backwards because frames of one array share a name. A row therefore has to
    // follow its own frame in the table: once the next element of that array exists, the name no
    // longer reaches the earlier one.
    const auto& all = f.controls();
    for (auto c = all.rbegin(); c != all.rend(); ++c)
        if ((*c)->name() == std::string_view(name)) return *c;
    return &f.control(name); // reports the missing name
}

// Gives an unnamed row its array. Rules are tested first, so they stay in their own array even
// when the caller names one for labels; without such a name, every kind but a heading or a rule
// falls to the cautions' array.
const char* ArrayOf(Kind kind, const char* labels) {
    if (kind == Kind::Rule) return "linHeading";
    if (labels) return labels;
    return kind == Kind::Heading ? "lblHeading" : "lblCaution";
}

// The row's own index counts only when the row has a name; an unnamed row takes the next free
// index of its array.
template <class T> T& Add(Form& f, const Element& e, const char* labels) {
    Control* container = Container(f, e.container);
    if (e.name) return f.add<T>(e.name, e.index, container);
    const char* array = ArrayOf(e.kind, labels);
    return f.add<T>(array, NextIndex(f, array), container);
}

// Options and check boxes: a caption on the grey.
template <class T> T& Choice(Form& f, const Element& e, const char* labels) {
    auto& c = Add<T>(f, e, labels);
    c.setCaption(e.text);
    c.setFont(CaptionFont);
    c.setBackColor(Grey);
    return c;
}

// Text and combo boxes: dark grey type on white.
template <class T> T& Entry(Form& f, const Element& e, const char* labels) {
    auto& c = Add<T>(f, e, labels);
    c.setFont(BoxFont);
    c.setForeColor(DarkGrey);
    c.setBackColor(White);
    return c;
}

// Creates the control with the look of its kind and leaves its place and the row's own font and
// colour to Build, which needs the control back for them.
Control& Make(Form& f, const Element& e, const char* labels) {
    switch (e.kind) {
    case Kind::Frame:
    case Kind::Page:
    case Kind::Group: {
        auto& frame = Add<Frame>(f, e, labels);
        frame.borderStyle = e.kind == Kind::Group ? 1 : 0;
        frame.setBackColor(Grey);
        if (e.kind == Kind::Group) {
            frame.setCaption(e.text);
            frame.setFont(CaptionFont);
            frame.setForeColor(Blue);
        }
        return frame;
    }
    case Kind::Heading:
    case Kind::Caption:
    case Kind::Caution:
    case Kind::Note: {
        auto& label = Add<Label>(f, e, labels);
        label.setCaption(e.text);
        const bool blue = e.kind == Kind::Heading || e.kind == Kind::Caption;
        label.setFont(e.kind == Kind::Heading   ? HeadingFont
                      : e.kind == Kind::Caption ? CaptionFont
                      : e.kind == Kind::Caution ? CautionFont
                                                : BoxFont);
        label.setForeColor(blue ? Blue : DarkGrey);
        if (e.flags & Opaque)
            label.setBackColor(Grey);
        else
            label.transparent = true;
        // Only the border and the single line are set here; autoSize waits for Build, as it has to
        // come after the caption and the move.
        if (e.flags & Sizing) {
            label.borderStyle = 1;
            label.wordWrap = false;
        }
        return label;
    }
    case Kind::Rule: {
        auto& rule = Add<Line>(f, e, labels);
        rule.setForeColor(Blue);
        return rule;
    }
    case Kind::Option:
        return Choice<OptionButton>(f, e, labels);
    case Kind::Picture: {
        auto& picture = Add<OptionButton>(f, e, labels);
        picture.graphical = true;
        // For a picture button the row's text is the picture's path, not a caption.
        picture.setPicture(e.text);
        picture.setBackColor(Grey);
        return picture;
    }
    case Kind::Check:
        return Choice<CheckBox>(f, e, labels);
    case Kind::Box: {
        auto& box = Entry<TextBox>(f, e, labels);
        box.maxLength = e.limit;
        // Scrolling alone is enough to make the box take several lines.
        box.multiLine = e.flags & (Lines | Scrolling);
        if (e.flags & Scrolling) box.scrollBars = 2;
        if (e.flags & Right) box.alignment = Alignment::Right;
        // The rule goes on before the text is set, so the row's own text passes through it too:
        // "0.5 in" would be held as "0.5". Grouped has an effect only together with Number.
        if (e.flags & Number)
            AddWrittenNumberRule(box, e.flags & Grouped ? NumberReading::WithoutCommas : NumberReading::Leading);
        box.setText(e.text);
        return box;
    }
    case Kind::Combo: {
        auto& combo = Entry<ComboBox>(f, e, labels);
        combo.sorted = e.flags & Sorted;
        return combo;
    }
    }
    // Each case above returns, so only a value outside the listed kinds gets here.
    throw std::logic_error("unknown element kind");
}

} // namespace

// Builds the rows strictly in table order, so a container must stand before the rows that name it.
void Build(Form& f, std::span<const Element> table, const char* labels) {
    for (const Element& e : table) {
        Control& c = Make(f, e, labels);
        // Applied after Make, so that the row's font and colour replace those of its kind.
        if (e.font) c.setFont(*e.font);
        if (e.color) c.setForeColor(*e.color);
        // The pages take their place from the tab strip when the screen loads.
        if (e.kind == Kind::Rule)
            static_cast<Line&>(c).setPoints(e.left, e.top, e.left + e.width, e.top + e.height);
        else if (e.kind != Kind::Page)
            c.move(e.left, e.top, e.width, e.height);
        if (e.flags & Disabled) c.setEnabled(false);
        // The cast is unchecked: Set belongs only on rows that make an option button, which are
        // Option and Picture.
        if (e.flags & Set) static_cast<OptionButton&>(c).setValue(true);
        // It keeps its design size until its caption first changes.
        if (e.flags & Sizing) static_cast<Label&>(c).autoSize = true;
    }
}

TabStrip& AddTabStrip(Form& f, const char* name, int left, int top, int width, int height,
                      std::span<const char* const> tabs) {
    auto& strip = f.add<TabStrip>(name);
    strip.move(left, top, width, height);
    strip.setTabs({tabs.begin(), tabs.end()});
    strip.setFont(CaptionFont);
    strip.setBackColor(Grey);
    return strip;
}

// Lays all pages over one another on the strip's client area. Build leaves Page rows unplaced, so
// they have no place from the table until this runs; ShowSelectedPage then picks the one to be
// seen.
void FitPages(Form& f, const TabStrip& strip, std::span<const char* const> pages) {
    for (const char* page : pages)
        f.control(page).move(strip.clientLeft(), strip.clientTop(), strip.clientWidth(), strip.clientHeight());
}

void ShowSelectedPage(Form& f, const TabStrip& strip, std::span<const char* const> pages) {
    const int selected = strip.selectedTab();
    // Tabs count from 1 and pages from 0, so tab 2 shows pages[1]. With no tab selected, or one
    // beyond the pages, the pages stay as they are.
    if (selected < 1 || selected > static_cast<int>(pages.size())) return;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        Control& page = f.control(pages[i]);
        page.setVisible(i + 1 == selected);
        page.setEnabled(i + 1 == selected);
    }
}

void AddChoicePairs(Form& f, Control& container, const char* frame, std::span<const ChoicePair> pairs, int left,
                    int width, int split, unsigned flags) {
    for (const ChoicePair& pair : pairs) {
        Frame& sub = f.add<Frame>(frame, pair.index, &container);
        sub.borderStyle = 0;
        sub.setBackColor(Grey);
        sub.move(left, pair.top, width, ChoiceHeight);
        // Both buttons name the array, not the element, and land in the frame added just above
        // because it is the latest. Each pair must therefore be built before the next frame is
        // added. With a width of 2000 and a split of 900, the left button ends at 870 and the
        // right one runs from 900 to 2000. The flags go to both.
        const Element options[] = {
            {Kind::Option, pair.left, frame, 0, 0, split - 30, ChoiceHeight, pair.leftCaption, flags},
            {Kind::Option, pair.right, frame, split, 0, width - split, ChoiceHeight, pair.rightCaption, flags},
        };
        Build(f, options);
    }
}

// Only appends rows, for the caller to build; each pair gets a frame of its own, so its two
// buttons share a container with no other pair.
void AddYesNoColumn(std::vector<Element>& e, const char* container, const char* frame, int left, int top, int width,
                    const char* heading, std::span<const YesNoPair> pairs) {
    constexpr int NoWidth = 390; // the no button, on the left of each pair
    constexpr int PairGap = 30;
    e.push_back({Kind::Heading, nullptr, container, left, top, width, 240, heading});
    e.push_back({Kind::Rule, nullptr, container, left, top + 240, width, 0});
    top += 285;
    e.push_back({Kind::Caption, nullptr, container, left, top, NoWidth, LineHeight, "No"});
    e.push_back({Kind::Caption, nullptr, container, left + NoWidth, top, 600, LineHeight, "Yes"});
    top += LineHeight + PairGap;
    for (const YesNoPair& pair : pairs) {
        // A caption of one line takes ChoiceHeight; each further line adds a LineHeight.
        const int height = ChoiceHeight + (pair.lines - 1) * LineHeight;
        // The frames differ only in index, so the two option rows must come directly after theirs.
        e.push_back({Kind::Frame, frame, container, left, top, width, height, "", 0, 0, {}, {}, pair.frame});
        // Starts as the chosen answer. It has no caption, since the "No" above the column names
        // it.
        e.push_back({Kind::Option, pair.no, frame, OptionLeft, 0, NoWidth - 90, height, "", Set});
        e.push_back({Kind::Option, pair.yes, frame, NoWidth, 0, width - NoWidth, height, pair.caption});
        top += height + PairGap;
    }
}

// Flattens the groups into one table and builds it in one pass. The panel goes first because the
// group frames look it up by name, and each group's rows follow their frame at once, so groups may
// share a frame name.
void Build(Form& f, const Element& panel, std::span<const OptionGroup> groups) {
    std::vector<Element> table{panel};
    for (const OptionGroup& g : groups) {
        // A shownWidth of 0 means the full width. Otherwise it limits the heading, rule and rows
        // but not the frame: 3000 in a frame of 4000 gives a rule of 2940.
        const int width = g.shownWidth ? g.shownWidth : g.width;
        table.push_back(
            {Kind::Frame, g.frame, panel.name, g.left, g.top, g.width, g.height, "", 0, 0, {}, {}, g.index});
        const int headingHeight = g.headingLines * HeadingHeight;
        table.push_back({Kind::Heading, nullptr, g.frame, 30, 0, width - 60, headingHeight, g.heading});
        table.push_back({Kind::Rule, nullptr, g.frame, 30, headingHeight, width - 60, 0});
        // Moves the rows down by the extra heading lines: one line starts them at 255, two at 495.
        int top = FirstRowTop + headingHeight - HeadingHeight;
        bool afterCaution = false;
        for (const GroupRow& r : g.rows) {
            // Cautions are stacked without a gap and their flags are not passed on.
            if (r.kind == Kind::Caution) {
                table.push_back({Kind::Caution,
                                 r.name,
                                 g.frame,
                                 CautionLeft,
                                 top,
                                 width - CautionLeft - 30,
                                 r.lines * LineHeight,
                                 r.text,
                                 0,
                                 0,
                                 {},
                                 {},
                                 r.index});
                top += r.lines * LineHeight;
                afterCaution = true;
                continue;
            }
            // The gap is added before an option rather than after a caution, so neighbouring
            // cautions stay together and a last one leaves no space behind. After a one-line
            // option and a two-line caution, the next option stands at 255 + ChoiceHeight + 2 *
            // LineHeight + 15.
            if (afterCaution) top += RowGap;
            const int height = r.lines * LineHeight + ChoiceHeight - LineHeight;
            // A row of any kind other than Caution or Check becomes an option button.
            table.push_back({r.kind == Kind::Check ? Kind::Check : Kind::Option,
                             r.name,
                             g.frame,
                             OptionLeft,
                             top,
                             width - OptionLeft - 30,
                             height,
                             r.text,
                             r.flags,
                             0,
                             {},
                             {},
                             r.index});
            top += height;
            afterCaution = false;
        }
    }
    Build(f, table);
}

} // namespace tolvern::kit
