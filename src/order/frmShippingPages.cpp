// The controls of the Complete Order screen's four tabs, one row a control in screen order: the project
// and rep office, the customer with terms, call-ahead and tax status, the shipping destinations, and the
// special requests. Positions are in twips inside the tab page or the group frame that holds them.
#include "order/frmShipping.h"

#include "order/CustomerFieldBoxes.h"

#include "shell/Palette.h"
#include "shell/ScreenKit.h"

namespace tolvern {

using namespace kit;
using palette::DarkGrey;

namespace {

using K = Kind;
// A row gives the kind, name and holder, then left, top, width and height. A holder's row stands
// above the rows that name it, so a new group goes in before its contents. Places count from the
// holder: opt24Hours at 150, 300 in fraCallAhead at 120, 2565 stands at 270, 2865 on its page.
// Boxes that share a line fill their column: the project city runs from 120 to 2130, the state
// from 2190 to 2790 and the zip from 2850 to 3870, the right edge of the 3750 wide boxes above. A
// caption beside a box stands 45 lower than the box, so the two move together.
const Element Elements[] = {
    {K::Page, "fraProject", nullptr, 0, 0, 0, 0, ""},
    {K::Caption, nullptr, "fraProject", 120, 165, 1440, 240, "Project Name:"},
    {K::Box, "txtProject", "fraProject", 1560, 120, 2310, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 540, 1440, 240, "County:"},
    {K::Box, "txtCounty", "fraProject", 1560, 495, 2310, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 915, 1440, 240, "Building Use:"},
    {K::Box, "txtBuildingUse", "fraProject", 1560, 870, 2310, 315, "", 0, 40},
    {K::Heading, nullptr, "fraProject", 120, 1365, 3750, 255, "Project Contact Information:"},
    {K::Box, "txtProjectContact", "fraProject", 120, 1635, 3750, 315, "", 0, 40},
    {K::Box, "txtProjectAddress1", "fraProject", 120, 2010, 3750, 315, "", 0, 40},
    {K::Box, "txtProjectAddress2", "fraProject", 120, 2385, 3750, 315, "", 0, 40},
    {K::Box, "txtProjectCity", "fraProject", 120, 2760, 2010, 315, "", 0, 40},
    {K::Box, "txtProjectState", "fraProject", 2190, 2760, 600, 315, "", 0, 40},
    {K::Box, "txtProjectZip", "fraProject", 2850, 2760, 1020, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 3180, 720, 240, "Phone:"},
    {K::Box, "txtProjectPhone", "fraProject", 840, 3135, 3030, 315, " ", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 3555, 720, 240, "Fax:"},
    {K::Box, "txtProjectFax", "fraProject", 840, 3510, 3030, 315, " ", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 3930, 720, 240, "Email:"},
    {K::Box, "txtProjectEmail", "fraProject", 840, 3885, 3030, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 120, 4455, 1440, 240, "Similar to:"},
    {K::Box, "txtSimilarTo", "fraProject", 1560, 4410, 2310, 315, "", 0, 40},
    {K::Group, "fraProjectStatus", "fraProject", 4080, 60, 3735, 1185, "Project Status"},
    {K::Option, "optQuoteOnly", "fraProjectStatus", 180, 300, 3420, 240, "Quote Only", 0, 0, {}, DarkGrey},
    {K::Option, "optOnHold", "fraProjectStatus", 180, 585, 3420, 240, "On Hold for Approval", 0, 0, {}, DarkGrey},
    {K::Option, "optRelease", "fraProjectStatus", 180, 870, 3420, 240, "Release for Production", 0, 0, {}, DarkGrey},
    {K::Heading, nullptr, "fraProject", 4080, 1365, 3735, 255, "Rep Information:"},
    {K::Box, "txtRepName", "fraProject", 4080, 1635, 3735, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 4080, 2055, 900, 240, "Contact:"},
    {K::Box, "txtRepContact", "fraProject", 4980, 2010, 2835, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 4080, 2430, 900, 240, "Email:"},
    {K::Box, "txtRepEmail", "fraProject", 4980, 2385, 2835, 315, "", 0, 40},
    {K::Caption, nullptr, "fraProject", 4080, 2955, 1980, 240, "Requested Ship Date:"},
    {K::Box, "txtShipDate", "fraProject", 6060, 2910, 1755, 315, "", 0, 40},

    {K::Page, "FraCustomer", nullptr, 0, 0, 0, 0, ""},
    {K::Caption, nullptr, "FraCustomer", 120, 165, 720, 240, "P.O. #:"},
    {K::Box, "txtPONumber", "FraCustomer", 840, 120, 3030, 315, "", 0, 30},
    {K::Caption, nullptr, "FraCustomer", 120, 540, 2850, 240, "Total Quantity of Units on P.O.:"},
    {K::Box, "txtTotalQty", "FraCustomer", 3000, 495, 870, 315, "", 0, 30},
    {K::Group, "fraTerms", "FraCustomer", 120, 900, 3750, 1560, "Terms"},
    {K::Option, "optTermsNet30", "fraTerms", 150, 300, 915, 240, "Net 45 ", Set, 0, {}, DarkGrey},
    {K::Note, nullptr, "fraTerms", 420, 540, 3240, 240, "as per the terms and conditions of sale"},
    {K::Option, "optTermsOther", "fraTerms", 150, 885, 915, 240, "Other", 0, 0, {}, DarkGrey},
    {K::Box, "txtTermsOther", "fraTerms", 1080, 840, 2550, 315, "", 0, 40},
    {K::Note, nullptr, "fraTerms", 150, 1230, 3480, 240, "Other Terms requires pre-approval from Tolvern"},
    {K::Group, "fraCallAhead", "FraCustomer", 120, 2565, 3750, 1725, "Call Ahead"},
    {K::Option, "opt24Hours", "fraCallAhead", 150, 300, 1020, 240, "24 Hrs", 0, 0, {}, DarkGrey},
    {K::Option, "opt36Hours", "fraCallAhead", 1290, 300, 1020, 240, "36 Hrs", 0, 0, {}, DarkGrey},
    {K::Option, "opt48Hours", "fraCallAhead", 2430, 300, 1020, 240, "48 Hrs", 0, 0, {}, DarkGrey},
    {K::Caption, nullptr, "fraCallAhead", 150, 675, 870, 240, "Contact:"},
    {K::Box, "txtCallAheadContact", "fraCallAhead", 1020, 630, 2610, 315, "", 0, 40},
    {K::Caption, nullptr, "fraCallAhead", 150, 1050, 870, 240, "Phone:"},
    {K::Box, "txtCallAheadPhone", "fraCallAhead", 1020, 1005, 2610, 315, "", 0, 40},
    {K::Caption, nullptr, "fraCallAhead", 150, 1425, 870, 240, "Email:"},
    {K::Box, "txtCallAheadEmail", "fraCallAhead", 1020, 1380, 2610, 315, "", 0, 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 165, 3735, 240, "Customer/Invoice To:"},
    {K::Combo, "cboCustName", "FraCustomer", 4080, 420, 3735, 315, "", Sorted},
    {K::Box, "txtCustAddress1", "FraCustomer", 4080, 795, 3735, 315, "", 0, FilledBoxLength("txtCustAddress1")},
    {K::Box, "txtCustAddress2", "FraCustomer", 4080, 1170, 3735, 315, "", 0, FilledBoxLength("txtCustAddress2")},
    {K::Box, "txtCustCity", "FraCustomer", 4080, 1545, 1995, 315, "", 0, FilledBoxLength("txtCustCity")},
    {K::Box, "txtCustState", "FraCustomer", 6135, 1545, 600, 315, "", 0, FilledBoxLength("txtCustState")},
    {K::Box, "txtCustZip", "FraCustomer", 6795, 1545, 1020, 315, "", 0, FilledBoxLength("txtCustZip")},
    {K::Caption, nullptr, "FraCustomer", 4080, 1965, 870, 240, "Phone:"},
    {K::Box, "txtCustPhone", "FraCustomer", 4950, 1920, 2865, 315, " ", 0, FilledBoxLength("txtCustPhone")},
    {K::Caption, nullptr, "FraCustomer", 4080, 2340, 870, 240, "Fax:"},
    {K::Box, "txtCustFax", "FraCustomer", 4950, 2295, 2865, 315, " ", 0, FilledBoxLength("txtCustFax")},
    {K::Caption, nullptr, "FraCustomer", 4080, 2715, 870, 240, "Contact:"},
    {K::Box, "txtCustContact", "FraCustomer", 4950, 2670, 2865, 315, "", 0, FilledBoxLength("txtCustContact")},
    {K::Caption, nullptr, "FraCustomer", 4080, 3090, 870, 240, "Email:"},
    {K::Box, "txtCustEmail", "FraCustomer", 4950, 3045, 2865, 315, "", 0, 40},
    {K::Group, "fraTaxStatus", "FraCustomer", 120, 4410, 3750, 645, "Tax Status"},
    {K::Option, "opttax", "fraTaxStatus", 150, 300, 1500, 240, "Taxable", Set, 0, {}, DarkGrey},
    {K::Option, "optNoTax", "fraTaxStatus", 1800, 300, 1800, 240, "Tax Exempt", 0, 0, {}, DarkGrey},

    {K::Page, "fraShipping", nullptr, 0, 0, 0, 0, ""},
    {K::Heading, nullptr, "fraShipping", 120, 120, 3750, 255, "Ship Via:"},
    {K::Frame, "fraShipVia", "fraShipping", 120, 390, 3750, 3975, ""},
    {K::Option, "OptPickup", "fraShipVia", 30, 0, 3600, 240, "Pickup at Factory", 0, 0, {}, DarkGrey},
    {K::Note, nullptr, "fraShipVia", 330, 240, 3300, 240, "(Customer arranged freight pickup)"},
    {K::Option, "optPPA", "fraShipVia", 30, 600, 3600, 240, "Prepaid and Add ", 0, 0, {}, DarkGrey},
    {K::Note, nullptr, "fraShipVia", 330, 840, 3300, 240, "(Freight added to seller invoice)"},
    {K::Option, "optCollect", "fraShipVia", 30, 1200, 3600, 240, "Collect", 0, 0, {}, DarkGrey},
    {K::Note, nullptr, "fraShipVia", 330, 1440, 3300, 240, "(Billing to consignee's freight account)"},
    {K::Option, "Opt3RDParty", "fraShipVia", 30, 1800, 3600, 240, "Third Party Bill To ", 0, 0, {}, DarkGrey},
    {K::Note, nullptr, "fraShipVia", 330, 2040, 3300, 435, "(Billing freight to party other than buyer or consignee)"},
    {K::Caption, nullptr, "fraShipVia", 30, 2580, 3600, 240, "Specify Freight Bill To Address:"},
    {K::Box, "txtFreightBillTo", "fraShipVia", 30, 2850, 3690, 1035, "", Lines, 40},
    {K::Caption, nullptr, "fraShipping", 120, 4545, 600, 240, "Tag:"},
    {K::Box, "txtTag", "fraShipping", 720, 4500, 3150, 315, "", 0, 40},
    {K::Caption, nullptr, "fraShipping", 4080, 165, 3735, 240, "Shipping Destination:"},
    {K::Combo, "cboShipTo", "fraShipping", 4080, 420, 3735, 315, "", Sorted},
    {K::Box, "txtShipToAddress1", "fraShipping", 4080, 795, 3735, 315, "", 0, FilledBoxLength("txtShipToAddress1")},
    {K::Box, "txtShipToAddress2", "fraShipping", 4080, 1170, 3735, 315, "", 0, FilledBoxLength("txtShipToAddress2")},
    {K::Box, "txtShipToCity", "fraShipping", 4080, 1545, 1950, 315, "", 0, FilledBoxLength("txtShipToCity")},
    {K::Box, "txtShipToState", "fraShipping", 6090, 1545, 480, 315, "", 0, FilledBoxLength("txtShipToState")},
    {K::Box, "txtShipToZipCode", "fraShipping", 6630, 1545, 1185, 315, "", 0, FilledBoxLength("txtShipToZipCode")},
    {K::Check,
     "chkCurbShipSame",
     "fraShipping",
     4080,
     1980,
     3735,
     255,
     "Ship Ahead Curb same as Shipping Dest.",
     0,
     0,
     {},
     DarkGrey},
    {K::Caption, nullptr, "fraShipping", 4080, 2385, 3735, 240, "Ship Ahead Curb Destination:"},
    {K::Combo, "cboShipAhead", "fraShipping", 4080, 2640, 3735, 315, "", Sorted},
    {K::Box, "txtShipAheadAddress1", "fraShipping", 4080, 3015, 3735, 315, "", 0, 40},
    {K::Box, "txtShipAheadAddress2", "fraShipping", 4080, 3390, 3735, 315, "", 0, 40},
    {K::Box, "txtShipAheadCity", "fraShipping", 4080, 3765, 1950, 315, "", 0, 40},
    {K::Box, "txtShipAheadState", "fraShipping", 6090, 3765, 480, 315, "", 0, 2},
    {K::Box, "txtShipAheadZip", "fraShipping", 6630, 3765, 1185, 315, "", 0, 10},
    {K::Note, nullptr, "fraShipping", 120, 5025, 7695, 240, "All Shipments FOB Factory."},
    {K::Note, nullptr, "fraShipping", 120, 5310, 7695, 240,
     "For Special shipping instructions, use the \"Special Requests\" tab."},

    {K::Page, "fraSpecial", nullptr, 0, 0, 0, 0, ""},
    {K::Caption, nullptr, "fraSpecial", 120, 120, 3750, 240, "Notes:"},
    {K::Box, "txtNotes", "fraSpecial", 120, 375, 3750, 5280, "", Scrolling, 0},
    {K::Caption, nullptr, "fraSpecial", 4080, 120, 3735, 240, "Split Commission Instructions:"},
    {K::Box, "txtSpecialShipping", "fraSpecial", 4080, 375, 3735, 5280, "", Scrolling},
};

} // namespace

// The constructor calls this after adding the tab strip and before wiring chkCurbShipSame,
// cboCustName and cboShipTo. It finds those three by the names in the table, so the controls have
// to exist by then. The four page names are repeated in Pages in frmShipping.cpp, which the tab
// layout and the tab switching are given, so keep the spelling alike in both places, the capital
// of FraCustomer included. ShipAheadCopy there names ten of the text boxes as well, and renaming a
// row here means changing its name there.
void frmShipping::AddPages() {
    // The table goes in whole, and the form reaches the controls by name afterwards. Captions,
    // headings and notes have a null name in their rows, so no handler can ask for one by a name
    // from the table. Where a row takes its length from FilledBoxLength, the argument repeats the
    // row's own box name, and a copied row needs both changed. The ship-ahead boxes have plain
    // numbers instead: 40 for the address lines and the city, 2 for the state and 10 for the zip.
    // Since chkCurbShipSame copies the shipping destination into them, compare these numbers when
    // the lengths of that destination change.
    Build(*this, Elements, "lblShipping");
}

} // namespace tolvern
