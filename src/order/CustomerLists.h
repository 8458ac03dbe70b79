// The customer lists of the Complete Order screen (frmShipping): the customer and ship-to names offered
// from the customer database, and the address boxes filled from the row whose name is chosen.
#pragma once

#include <string_view>

namespace tolvern {

class Program;

// Refills frmShipping.cboCustName and frmShipping.cboShipTo with every customer name that is not Null, in
// the table's order; the names shown in both boxes stay. A database that cannot be read leaves both lists
// empty and says why, once in a user action however often the action refills them.
void LoadCustomerLists(Program& p);
// Fills the customer boxes of frmShipping from the row named as cboCustName's text (the last such row);
// an empty or Null field gives a single blank. A field gives each box what the box keeps, as typed there:
// without its control characters and cut to the box's MaxLength; one message names every field that left
// something out, with what. No row of that name, or a field that cannot be read, changes nothing.
void FillCustomerFields(Program& p);
// Likewise the five ship-to address boxes from the row named as cboShipTo's text.
void FillShipToFields(Program& p);
// The most characters the boxes a field of the table fills keep, the least of their MaxLengths (0: no limit,
// or a field that fills no box), so a row typed into the customer window fills each box whole.
int CustomerFieldLength(std::string_view field);

} // namespace tolvern
