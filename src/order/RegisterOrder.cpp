#include "order/RegisterOrder.h"

namespace tolvern {
void RegisterOrder(Program&) {}
} // namespace tolvern
