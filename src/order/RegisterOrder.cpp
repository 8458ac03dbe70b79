#include "order/RegisterOrder.h"

#include "order/frmShipping.h"
#include "order/frmSpecials.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterOrder(Program& p) {
    p.forms.registerForm("frmSpecials", [&p] { return std::make_unique<frmSpecials>(p); });
    p.forms.registerForm("frmShipping", [&p] { return std::make_unique<frmShipping>(p); });
}
} // namespace tolvern
