#include "lines/df/modDFWorksheet.h"

#include "documents/ItemList.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetHeader.h"
#include "documents/WorksheetNotes.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheetParts.h"
#include "program/Program.h"

namespace tolvern {

namespace df {

const Variant& WorksheetSlot::item(int i) const {
    return p.ModelData[slot][i];
}
std::string WorksheetSlot::model() const {
    return item(ModelItem).toText();
}
bool WorksheetSlot::option(const char* form, const char* name) const {
    return p.form(form).option(name).value();
}
bool WorksheetSlot::checked(const char* form, const char* name) const {
    return p.form(form).check(name).value() == 1;
}
std::string WorksheetSlot::text(const char* form, const char* name) const {
    const Control& c = p.form(form).control(name);
    return c.kind() == ControlKind::ComboBox ? p.form(form).combo(name).text() : p.form(form).textBox(name).text();
}

} // namespace df

Variant GetDFArrangement(Program& p) {
    return FirstSetCode(p.form("frmConfiguration"), {{"OptUnitHBL", "HBL"},
                                                     {"optUnitHHL", "HHL"},
                                                     {"OptUnitHTL", "HTL"},
                                                     {"optUnitVT", "VT"},
                                                     {"optUnitVTL", "VTL"},
                                                     {"optUnitVTR", "VTR"}});
}

Variant GetDFVoltageText(Program& p) {
    // One option group: at most one is set, so the first set is the only one.
    return FirstSetCode(p.form("frmDFEngineering"), {{"optVol2081", "208/1/60"},
                                                     {"optVol2083", "208/3/60"},
                                                     {"optVol2301", "230/1/60"},
                                                     {"optVol2303", "230/3/60"},
                                                     {"optVol4603", "460/3/60"},
                                                     {"optVol5753", "575/3/60"}});
}

void PrintDFWorksheet(Program& p) {
    // The print items start a worksheet only with a checked column; the slot cannot change while it is drawn.
    const df::WorksheetSlot s{p, static_cast<int>(GetSelectedSlot(p).toDouble())};
    if (s.slot < 1) return;
    NewPdfDocument(p);
    DrawWorksheetHeader(p);
    df::DrawDFKeyPerformance(s);
    df::DrawDFCostingData(s);
    StartItemsPage(p);
    df::PrintDFUnitItems(s);
    df::PrintDFControlItems(s);
    PrintSupplementalItems(p);
    DrawNotesBox(p);
    PrintImportantNotesPage(p);
    SaveAndOpenPdf(p, WorksheetPdf);
}

} // namespace tolvern
