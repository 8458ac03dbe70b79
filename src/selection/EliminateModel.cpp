/*
 * Strikes a candidate out by coding its slot and logging a sentence, whose ending the two reason
 * builders can supply.
 */
#include "selection/EliminateModel.h"

#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/frmElimination.h"

namespace tolvern {

void EliminateModel(Program& p, int slot, const char* status, const std::string& reason, const char* prefix) {
    // Only this item changes, so the designation can still be read for the list.
    p.ModelData[slot][StatusItem] = status;
    AddElimination(p, prefix + p.ModelData[slot][ModelItem].toText() + reason + "\r\n\r\n");
}

std::string ChartMissReason(const char* what, int step) {
    return std::string(" was eliminated because no ") + what + " is listed for " +
           Format(static_cast<double>(step), "###,###") + " CFM. Please Contact Factory for a customized selection.";
}

std::string MBHReason(double mbh, int lowMBH, int highMBH) {
    // Starts with a space because it follows the designation directly.
    return " was eliminated because mbh = " + SignedNumberText(mbh) + ". Limits for this model are " +
           std::to_string(lowMBH) + "-" + std::to_string(highMBH) + ".";
}

} // namespace tolvern
