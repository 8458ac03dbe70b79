// The screen kit: a screen's controls as a table of elements, one row a control in screen order, and one
// builder that makes them in the palette's look. Option groups whose rows stand one under the other are
// given as headed groups of rows, which the builder stacks.
#pragma once

#include "platform/Form.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace tolvern::kit {

enum class Kind {
    Frame,   // a grey frame without border or caption
    Page,    // a tab page: a frame the tab strip places when the screen loads
    Group,   // a grey frame with its border and its caption (blue), holding an option group
    Heading, // a blue heading label
    Rule,    // a blue line from (left, top) to (left + width, top + height)
    Caption, // a blue label beside or over a control
    Caution, // a dark grey label with a restriction
    Note,    // a dark grey remark in the box font
    Option,  // an option button
    Picture, // a graphical option button; its text is its picture
    Check,   // a check box
    Box,     // a text box; its text is the start text
    Combo,   // a combo box
};

// What sets a row apart from its kind.
enum Flag : unsigned {
    Set = 1,       // an option set at first
    Right = 2,     // a box whose text stands right
    Lines = 4,     // a box of several lines
    Scrolling = 8, // a box of several lines with a vertical scroll bar
    Sorted = 16,   // a combo box that keeps its list in order
    Disabled = 32, // closed to the user at first
    Opaque = 64,   // a label on the grey instead of transparent
    Sizing = 128,  // a bordered one-line label that takes the size of its caption once the caption changes
    Number = 256,  // a box of a number, which takes only the characters its number is written with
    Grouped = 512, // a number box read with its thousands commas read out, which takes the comma too
};

struct Element {
    Kind kind;
    const char* name;      // nullptr: a label or rule of the screen's label array (see Build)
    const char* container; // nullptr: the window; else the control of that name made last
    int left, top, width, height;
    const char* text = ""; // caption, start text or picture
    unsigned flags = 0;
    int limit = 0;                   // a box's length limit; 0: none
    std::optional<Font> font = {};   // the kind's font unless given
    std::optional<Color> color = {}; // the kind's text colour unless given
    int index = -1;                  // of a named control array
};

// Makes the controls of `table` in its order. Labels without a name join the control array `labels`;
// without one, headings join `lblHeading` and the other labels `lblCaution`. Rules without a name join
// `linHeading`, so a heading and the rule under it share their index.
void Build(Form& f, std::span<const Element> table, const char* labels = nullptr);

// A row of a stacked group: an option (Set: the one that declines, set at first), a check box or a caution
// under the option above it, `lines` lines of text high.
struct GroupRow {
    Kind kind;
    const char* text;
    const char* name = nullptr; // cautions may go without one
    int lines = 1;
    unsigned flags = 0;
    int index = -1; // of a named control array
};
// A borderless group: its heading with the rule under it, then its rows top to bottom.
struct OptionGroup {
    const char* frame;
    int index; // -1: not a control array
    int left, top, width, height;
    const char* heading;
    std::initializer_list<GroupRow> rows;
    int shownWidth = 0;   // where the window cuts the group off, the width its rows keep within; 0: all of it
    int headingLines = 1; // a heading too long for one line wraps onto more
};
// Makes the panel, then the groups inside it.
void Build(Form& f, const Element& panel, std::span<const OptionGroup> groups);

// Two options side by side in a borderless frame of their own (`frame`, index `index`) inside `container`,
// so each pair is a choice of its own: the left one `split` wide less a gap, the right one the rest.
struct ChoicePair {
    int index;
    int top;
    const char* left;
    const char* leftCaption;
    const char* right;
    const char* rightCaption;
};
void AddChoicePairs(Form& f, Control& container, const char* frame, std::span<const ChoicePair> pairs, int left,
                    int width, int split, unsigned flags = 0);

// A yes/no option: a borderless frame of its own (`frame` index) holding a no button without caption, set at
// first, and the yes button naming the option, so each pair is a choice of its own; `lines` lines high.
struct YesNoPair {
    int frame;
    const char* yes;
    const char* caption;
    const char* no;
    int lines;
};
// A column of yes/no pairs `width` wide from (`left`, `top`) inside `container`: its heading with the rule
// under it, the captions "No" and "Yes", then the pairs (frames named `frame`) one under the other.
void AddYesNoColumn(std::vector<Element>& e, const char* container, const char* frame, int left, int top, int width,
                    const char* heading, std::span<const YesNoPair> pairs);

// A tab strip in the palette's look with these tabs, the first selected; and the pages (frames named in
// `pages`) laid over its client area, as the screen does when it loads.
TabStrip& AddTabStrip(Form& f, const char* name, int left, int top, int width, int height,
                      std::span<const char* const> tabs);
void FitPages(Form& f, const TabStrip& strip, std::span<const char* const> pages);
// The strip's selected tab i shows page pages[i - 1], visible and open to the user, and hides and closes the
// others; a tab past the pages changes nothing.
void ShowSelectedPage(Form& f, const TabStrip& strip, std::span<const char* const> pages);

// One line of caption or caution text, in twips; options stand this far from their group's left edge,
// their cautions start under the caption text.
constexpr int LineHeight = 195;
constexpr int ChoiceHeight = LineHeight + 15; // an option or check box of one line, with room for its button
constexpr int OptionLeft = 60;
constexpr int CautionLeft = 315;

} // namespace tolvern::kit
