// How the model's measures and looks become Qt's: twips to pixels, colours, and the original's fonts
// mapped to the sans font installed here that sets text as wide as they did.
#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QFont>

namespace tolvern {

// The screens were laid out at 96 dots per inch: 15 twips to the pixel.
constexpr int TwipsPerPixel = 15;
int Pixels(int twips);
int Twips(int pixels);

QColor ToQColor(Color c);
// The face of the toolkit's buttons and window frames (classic theme), and of a disabled text box.
inline const QColor ButtonFace(212, 208, 200);

// The font of a control at the size the original showed it (points at 96 dots per inch, so the text
// keeps its place among controls measured in twips).
QFont ToQFont(const Font& f);

} // namespace tolvern
