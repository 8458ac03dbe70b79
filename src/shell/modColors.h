// The colour scheme: each screen's Load turns its menu panel, main frames and most option buttons to one
// grey, so every screen shows the same plain look; the main window's also colours its two grids. The lines
// keep their screens' schemes and apply them with ApplyColors.
#pragma once

#include <initializer_list>
#include <string_view>

namespace tolvern {

class Form;
class Program;

// One control, or the elements first to last of a control array.
struct Painted {
    std::string_view name;
    int first = -1;
    int last = -1;
};

enum class Options { None, Listed, AllBut };

// What one procedure turns grey on one window: the window itself, the controls, and the option buttons
// listed, or all but those listed (names compared without letter case).
struct ColorScheme {
    bool window;
    std::initializer_list<Painted> controls;
    Options options;
    std::initializer_list<std::string_view> optionNames;
};

void ApplyColors(Form& f, const ColorScheme& s);

// The main window, then what each registered line colours with it.
void SetColorMain(Program& p, Form& frmMain);

} // namespace tolvern
