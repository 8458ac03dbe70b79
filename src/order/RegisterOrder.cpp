/*
 * Gives the program a factory for each order window, building a new one per call, and the hook
 * that refills the customer lists.
 */
#include "order/RegisterOrder.h"

#include "order/CustomerLists.h"
#include "order/SupplementalItemsScreen.h"
#include "order/frmCustomers.h"
#include "order/frmShipping.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterOrder(Program& p) {
    p.forms.registerForm("frmSpecials", [&p] { return std::make_unique<frmSpecials>(p); });
    p.forms.registerForm("frmShipping", [&p] { return std::make_unique<frmShipping>(p); });
    p.forms.registerForm("frmCustomers", [&p] { return std::make_unique<frmCustomers>(p); });
    // The lambdas hold p by reference, not a copy.
    p.LoadCustomerLists = [&p] { LoadCustomerLists(p); };
}
} // namespace tolvern
