#include "lines/df/RegisterDF.h"

namespace tolvern {
void RegisterDF(Program&) {}
} // namespace tolvern
