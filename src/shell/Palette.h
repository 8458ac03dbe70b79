// The colours and fonts every screen of every line shares: the grey face, the blue of headings and
// rules, the dark grey of cautions and box texts, and the Tahoma and MS Sans Serif faces they are set in.
#pragma once

#include "platform/Control.h"

namespace tolvern::palette {

constexpr Color Grey = RGB(192, 192, 192);  // the face of screens, frames and buttons
constexpr Color Blue = RGB(32, 83, 148);    // headings, captions, rules, the chosen toolbar button
constexpr Color DarkGrey = RGB(64, 64, 64); // cautions and the text typed into boxes
constexpr Color White = RGB(255, 255, 255); // the face of boxes and lists
constexpr Color Black = RGB(0, 0, 0);

inline Font Tahoma(double size, bool bold = true, bool italic = false) {
    return {"Tahoma", size, bold, italic};
}
inline Font SansSerif(double size, bool bold = true) {
    return {"MS Sans Serif", size, bold};
}

inline const Font HeadingFont = Tahoma(9.75);    // a group's heading
inline const Font CaptionFont = Tahoma(8.25);    // options, check boxes, captions
inline const Font CautionFont = SansSerif(8.25); // the cautions under options
inline const Font BoxFont = Tahoma(8.25, false); // boxes, lists and remarks

} // namespace tolvern::palette
