/*
 * Answers from the option screens as they stand at each call and stores nothing, so a changed
 * button shows in the next document. The arrangement and voltage need the screens alone; the
 * drives and disconnect answers also read the motor horsepower from the line slot's items, which
 * must be filled before they are asked.
 */
#include "modIDDocumentValues.h"

#include "IDItems.h"
#include "IDWindows.h"
#include "documents/WorksheetHeader.h"
#include "program/LineSlot.h"
#include "program/Program.h"

namespace tolvern::id {

Variant GetIDArrangement(Program& p) {
    const Form& f = p.form(Configuration);
    // The vertical arrangements carry their control side in their own buttons; only the horizontal ones
    // take the opposite hand from the check box.
    const bool opposite = f.check("chkOppHand").value() == 1;
    return FirstSetCode(f, {{"OptUnitHBL", opposite ? "HBR" : "HBL"},
                            {"optUnitHHL", opposite ? "HHR" : "HHL"},
                            {"OptUnitHTL", opposite ? "HTR" : "HTL"},
                            {"optUnitVB", "VB"},
                            {"optUnitVBL", "VBL"},
                            {"optUnitVBR", "VBR"},
                            {"optUnitVT", "VT"},
                            {"optUnitVTL", "VTL"},
                            {"optUnitVTR", "VTR"}});
}

Variant GetIDVoltageText(Program& p) {
    return ChosenVoltageText(p.form(Engineering));
}

bool IDAdjustableDrives(const LineSlot& u) {
    // The limit itself counts as standard, so the button matters only above it.
    return u.item(MotorHPItem).toDouble() <= LargestStdDrivesHP || u.p.form(Engineering).option("optAdjDrYes").value();
}

bool IDDisconnectMounted(const LineSlot& u) {
    // A motor of exactly LooseDisconnectHP already ships loose.
    return u.p.form(Engineering).option("optDisconnectMount").value() &&
           u.item(MotorHPItem).toDouble() < LooseDisconnectHP;
}

} // namespace tolvern::id
