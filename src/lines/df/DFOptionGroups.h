// The look the direct-fired airflow, controls and housing screens share: blue headings with a rule under
// them, option captions, the grey caution texts under the options, and the headed option groups whose
// rows stand one under the other.
#pragma once

#include "platform/Form.h"

#include <initializer_list>

namespace tolvern::dfscreens {

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Blue = RGB(32, 83, 148);
constexpr Color DarkGrey = RGB(64, 64, 64);

inline const Font HeadingFont{"Tahoma", 9.75, true};
inline const Font CaptionFont{"Tahoma", 8.25, true};
inline const Font CautionFont{"MS Sans Serif", 8.25, true};

// One line of caption or caution text, in twips.
constexpr int LineHeight = 195;
// The heading's label and the rule under it take the top of a group; the rows start below.
constexpr int HeadingHeight = 240;
constexpr int FirstRowTop = 255;
// Options stand this far from their group's left edge; their cautions start under the caption text.
constexpr int OptionLeft = 60;
constexpr int CautionLeft = 315;

// A heading label (`lblHeading`) and its rule (`linHeading`), both indexed in the order they are added;
// the rule runs under the label, unless the caller moves it.
Line& AddHeading(Form& f, Control& container, int left, int top, int width, const char* caption);

// A text label in the caution look (`lblCaution` indexed in the order added, unless named).
Label& AddCaution(Form& f, Control& container, int left, int top, int width, int lines, const char* text,
                  const char* name = nullptr);

OptionButton& AddOption(Form& f, Control& container, const char* name, int left, int top, int width, int lines,
                        const char* caption);
CheckBox& AddCheck(Form& f, Control& container, const char* name, int left, int top, int width, const char* caption);

enum class Row {
    Option,  // an option button
    Initial, // the option button set at first: the one that declines
    Caution  // a caution under the option above it
};
struct GroupRow {
    Row kind;
    const char* text;
    const char* name = nullptr; // the control's name; cautions may go without one
    int lines = 1;              // lines of text the row takes
};
// A group frame without border or caption: its heading, then its rows top to bottom.
struct OptionGroup {
    const char* frame;
    int index; // -1: not a control array
    int left, top, width, height;
    const char* heading;
    std::initializer_list<GroupRow> rows;
    int shownWidth = 0; // where the window cuts the group off, the width its rows keep within; 0: all of it
};
void AddOptionGroup(Form& f, Control& panel, const OptionGroup& g);

} // namespace tolvern::dfscreens
