// The look-ups of the registered unit lines that the shared screens make.
#include "program/UnitLine.h"

#include "platform/NoCase.h"
#include "program/Program.h"

#include <algorithm>

namespace tolvern {

const UnitLine* LineOfScreenNo(const Program& p, int screenNo) {
    for (const UnitLine& l : p.lines())
        if (screenNo >= l.numbers.first && screenNo <= l.numbers.second) return &l;
    return nullptr;
}

const UnitLine* LineOfWindow(const Program& p, const std::string& window) {
    for (const UnitLine& l : p.lines())
        for (const LineScreen& s : l.screens)
            if (s.window == window) return &l;
    return nullptr;
}

const UnitLine* LineOfCaption(const Program& p, const std::string& caption) {
    for (const UnitLine& l : p.lines())
        if (!l.captionPrefix.empty() && caption.starts_with(l.captionPrefix)) return &l;
    return nullptr;
}

int MainMenuScreenOf(const Program& p, const std::string& window) {
    const UnitLine* line = LineOfWindow(p, window);
    return line ? line->mainMenuScreen : 0;
}

namespace {

// The numbers a line shows a screen at, its second main menu included.
std::vector<int> ShownNumbers(const UnitLine& l) {
    std::vector<int> numbers;
    for (const LineScreen& s : l.screens)
        numbers.push_back(s.number);
    if (l.mainMenuScreen != 0) numbers.push_back(l.mainMenuScreen);
    return numbers;
}

bool HoldsNumber(const UnitLine& l, int n) {
    return (n >= l.numbers.first && n <= l.numbers.second) || std::ranges::count(ShownNumbers(l), n) > 0;
}

} // namespace

std::string TakenFrom(const UnitLine& line, const UnitLine& other) {
    const int firstShared = std::max(line.numbers.first, other.numbers.first);
    if (line.numbers.first <= line.numbers.second && other.numbers.first <= other.numbers.second &&
        firstShared <= std::min(line.numbers.second, other.numbers.second))
        return "screen number " + std::to_string(firstShared);
    // The main window finds the rep rows by the series a model begins with.
    const std::string &series = line.repRows.series, &theirSeries = other.repRows.series;
    if (!series.empty() && !theirSeries.empty() && (series.starts_with(theirSeries) || theirSeries.starts_with(series)))
        return "rep-row series \"" + theirSeries + "\"";
    // Only the first line registered would ever serve a designation no series begins.
    if (line.repRows.otherwise && other.repRows.otherwise) return "rep rows of any other designation";
    for (const auto& [a, b] : {std::pair{&line, &other}, std::pair{&other, &line}})
        for (const int n : ShownNumbers(*a))
            if (HoldsNumber(*b, n)) return "screen number " + std::to_string(n);
    const std::string &mine = line.captionPrefix, &theirs = other.captionPrefix;
    if (!mine.empty() && !theirs.empty() && (mine.starts_with(theirs) || theirs.starts_with(mine)))
        return "caption prefix \"" + theirs + "\"";
    for (const LineScreen& a : line.screens)
        for (const LineScreen& b : other.screens)
            if (a.window == b.window && (a.marker < FirstOrderScreenButton || b.marker < FirstOrderScreenButton))
                return "window " + a.window;
    // The driver would show the other line's value under the name both give.
    for (const auto& [name, read] : line.driverValues)
        for (const auto& [theirName, theirRead] : other.driverValues)
            if (EqualsNoCase(name, theirName)) return "driver value " + theirName;
    const MenuButton &m = line.menuButton, &o = other.menuButton;
    if (m.button.empty() || o.button.empty()) return {};
    if (m.button == o.button) return "menu button " + m.button;
    if (m.top < o.top + o.height && o.top < m.top + m.height) return "place on the main menu";
    return {};
}

std::string BackLandsNowhere(const Program& p, const UnitLine& line) {
    if (line.screens.empty()) return {};
    std::vector<const UnitLine*> lines;
    for (const UnitLine& l : p.lines())
        lines.push_back(&l);
    lines.push_back(&line);
    const int first = std::ranges::min(line.screens, {}, &LineScreen::number).number;
    // As the navigator steps back: one number down, then through every line's clamps.
    int n = std::max(first - 1, 0);
    for (const UnitLine* l : lines)
        for (const auto& [from, to] : l->clamps)
            if (n == from) n = to;
    if (n == 0) return {};
    for (const UnitLine* l : lines)
        if (std::ranges::count(ShownNumbers(*l), n) > 0) return {};
    return "Back from its screen " + std::to_string(first) + " goes to " + std::to_string(n) +
           ", which is no screen, clamp or main menu.";
}

namespace {

// From the lowest button's lower edge down to the separator, and from the separator's place in the menu to
// the main window's lower edge: the menu's top, the version label and the window's frame.
constexpr int SeparatorGap = 375;
constexpr int WindowBelowSeparator = 1665;

} // namespace

int MenuSeparatorTop(const Program& p) {
    int lowest = 0;
    for (const UnitLine& l : p.lines())
        if (!l.menuButton.button.empty()) lowest = std::max(lowest, l.menuButton.top + l.menuButton.height);
    return lowest + SeparatorGap;
}

int MainMenuWindowHeight(int separatorTop) {
    return separatorTop + WindowBelowSeparator;
}

bool FitsOnMainMenu(const MenuButton& m) {
    return m.button.empty() || MainMenuWindowHeight(m.top + m.height + SeparatorGap) <= ScreenHeight;
}

std::vector<std::string> LineWindows(const Program& p) {
    std::vector<std::string> windows;
    for (const UnitLine& l : p.lines())
        for (const LineScreen& s : l.screens)
            if (std::find(windows.begin(), windows.end(), s.window) == windows.end()) windows.push_back(s.window);
    return windows;
}

const LineScreen* FindScreen(const Program& p, int number, const UnitLine** line) {
    for (const UnitLine& l : p.lines())
        for (const LineScreen& s : l.screens)
            if (s.number == number) {
                if (line) *line = &l;
                return &s;
            }
    return nullptr;
}

} // namespace tolvern
