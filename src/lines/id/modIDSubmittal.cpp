/*
 * Prints the unpriced submittal by handing the shared submittal printer a description of this
 * line: its title, model prefix, construction text, data sheet function and option list function.
 * PrintIDSubmittal only passes that description on with the slot. DrawIDDataSheet gathers the
 * common cells, this line's own cells and the heating cells into one list and draws them in a
 * single call.
 */
#include "modIDSubmittal.h"

#include "IDWindows.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "modIDDocumentValues.h"
#include "modIDSubmittalPages.h"
#include "program/Program.h"

#include <iterator>
#include <string>
#include <vector>

namespace tolvern::id {

namespace {

constexpr const char* ConstructionText = "Unit is constructed of heavy gauge cold rolled steel formed and welded. "
                                         "Units are washed with a two-part solution, dried and prime coated inside "
                                         "and outside and exterior finish coated with an air dry enamel. "
                                         "Forward curved steel blower housings. Motor pulleys are adjustable "
                                         "through 10HP and fixed for 15HP and greater.";

const SubmittalLine IDSubmittal{"Indirect-Fired Make-Up Air", "Oskel-", 320, ConstructionText, DrawIDDataSheet,
                                IDSubmittalOptionLines};

} // namespace

void DrawIDDataSheet(Document& d, const LineSlot& s) {
    Program& p = d.p;
    Form& eng = p.form(Engineering);
    const auto& unit = p.ModelData.at(s.slot);
    const std::string arrangement = GetIDArrangement(p).toText();
    std::vector<SheetCell> cells = CommonSheetCells(
        p, eng, unit, EngineeringSheetValues(p, eng, unit, GetIDVoltageText(p).toText(), EnclosureCode(eng)));
    using R = SheetRow;
    // Horizontal or vertical is read from the first letter of the arrangement text; whatever does
    // not start with a capital H, an empty text included, prints as "Vertical". Likewise, a unit
    // without the indoor button set prints as "Outdoor".
    const SheetCell own[] = {
        {R::Unit1, 130, 70, "Discharge", arrangement},
        {R::Unit1, 200, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {R::Unit2, 0, 70, "Arrangement", arrangement.starts_with('H') ? "Horizontal" : "Vertical"},
    };
    cells.insert(cells.end(), std::begin(own), std::end(own));
    const std::vector<SheetCell> heating = IndirectHeatingCells(eng, "Gas Type/\r\nPressure");
    cells.insert(cells.end(), heating.begin(), heating.end());
    DrawSheetCells(d, cells);
}

void PrintIDSubmittal(Program& p, int slot) {
    PrintSubmittal(p, slot, IDSubmittal);
}

} // namespace tolvern::id
