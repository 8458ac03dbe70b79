#include "order/RegisterOrder.h"

#include "order/frmSpecials.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterOrder(Program& p) {
    p.forms.registerForm("frmSpecials", [&p] { return std::make_unique<frmSpecials>(p); });
}
} // namespace tolvern
