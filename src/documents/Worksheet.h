// The frame every unit line's worksheet shares: page 1 with the header, the line's key performance and the
// costing data, then from page 2 the item list (the line's items, then the supplemental items), the notes box
// and the important notes; written as "TolvernOutput.pdf" and opened.
#pragma once

#include "documents/Document.h"
#include "program/LineSlot.h"

#include <string>

namespace tolvern {

// What a line's worksheet draws of its own: the key performance block of page 1, the item lines of the unit,
// its options and its controls, and the lines its notes box adds after the user's notes (none when not given).
struct WorksheetLine {
    void (*keyPerformance)(Document&, const LineSlot&);
    void (*items)(Document&, const LineSlot&);
    std::string (*notes)(const LineSlot&) = nullptr;
};

// The worksheet of the column `slot` that the print action found checked on the Choice of Units screen.
void PrintWorksheet(Program& p, int slot, const WorksheetLine& line);

} // namespace tolvern
