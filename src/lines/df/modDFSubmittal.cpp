#include "lines/df/modDFSubmittal.h"

#include "documents/Submittal.h"
#include "lines/df/modDFSubmittalPages.h"

namespace tolvern::df {

namespace {

constexpr const char* ConstructionText =
    "Unit is constructed of galvanized steel panels, reinforced with a rugged integral frame. "
    "All units are available in an unpainted galvanized or white paint finish. "
    "Forward curved blower with adjustable drives. "
    "(Adjustable drives available on Lumo-05 through Lumo-30 only.)";

const SubmittalLine DFSubmittal{"Make-Up Air", "DF", 330, ConstructionText, DrawDFDataSheet, DFSubmittalOptionLines};

} // namespace

void PrintDFSubmittal(Program& p, int slot) {
    PrintSubmittal(p, slot, DFSubmittal);
}

} // namespace tolvern::df
