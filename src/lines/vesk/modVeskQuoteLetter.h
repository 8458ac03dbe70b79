// The Vesk quotation letter: the unit sentence and one line for each section, feature and chosen option,
// typed between the shared head, address block and closing of the quotation letters.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// PRINT QUOTE on the Vesk line: a new letter in the word processor for column `slot`, the one found checked, left open
// for the user. QuoteLetterMade is left as it is.
void WriteVeskQuoteLetter(Program& p, int slot);

} // namespace tolvern::vesk
