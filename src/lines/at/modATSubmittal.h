// The unpriced air-turnover submittal of the checked column: the cover, the data sheet with the motor's
// name-plate amperage and MCA, the construction text and the chosen options, and the important notes.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Builds the submittal from frmAT and ModelData, writes it and opens it (PRINT SUBMITTAL).
void PrintATSubmittal(Program& p, int slot);

} // namespace tolvern::at
