/*
 * Two passes over the candidate slots strike out models, one by heating output and one by external
 * static pressure. The heating pass clears the earlier eliminations, so it has to run before any
 * pass whose reasons should stay. The pressure pass adds to the list and leaves alone the slots
 * whose status is no longer good.
 */
#include "ElimDFModels.h"

#include "DFModels.h"
#include "DFWindows.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"
#include "shell/frmElimination.h"

#include <string>

namespace tolvern::df {

namespace {

constexpr double MaxESP = 1;
// Lumo-30 moves less air against pressure at the top of its band.
constexpr double Lumo30HighAirflow = 37500;
constexpr double Lumo30HighAirflowESP = 0.5;

} // namespace

void ElimDFModelsByMBH(Program& p) {
    ClearEliminations(p);
    const double mbh = p.heating().OutputBTUH / 1000;
    for (int slot = 1; slot <= DFLastSlot; ++slot) {
        const DFModel* model = FindDFModel(p.ModelData[slot][ModelItem].toText());
        // An output equal to the model's maximum passes.
        if (!model || mbh <= model->maxMBH) continue;
        EliminateModel(p, slot, "BAD BTUH",
                       " was eliminated because mbh = " + SignedNumberText(mbh) + ". Maximum for this model is " +
                           std::to_string(model->maxMBH) + " MBH.");
    }
}

void ElimDFModelsByESP(Program& p) {
    const double cfm = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    for (int slot = 1; slot <= DFLastSlot; ++slot) {
        if (!IsGood(p.ModelData[slot][StatusItem])) continue;
        const std::string name = p.ModelData[slot][ModelItem].toText();
        if (!FindDFModel(name)) continue;
        // Rounding comes before the comparison, so 1.0004 counts as 1 and passes, while 1.001
        // fails.
        const double esp = RoundHalfEven(p.ModelData[slot][EspOrBaseHPItem].toDouble(), 3);
        const std::string espText = " was eliminated because ESP = " + Format(esp, "###.###");
        if (esp > MaxESP)
            EliminateModel(p, slot, "BAD",
                           espText + ". Maximum ESP is 1.0. Please Contact Factory for a customized selection.");
        // The status was read once, at the top of the loop, so a Lumo-30 at 1.2 and 40,000 CFM
        // gets both reasons.
        if (name == "Lumo-30" && esp > Lumo30HighAirflowESP && cfm > Lumo30HighAirflow)
            EliminateModel(p, slot, "BAD", espText + " and SCFM = " + Format(cfm, "###,###") + ".");
    }
}

} // namespace tolvern::df
