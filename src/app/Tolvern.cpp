#include "app/Tolvern.h"

#include "jobfile/RegisterJobFile.h"
#include "lines/at/RegisterAT.h"
#include "lines/df/RegisterDF.h"
#include "lines/id/RegisterID.h"
#include "lines/vesk/RegisterVesk.h"
#include "order/RegisterOrder.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/RegisterShell.h"

#include <csignal>

namespace tolvern {
// The program's own values come first, so that a line naming one of its values as they are is refused; the
// unit lines come before the windows, which are built from what the lines register, and each has its
// descriptor by then; their order is the order of their buttons on the main menu.
void RegisterTolvern(Program& p) {
    // A file-size limit would end the program at the write that passes it, wherever that is (the customer
    // database, a document, a save). Ignored, the write fails with its cause like a full disk, and the
    // action that made it says so.
    std::signal(SIGXFSZ, SIG_IGN);
    RegisterEntryReadings(p);
    df::RegisterDF(p);
    vesk::RegisterVesk(p);
    id::RegisterID(p);
    at::RegisterAT(p);
    p.refuseLinesWithoutDescriptor();
    RegisterShell(p);
    RegisterOrder(p);
    RegisterJobFile(p);
}
} // namespace tolvern
