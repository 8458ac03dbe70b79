// The program built with a unit line its registration refuses (the direct-fired line registered twice), for
// the tests of how the start ends then.
#include "app/Tolvern.h"
#include "lines/df/RegisterDF.h"

namespace tolvern {
void RegisterTolvern(Program& p) {
    df::RegisterDF(p);
    df::RegisterDF(p);
}
} // namespace tolvern
