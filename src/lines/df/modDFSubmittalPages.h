// The parts of the direct-fired submittal's unit pages, drawn on the current page in this order.
#pragma once

#include <string>

namespace tolvern {

class Program;

// A new page of the unit's data: the band with "Make-Up Air", the job title, the unit tag and the page's
// number. Page 2 and every page the options list goes on to start with it.
void StartDFSubmittalSheet(Program& p);

// The left half of page 2: the boxed cells of description, performance, motor and heating data. Sets
// OutputBTUH and InputBTUH from the Engineering screen, and an empty altitude box to "0".
void DrawDFDataSheet(Program& p);

// The right half of page 2: the standard construction text, then "Selected Options and Accessories", one
// line or two per chosen option and one per supplemental item, continued on following pages as needed.
void DrawDFConstructionAndOptions(Program& p);

} // namespace tolvern
