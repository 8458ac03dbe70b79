// The priced Vesk worksheet: page 1 with the key performance block and the costing data, the item list
// with its controls section, the notes and the important-notes page.
#pragma once

namespace tolvern {

class Program;
struct Document;
struct LineSlot;

} // namespace tolvern

namespace tolvern::vesk {

// PRINT WKSHEET on the Vesk line: "TolvernOutput.pdf" for the column `slot` the print action found checked, opened in
// the viewer.
void PrintVeskWorksheet(Program& p, int slot);

// The lines under the "Controls:" heading: one priced line for each option chosen on the Controls screen.
void PrintVeskControlItems(Document& d, const LineSlot& s);

} // namespace tolvern::vesk
