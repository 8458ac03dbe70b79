/*
 * Describes the direct-fired worksheet to the shared printer: one WorksheetLine pairs the drawing
 * of page 1 with the item list, unit items before control items. PrintDFWorksheet hands that pair
 * over with the program and the column to print. The two readers each reduce a screen's button
 * group to one code or text.
 */
#include "modDFWorksheet.h"

#include "DFItems.h"
#include "DFWindows.h"
#include "documents/Worksheet.h"
#include "documents/WorksheetHeader.h"
#include "modDFWorksheetParts.h"
#include "program/Program.h"

namespace tolvern::df {

Variant GetDFArrangement(Program& p) {
    return FirstSetCode(p.form(Configuration), {{"OptUnitHBL", "HBL"},
                                                {"optUnitHHL", "HHL"},
                                                {"OptUnitHTL", "HTL"},
                                                {"optUnitVT", "VT"},
                                                {"optUnitVTL", "VTL"},
                                                {"optUnitVTR", "VTR"}});
}

Variant GetDFVoltageText(Program& p) {
    return ChosenVoltageText(p.form(Engineering));
}

namespace {

void PrintDFItems(Document& d, const LineSlot& s) {
    PrintDFUnitItems(d, s);
    PrintDFControlItems(d, s);
}

const WorksheetLine DFWorksheet{DrawDFKeyPerformance, PrintDFItems};

} // namespace

void PrintDFWorksheet(Program& p, int slot) {
    PrintWorksheet(p, slot, DFWorksheet);
}

} // namespace tolvern::df
