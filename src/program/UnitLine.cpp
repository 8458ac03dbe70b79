// The look-ups of the registered unit lines that the shared screens make.
#include "program/UnitLine.h"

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
