// The screen layout: the geometry and toolbar colour of the common screen frame and the screen's main
// frames, applied when a screen loads. Every value is absolute, so a screen loaded again looks the same.
#pragma once

#include "platform/Control.h"
#include "shell/Palette.h"

#include <initializer_list>
#include <string_view>

namespace tolvern {

class Form;

// What differs between the toolbars of the screens.
struct ToolbarLayout {
    Color color;         // buttons, separators and bands
    int separatorWidth;  // the strips between the buttons
    int topBandHeight;   // the band above the buttons
    int bottomMarkerTop; // the marker in the band below the buttons
};

// The toolbar of most option screens, of the screens without a layout procedure of their own and of
// the second pass of the two controls screens.
inline constexpr ToolbarLayout StandardToolbar{palette::Grey, 150, 170, -45};

// The toolbar of the indirect-fired option screens and the air-turnover screen: wider separators and a
// higher top band.
inline constexpr ToolbarLayout WideSeparatorToolbar{palette::Grey, 160, 180, -45};

// The window's size, the thirteen buttons with their separators and bands, and the two markers at the
// first button. Screens without a layout procedure call this from their Load with StandardToolbar.
void LayOutToolbar(Form& f, const ToolbarLayout& t);

struct MainFrame {
    std::string_view name;
    int height;
};

// What differs between the screens' layouts: the toolbar and the main frames' heights.
struct ScreenLayout {
    ToolbarLayout toolbar;
    std::initializer_list<MainFrame> mainFrames;
};

// A screen's layout procedure: the toolbar, the menu panel and the main frames. The lines keep their
// screens' layouts and apply them with this.
void ApplyLayout(Form& f, const ScreenLayout& s);

// The main window's layout, with the main menu in front.
void SetFramesMain(Form& frmMain);

} // namespace tolvern
