#include "shell/modCompact.h"

#include "program/ModelItems.h"
#include "program/Program.h"

namespace tolvern {

namespace {} // namespace

void CompactModelData(Program& p) {
    // A fresh scratch table: every slot not filled below stays Empty. Slot 0 is never a target, so a
    // "GOOD" slot 0 moves to slot 1, and with all 21 slots "GOOD" the last one has no place left.
    std::vector<ModelSlot> compacted(ModelSlots);
    int n = 0;
    for (const ModelSlot& slot : p.ModelData)
        if (IsGood(slot[StatusItem]) && n + 1 < ModelSlots) compacted[++n] = slot;
    p.ModelData = std::move(compacted);
}

void ClearSlotChoice(Program& p) {
    if (!p.forms.isRegistered("frmMain")) return;
    Form& main = p.form("frmMain");
    for (int k = 1; k <= GridColumns; ++k)
        main.option("optSelect", k).setValue(false);
}

int CheckedSlot(Program& p) {
    if (!p.forms.isRegistered("frmMain")) return 0;
    Form& main = p.form("frmMain");
    for (int k = 1; k <= GridColumns; ++k)
        if (main.option("optSelect", k).value()) return k;
    return 0;
}

} // namespace tolvern
