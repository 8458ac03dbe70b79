// The size of a fixed-dialog window from the size of its inside: the customer window and the selection-file
// dialog are laid out by their inside, and the window adds its border and title bar around it.
#pragma once

#include "platform/Form.h"

namespace tolvern {

inline constexpr int DialogFrameWidth = 90;   // a 3-pixel border on either side
inline constexpr int DialogFrameHeight = 375; // the 19-pixel title bar and the two borders

inline void SetInsideSize(Form& f, int width, int height) {
    f.setWidth(width + DialogFrameWidth);
    f.setHeight(height + DialogFrameHeight);
}

} // namespace tolvern
