// The worksheet frame: one document drawn in the order every line's worksheet follows.
#include "documents/Worksheet.h"

#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetHeader.h"
#include "documents/WorksheetNotes.h"
#include "documents/WorksheetPage1.h"

namespace tolvern {

void PrintWorksheet(Program& p, int slot, const WorksheetLine& line) {
    // The column cannot change while the worksheet is drawn: every part reads this one.
    const LineSlot s{p, slot};
    Document d(p);
    DrawWorksheetHeader(d);
    line.keyPerformance(d, s);
    DrawCostingData(d, s);
    StartItemsPage(d);
    line.items(d, s);
    PrintSupplementalItems(d);
    DrawNotesBox(d, line.notes ? line.notes(s) : std::string());
    PrintImportantNotesPage(d);
    SaveAndOpenPdf(d, WorksheetPdf);
}

} // namespace tolvern
