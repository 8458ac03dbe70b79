// The customer lists of the Complete Order screen (frmShipping): the customer and ship-to names offered
// from the customer database, and the address boxes filled from the row whose name is chosen.
#pragma once

namespace tolvern {

class Program;

// Refills frmShipping.cboCustName and frmShipping.cboShipTo with every customer name that is not Null, in
// the table's order, each as the lists' boxes keep it typed (without its control characters; a name stored
// in another program's Windows-1252 read as such); the names shown in both boxes stay. A database that cannot be read
// leaves both lists empty and says why, once in a user action however often the action refills them.
void LoadCustomerLists(Program& p);
// Fills the customer boxes of frmShipping from the row whose name the list offers as cboCustName's text (the
// last such row); an empty or Null field gives a single blank. A field gives each box what the box keeps, as
// typed there (TextBox::keptOfLine): without its control characters and cut to the box's MaxLength; one
// message names every field, the name included, that left something out, with what, and every character a
// selection file cannot hold, by its code. No row of that name, or a field that cannot be read, changes
// nothing.
void FillCustomerFields(Program& p);
// Likewise the five ship-to address boxes from the row named as cboShipTo's text.
void FillShipToFields(Program& p);

} // namespace tolvern
