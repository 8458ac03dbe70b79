#include "lines/df/modDFWorksheet.h"

#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetHeader.h"
#include "documents/WorksheetNotes.h"
#include "documents/WorksheetPage1.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheetParts.h"
#include "program/Program.h"

namespace tolvern {

Variant GetDFArrangement(Program& p) {
    return FirstSetCode(p.form("frmConfiguration"), {{"OptUnitHBL", "HBL"},
                                                     {"optUnitHHL", "HHL"},
                                                     {"OptUnitHTL", "HTL"},
                                                     {"optUnitVT", "VT"},
                                                     {"optUnitVTL", "VTL"},
                                                     {"optUnitVTR", "VTR"}});
}

Variant GetDFVoltageText(Program& p) {
    return ChosenVoltageText(p.form("frmDFEngineering"));
}

void PrintDFWorksheet(Program& p) {
    // The print items start a worksheet only with a checked column; the slot cannot change while it is drawn.
    const WorksheetSlot s{p, static_cast<int>(GetSelectedSlot(p).toDouble())};
    if (s.slot < 1) return;
    Document d(p);
    DrawWorksheetHeader(d);
    df::DrawDFKeyPerformance(d, s);
    DrawCostingData(d, s);
    StartItemsPage(d);
    df::PrintDFUnitItems(d, s);
    df::PrintDFControlItems(d, s);
    PrintSupplementalItems(d);
    DrawNotesBox(d);
    PrintImportantNotesPage(d);
    SaveAndOpenPdf(d, WorksheetPdf);
}

} // namespace tolvern
