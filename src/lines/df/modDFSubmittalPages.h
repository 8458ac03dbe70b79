// The parts of the direct-fired submittal's data page that are the line's own.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

struct Document;
class Program;
struct LineSlot;

} // namespace tolvern

namespace tolvern::df {

// The left half of page 2: the boxed cells of description, performance, motor and heating data. Sets an
// empty altitude box to "0".
void DrawDFDataSheet(Document& d, const LineSlot& s);

// The lines of "Selected Options and Accessories": the base unit, one line or two per chosen option and
// one per described supplemental item.
std::vector<std::string> DFSubmittalOptionLines(const LineSlot& s);

} // namespace tolvern::df
