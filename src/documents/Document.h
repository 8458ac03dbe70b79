// What one print works on: the program it reads, the PDF it draws, the page it draws on, the item-list
// cursor of a worksheet, the number the notes page will carry and the parts it is made without. The print
// makes it and passes it through its calls; nothing of it outlives the print.
#pragma once

#include "platform/PdfDocument.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvern {

class Program;

// Where the next item line of a worksheet goes: the x of its three parts, the top of the line, the lines
// counted in the current column and the column (1 or 2) of the current page.
struct ItemCursor {
    int descX = 0, weightX = 0, priceX = 0, lineY = 0, lineCount = 0, column = 0;
};

struct Document {
    // A new document with its first page as the current page.
    explicit Document(Program& program) : p(program), page(&pdf.AddPage()) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Program& p;
    PdfDocument pdf;
    PdfPage* page;
    ItemCursor items;
    std::string notesPageNumber;
    std::vector<std::pair<std::string, std::string>> partsMissing; // the part, and why it is missing
};

} // namespace tolvern
