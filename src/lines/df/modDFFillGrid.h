// The direct-fired Choice of Units screen: the summary of the entered conditions and the grid of the
// priced candidates, one column each, with their head rows and one row per chosen option.
#pragma once

#include <string>

namespace tolvern {

class Program;
class Variant;

// Fills frmMain's grdStaticInfo and grdXJSelect, GoodModelCount and the captions of the column buttons
// from the compacted, priced and totalled direct-fired candidates.
void FillDFGrid(Program& p);

namespace df {

// How a detail row turns its item into a cell's text. Every rule prints the consult-factory marker as
// "C/F" where it would otherwise print it as an amount or as no charge.
enum class ValueRule {
    Plain,        // "$###,###"
    ZeroNC,       // 0 is "N/C"
    ZeroNCNineCF, // 0 is "N/C", -9 "C/F"
    ZeroOrNineNC, // 0 is "N/C"; -9 is "C/F" too, never no charge
    NineStd,      // -9 is "Std": the option comes with the model
    ZeroCF,       // 0 is "C/F"
    ZeroNA,       // 0 is "N/A"
    Fixed         // the row's own text
};

std::string CellText(const Variant& item, ValueRule rule, const char* fixedText = "");

// Appends the option rows after "Base Unit" (row 9), then the supplemental items, and returns the last
// row written.
int FillDFDetailRows(Program& p);

} // namespace df
} // namespace tolvern
