// What the two order screens (Supplemental Items and Complete Order) share: their copy of the screen
// frame, whose jump buttons serve the line that the window caption names, and their tab pages.
#pragma once

#include "shell/ScreenFrame.h"

#include <string>
#include <vector>

namespace tolvern {

class Form;
class Program;

// Adds the frame with the order screens' differences: every toolbar press first puts the menu panel back
// in its place, and a jump button acts only while the caption is exactly the one a registered line gives
// this window and that line has a screen of the button's kind; otherwise it does nothing at all.
void AddOrderScreenFrame(Program& p, Form& f, const ScreenFrameOptions& options);

// The jump buttons of the kinds of screen that the line named by the caption has not (the air-turnover
// line's Arrangement and Airflow) off; those kinds on for a line that has them and for any caption no line
// gives: the rule of the screen's activation.
void SetLineButtons(Program& p, Form& f);

// Lays the tab pages over the client area of the tab strip, without a border, and shows the first.
void LayOutTabPages(Form& f, const std::string& tabStrip, const std::vector<std::string>& pages);

// The page of tab `tab` (1-based) visible and enabled, the others hidden and disabled; a tab outside the
// pages changes nothing.
void ShowTabPage(Form& f, const std::vector<std::string>& pages, int tab);

} // namespace tolvern
