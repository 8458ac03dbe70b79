// The parts of the indirect-fired submittal's data page that are the line's own.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

struct Document;
class Program;
struct LineSlot;

} // namespace tolvern

namespace tolvern::id {

// The left half of page 2: the boxed cells of description, performance, motor and heating data.
void DrawIDDataSheet(Document& d, const LineSlot& s);

// The lines of "Selected Options and Accessories", from the base unit to the last control option.
std::vector<std::string> IDSubmittalOptionLines(const LineSlot& s);

} // namespace tolvern::id
