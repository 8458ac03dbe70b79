#include "selection/EliminateModel.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/frmElimination.h"

namespace tolvern {

void EliminateModel(Program& p, int slot, const char* status, const std::string& reason, const char* prefix) {
    p.ModelData[slot][StatusItem] = status;
    AddElimination(p, prefix + p.ModelData[slot][ModelItem].toText() + reason + "\r\n\r\n");
}

} // namespace tolvern
