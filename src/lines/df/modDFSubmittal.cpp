/*
 * Hands the shared PrintSubmittal what is particular to this line: its titles, its construction
 * text, and the functions that draw the data sheet and list the options.
 */
#include "modDFSubmittal.h"

#include "documents/Submittal.h"
#include "modDFSubmittalPages.h"
#include "program/Program.h"

namespace tolvern::df {

namespace {

constexpr const char* ConstructionText =
    "Unit is constructed of galvanized steel panels, reinforced with a rugged integral frame. "
    "All units are available in an unpainted galvanized or white paint finish. "
    "Forward curved blower with adjustable drives. "
    "(Adjustable drives available on Lumo-05 through Lumo-30 only.)";

} // namespace

// The series label is the line's unit type.
void PrintDFSubmittal(Program& p, int slot) {
    // The label points into UnitType, which must stay unchanged until printing ends.
    PrintSubmittal(p, slot,
                   {"Make-Up Air", p.UnitType.c_str(), 330, ConstructionText, DrawDFDataSheet, DFSubmittalOptionLines});
}

} // namespace tolvern::df
