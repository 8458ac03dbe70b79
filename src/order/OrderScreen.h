// What the two order screens (Supplemental Items and Complete Order) share: their copy of the screen
// frame, whose jump buttons serve the line that the window caption names, and their tab pages.
#pragma once

#include "shell/ScreenFrame.h"

#include <array>
#include <string>
#include <vector>

namespace tolvern {

class Form;
class Program;

// The screen's captions on the direct-fired, indirect-fired, air-turnover and Vesk lines, as the
// navigator sets them.
using LineCaptions = std::array<const char*, 4>;

// Adds the frame with the order screens' differences: every toolbar press first puts the menu panel back
// in its place, and a jump button acts only while the caption is exactly one of `captions` and the line
// has a screen of the button's kind; otherwise it does nothing at all.
void AddOrderScreenFrame(Program& p, Form& f, const LineCaptions& captions, const ScreenFrameOptions& options);

// The Arrangement and Airflow toolbar buttons off while the caption names the air-turnover line, which
// has neither screen, and on for any other caption: the rule of the screen's activation.
void SetLineButtons(Form& f, const LineCaptions& captions);

// Lays the tab pages over the client area of the tab strip, without a border, and shows the first.
void LayOutTabPages(Form& f, const std::string& tabStrip, const std::vector<std::string>& pages);

// The page of tab `tab` (1-based) visible and enabled, the others hidden and disabled; a tab outside the
// pages changes nothing.
void ShowTabPage(Form& f, const std::vector<std::string>& pages, int tab);

} // namespace tolvern
