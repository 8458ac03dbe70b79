/*
 * Clears the shared selection state before a line's two callbacks write and strike out its
 * candidates, and totals a candidate's pressure.
 */
#include "selection/CandidateTable.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/AltitudeFactor.h"
#include "selection/SupplementalItemReaders.h"

namespace tolvern {

namespace {} // namespace

void StartSelection(Program& p, void (*fillModels)(Program&), void (*eliminateByCapacity)(Program&)) {
    Form& main = p.form("frmMain");
    for (int i = 1; i <= GridColumns; ++i)
        main.option("optSelect", i).setVisible(false);
    for (ModelSlot& slot : p.ModelData)
        slot.fill(Variant());
    fillModels(p);
    // Needs the table already filled, as it judges what the fill wrote.
    eliminateByCapacity(p);
}

double TotalStaticPressure(Program& p, double isp, double esp, const std::string& altitude) {
    p.SupplementalSP = SupplementalStaticPressure(p);
    SetAltitudeFactor(p, altitude);
    // A sum of 1.5 over a factor of 0.75 gives 2.
    return (isp + esp + p.SupplementalSP) / p.AltitudeFactor;
}

} // namespace tolvern
