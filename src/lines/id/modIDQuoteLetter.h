// The indirect-fired quotation letter: PRINT QUOTE of the indirect-fired line.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// Types the letter of column `slot`, the one PRINT QUOTE found checked, into a new word-processor document and hands it
// to the user: the address block, the greeting, the unit sentence with its heating values, a line for each feature and
// option, inside the shared head and closing. Sets QuoteLetterMade first, also when the word processor is
// then refused.
void WriteIDQuoteLetter(Program& p, int slot);

} // namespace tolvern::id
