// The air-turnover quotation letter: PRINT QUOTE of the air-turnover line.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

// Types the letter of column `slot`, the one PRINT QUOTE found checked, into a new word-processor document and hands it
// to the user: the address block, the greeting, the unit sentence with its burner input, a line for each feature and
// option of frmAT, inside the shared head and closing. Sets QuoteLetterMade first, also when the word
// processor is then refused.
void WriteATQuoteLetter(Program& p, int slot);

} // namespace tolvern::at
