#include "app/Tolvern.h"

#include "lines/df/RegisterDF.h"
#include "lines/id/RegisterID.h"
#include "order/RegisterOrder.h"
#include "shell/RegisterShell.h"

namespace tolvern {
void RegisterTolvern(Program& p) {
    RegisterShell(p);
    RegisterOrder(p);
    RegisterDF(p);
    RegisterID(p);
}
} // namespace tolvern
