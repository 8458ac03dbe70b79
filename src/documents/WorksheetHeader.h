// The page-1 header of every worksheet: the page band titled "Page 1" and the boxed rep office, project,
// shipping and invoice blocks, filled from the rep office and the Complete Order screen.
#pragma once

namespace tolvern {

class Program;

// Draws on page 1 of a new worksheet; nothing below y = 355.
void DrawWorksheetHeader(Program& p);

} // namespace tolvern
