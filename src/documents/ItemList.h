// The item list of every worksheet: one item a line (description, weight, price) in two columns of 25
// lines on page 2, then on continuation pages of one column; the cursor lives on the Program.
#pragma once

#include "platform/Variant.h"

#include <string>

namespace tolvern {

class Program;

// Page 2 of a worksheet: a new page, the project block, the item box and the headings, the cursor at the
// first line of the left column.
void StartItemsPage(Program& p);

// The three column headings at the current column, then the cursor moves to its first line.
void DrawItemListHeadings(Program& p);

// Draws the parts of an item line that are not empty at the cursor (Helvetica 9), without moving it, and
// gives the number of lines it took: a part wider than its column goes on in the lines below, never lost.
// A row may give its description more room than the 140 points of the column.
int DrawItemLine(Program& p, const std::string& description, const std::string& weight = "",
                 const std::string& price = "", float descriptionWidth = 140);

// An amount as the item list prints it ("$###,###"), but the consult-factory marker -9 as "C/F".
std::string Money(const Variant& amount);

// Moves the cursor `lines` lines down, counting them in the current column.
void AdvanceItemLines(Program& p, int lines = 1);

// After 25 counted lines the list goes on in the right column, and from there on a new page.
void CheckItemListBreak(Program& p);

// A bold heading line of the list ("Controls:", "Other:"), then the break check.
void PrintItemListHeading(Program& p, const std::string& heading);

// An empty line, then the break check.
void PrintEmptyItemLine(Program& p);

// A continuation page: the band with its page number, the project block, the item box and the headings.
void StartNextItemsPage(Program& p);

// The "Other:" section: the described items of the Supplemental Items screen, with their weight as typed
// and their price as money.
void PrintSupplementalItems(Program& p);

} // namespace tolvern
