// The unpriced Vesk submittal: the cover, the data sheet of boxed cells with the construction text and the
// selected options and accessories, and the important notes.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

class Program;
struct LineSlot;

} // namespace tolvern

namespace tolvern::vesk {

// PRINT SUBMITTAL on the Vesk line: "TolvernSubmittal.pdf" for the column `slot` the print action found checked, opened
// in the viewer.
void PrintVeskSubmittal(Program& p, int slot);

// The lines of the options list, in the factory's order, from the base unit to the control accessories
// (the supplemental items follow them).
std::vector<std::string> VeskSubmittalOptionLines(const LineSlot& s);

} // namespace tolvern::vesk
