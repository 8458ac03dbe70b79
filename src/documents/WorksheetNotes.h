// The end of every worksheet: the project-notes box below the item list and the important-notes page.
// Notes too long for their box go on, boxed, on the following pages; none is cut off.
#pragma once

#include <string>

namespace tolvern {

struct Document;

// "Notes: " and the Complete Order screen's notes, then the lines a unit line adds to them (none when
// empty), in the box at y 540 of the current page.
void DrawNotesBox(Document& d, const std::string& more = "");

// A new last page titled with its number: "Important Notes:", the currency sentence and the notes file.
// A notes file that cannot be read leaves its text out and is noted for the message after saving.
void PrintImportantNotesPage(Document& d);

} // namespace tolvern
