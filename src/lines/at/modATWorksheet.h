// The priced air-turnover worksheet of the chosen column: page 1 with the key performance parameters and
// the costing data, the item list of the unit and its options from page 2 on, the notes and the important
// notes, written to the worksheet file and opened.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Builds the worksheet from frmAT and ModelData, writes it and opens it (PRINT WKSHEET).
void PrintATWorksheet(Program& p, int slot);

} // namespace tolvern::at
