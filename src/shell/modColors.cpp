/*
 * Paints windows from constant tables: ApplyColors sets the background of the window, then of the
 * named controls, then of the option buttons. SetColorMain applies the main window's table,
 * colours the unit grid, and runs the registered lines' hooks last, so a hook can override what
 * was set before it.
 */
#include "shell/modColors.h"

#include "platform/Form.h"
#include "platform/NoCase.h"
#include "program/Program.h"
#include "shell/Palette.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;

bool Listed(std::initializer_list<std::string_view> names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualsNoCase(n, name); });
}

} // namespace

void ApplyColors(Form& f, const ColorScheme& s) {
    if (s.window) f.setBackColor(Grey);
    for (const Painted& c : s.controls) {
        // A negative first, the default, means a control without an index. Otherwise both ends
        // count: {name, 0, 2} paints elements 0, 1 and 2, while a last left at -1 paints none.
        if (c.first < 0) {
            f.control(c.name).setBackColor(Grey);
            continue;
        }
        for (int i = c.first; i <= c.last; ++i)
            f.control(c.name, i).setBackColor(Grey);
    }
    switch (s.options) {
    case Options::None:
        break;
    case Options::Listed:
        for (std::string_view name : s.optionNames)
            f.option(name).setBackColor(Grey);
        break;
    case Options::AllBut:
        // Names are compared without the index, so one listed name spares a whole control array;
        // an empty list spares nothing.
        for (const auto& c : f.controls())
            if (c->kind() == ControlKind::OptionButton && !Listed(s.optionNames, c->name())) c->setBackColor(Grey);
        break;
    }
}

namespace {

const ColorScheme Main{false,
                       {{"fraMenu"}, {"fraMisc"}, {"fraMainBegin"}, {"fraMainSelect"}, {"Frame1"}, {"grdStaticInfo"}},
                       Options::None,
                       {}};

// The grid of available units: white cells on the grey of the window, the chosen column light grey, the
// fixed and the chosen cells' text dark red.
void ColorUnitGrid(FlexGrid& g) {
    constexpr Color Chosen = RGB(224, 224, 224);
    constexpr Color DarkRed = RGB(64, 0, 0);
    g.setBackColor(palette::White);
    g.setBackColorBkg(Grey);
    g.setBackColorFixed(Grey);
    g.setBackColorSel(Chosen);
    g.setForeColorFixed(DarkRed);
    g.setForeColorSel(DarkRed);
}

} // namespace

void SetColorMain(Program& p, Form& frmMain) {
    ApplyColors(frmMain, Main);
    ColorUnitGrid(frmMain.grid("grdXJSelect"));
    // A line whose hook is not set is skipped.
    for (const UnitLine& line : p.lines())
        if (line.mainWindowColors) line.mainWindowColors(p);
}

} // namespace tolvern
