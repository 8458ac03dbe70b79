// The controls of the Complete Order screen's four tabs, one row a control in screen order: the project
// and rep office, the customer with terms, call-ahead and tax status, the shipping destinations, and the
// special requests. Positions are in twips inside the tab page or the group frame that holds them.
#include "order/frmShipping.h"

namespace tolvern {

namespace {

constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Blue = RGB(32, 83, 148);
constexpr Color DarkGrey = RGB(64, 64, 64);
constexpr Color White = RGB(255, 255, 255);

const Font HeadingFont{"Tahoma", 9.75, true};
const Font CaptionFont{"Tahoma", 8.25, true};
const Font NoteFont{"Tahoma", 8.25};
const Font BoxFont{"Tahoma", 8.25};

enum class Kind {
    Page,      // a tab page, laid over the tab strip when the screen loads
    Group,     // a frame with its caption, holding an option group
    Plain,     // a frame without border or caption, holding an option group
    Heading,   // a label over a block of boxes
    Caption,   // a label beside or over a box
    Note,      // a label with a remark
    Box,       // a one-line text box; `text` is its start value, `limit` its length limit
    Lines,     // a multi-line text box
    Scrolling, // a multi-line text box with a vertical scroll bar
    Combo,     // an editable combo box with a sorted list
    Option,    // an option button, `text` its caption
    SetOption, // an option button set when the screen loads
    Check,     // a check box
};

struct Element {
    Kind kind;
    const char* name; // nullptr: a label of the array lblShipping
    const char* container;
    int left, top, width, height;
    const char* text;
    int limit;
};

using K = Kind;
const Element Elements[] = {
    {K::Page, "fraProject", nullptr, 0, 0, 0, 0, "", 0},
    {K::Caption, nullptr, "fraProject", 120, 165, 1440, 240, "Project Name:", 0},
    {K::Box, "txtProject", "fraProject", 1560, 120, 2310, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 120, 540, 1440, 240, "County:", 0},
    {K::Box, "txtCounty", "fraProject", 1560, 495, 2310, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 120, 915, 1440, 240, "Building Use:", 0},
    {K::Box, "txtBuildingUse", "fraProject", 1560, 870, 2310, 315, "", 40},
    {K::Heading, nullptr, "fraProject", 120, 1365, 3750, 255, "Project Contact Information:", 0},
    {K::Box, "txtProjectContact", "fraProject", 120, 1635, 3750, 315, "", 40},
    {K::Box, "txtProjectAddress1", "fraProject", 120, 2010, 3750, 315, "", 40},
    {K::Box, "txtProjectAddress2", "fraProject", 120, 2385, 3750, 315, "", 40},
    {K::Box, "txtProjectCity", "fraProject", 120, 2760, 2010, 315, "", 40},
    {K::Box, "txtProjectState", "fraProject", 2190, 2760, 600, 315, "", 40},
    {K::Box, "txtProjectZip", "fraProject", 2850, 2760, 1020, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 120, 3180, 720, 240, "Phone:", 0},
    {K::Box, "txtProjectPhone", "fraProject", 840, 3135, 3030, 315, " ", 40},
    {K::Caption, nullptr, "fraProject", 120, 3555, 720, 240, "Fax:", 0},
    {K::Box, "txtProjectFax", "fraProject", 840, 3510, 3030, 315, " ", 40},
    {K::Caption, nullptr, "fraProject", 120, 3930, 720, 240, "Email:", 0},
    {K::Box, "txtProjectEmail", "fraProject", 840, 3885, 3030, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 120, 4455, 1440, 240, "Similar to:", 0},
    {K::Box, "txtSimilarTo", "fraProject", 1560, 4410, 2310, 315, "", 40},
    {K::Group, "fraProjectStatus", "fraProject", 4080, 60, 3735, 1185, "Project Status", 0},
    {K::Option, "optQuoteOnly", "fraProjectStatus", 180, 300, 3420, 240, "Quote Only", 0},
    {K::Option, "optOnHold", "fraProjectStatus", 180, 585, 3420, 240, "On Hold for Approval", 0},
    {K::Option, "optRelease", "fraProjectStatus", 180, 870, 3420, 240, "Release for Production", 0},
    {K::Heading, nullptr, "fraProject", 4080, 1365, 3735, 255, "Rep Information:", 0},
    {K::Box, "txtRepName", "fraProject", 4080, 1635, 3735, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 4080, 2055, 900, 240, "Contact:", 0},
    {K::Box, "txtRepContact", "fraProject", 4980, 2010, 2835, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 4080, 2430, 900, 240, "Email:", 0},
    {K::Box, "txtRepEmail", "fraProject", 4980, 2385, 2835, 315, "", 40},
    {K::Caption, nullptr, "fraProject", 4080, 2955, 1980, 240, "Requested Ship Date:", 0},
    {K::Box, "txtShipDate", "fraProject", 6060, 2910, 1755, 315, "", 40},

    {K::Page, "FraCustomer", nullptr, 0, 0, 0, 0, "", 0},
    {K::Caption, nullptr, "FraCustomer", 120, 165, 720, 240, "P.O. #:", 0},
    {K::Box, "txtPONumber", "FraCustomer", 840, 120, 3030, 315, "", 30},
    {K::Caption, nullptr, "FraCustomer", 120, 540, 2850, 240, "Total Quantity of Units on P.O.:", 0},
    {K::Box, "txtTotalQty", "FraCustomer", 3000, 495, 870, 315, "", 30},
    {K::Group, "fraTerms", "FraCustomer", 120, 900, 3750, 1560, "Terms", 0},
    {K::SetOption, "optTermsNet30", "fraTerms", 150, 300, 915, 240, "Net 45 ", 0},
    {K::Note, nullptr, "fraTerms", 420, 540, 3240, 240, "as per the terms and conditions of sale", 0},
    {K::Option, "optTermsOther", "fraTerms", 150, 885, 915, 240, "Other", 0},
    {K::Box, "txtTermsOther", "fraTerms", 1080, 840, 2550, 315, "", 40},
    {K::Note, nullptr, "fraTerms", 150, 1230, 3480, 240, "Other Terms requires pre-approval from Tolvern", 0},
    {K::Group, "fraCallAhead", "FraCustomer", 120, 2565, 3750, 1725, "Call Ahead", 0},
    {K::Option, "opt24Hours", "fraCallAhead", 150, 300, 1020, 240, "24 Hrs", 0},
    {K::Option, "opt36Hours", "fraCallAhead", 1290, 300, 1020, 240, "36 Hrs", 0},
    {K::Option, "opt48Hours", "fraCallAhead", 2430, 300, 1020, 240, "48 Hrs", 0},
    {K::Caption, nullptr, "fraCallAhead", 150, 675, 870, 240, "Contact:", 0},
    {K::Box, "txtCallAheadContact", "fraCallAhead", 1020, 630, 2610, 315, "", 40},
    {K::Caption, nullptr, "fraCallAhead", 150, 1050, 870, 240, "Phone:", 0},
    {K::Box, "txtCallAheadPhone", "fraCallAhead", 1020, 1005, 2610, 315, "", 40},
    {K::Caption, nullptr, "fraCallAhead", 150, 1425, 870, 240, "Email:", 0},
    {K::Box, "txtCallAheadEmail", "fraCallAhead", 1020, 1380, 2610, 315, "", 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 165, 3735, 240, "Customer/Invoice To:", 0},
    {K::Combo, "cboCustName", "FraCustomer", 4080, 420, 3735, 315, "", 0},
    {K::Box, "txtCustAddress1", "FraCustomer", 4080, 795, 3735, 315, "", 40},
    {K::Box, "txtCustAddress2", "FraCustomer", 4080, 1170, 3735, 315, "", 40},
    {K::Box, "txtCustCity", "FraCustomer", 4080, 1545, 1995, 315, "", 40},
    {K::Box, "txtCustState", "FraCustomer", 6135, 1545, 600, 315, "", 40},
    {K::Box, "txtCustZip", "FraCustomer", 6795, 1545, 1020, 315, "", 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 1965, 870, 240, "Phone:", 0},
    {K::Box, "txtCustPhone", "FraCustomer", 4950, 1920, 2865, 315, " ", 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 2340, 870, 240, "Fax:", 0},
    {K::Box, "txtCustFax", "FraCustomer", 4950, 2295, 2865, 315, " ", 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 2715, 870, 240, "Contact:", 0},
    {K::Box, "txtCustContact", "FraCustomer", 4950, 2670, 2865, 315, "", 40},
    {K::Caption, nullptr, "FraCustomer", 4080, 3090, 870, 240, "Email:", 0},
    {K::Box, "txtCustEmail", "FraCustomer", 4950, 3045, 2865, 315, "", 40},
    {K::Group, "fraTaxStatus", "FraCustomer", 120, 4410, 3750, 645, "Tax Status", 0},
    {K::SetOption, "opttax", "fraTaxStatus", 150, 300, 1500, 240, "Taxable", 0},
    {K::Option, "optNoTax", "fraTaxStatus", 1800, 300, 1800, 240, "Tax Exempt", 0},

    {K::Page, "fraShipping", nullptr, 0, 0, 0, 0, "", 0},
    {K::Heading, nullptr, "fraShipping", 120, 120, 3750, 255, "Ship Via:", 0},
    {K::Plain, "fraShipVia", "fraShipping", 120, 390, 3750, 3975, "", 0},
    {K::Option, "OptPickup", "fraShipVia", 30, 0, 3600, 240, "Pickup at Factory", 0},
    {K::Note, nullptr, "fraShipVia", 330, 240, 3300, 240, "(Customer arranged freight pickup)", 0},
    {K::Option, "optPPA", "fraShipVia", 30, 600, 3600, 240, "Prepaid and Add ", 0},
    {K::Note, nullptr, "fraShipVia", 330, 840, 3300, 240, "(Freight added to seller invoice)", 0},
    {K::Option, "optCollect", "fraShipVia", 30, 1200, 3600, 240, "Collect", 0},
    {K::Note, nullptr, "fraShipVia", 330, 1440, 3300, 240, "(Billing to consignee's freight account)", 0},
    {K::Option, "Opt3RDParty", "fraShipVia", 30, 1800, 3600, 240, "Third Party Bill To ", 0},
    {K::Note, nullptr, "fraShipVia", 330, 2040, 3300, 435, "(Billing freight to party other than buyer or consignee)",
     0},
    {K::Caption, nullptr, "fraShipVia", 30, 2580, 3600, 240, "Specify Freight Bill To Address:", 0},
    {K::Lines, "txtFreightBillTo", "fraShipVia", 30, 2850, 3690, 1035, "", 40},
    {K::Caption, nullptr, "fraShipping", 120, 4545, 600, 240, "Tag:", 0},
    {K::Box, "txtTag", "fraShipping", 720, 4500, 3150, 315, "", 40},
    {K::Caption, nullptr, "fraShipping", 4080, 165, 3735, 240, "Shipping Destination:", 0},
    {K::Combo, "cboShipTo", "fraShipping", 4080, 420, 3735, 315, "", 0},
    {K::Box, "txtShipToAddress1", "fraShipping", 4080, 795, 3735, 315, "", 40},
    {K::Box, "txtShipToAddress2", "fraShipping", 4080, 1170, 3735, 315, "", 40},
    {K::Box, "txtShipToCity", "fraShipping", 4080, 1545, 1950, 315, "", 40},
    {K::Box, "txtShipToState", "fraShipping", 6090, 1545, 480, 315, "", 2},
    {K::Box, "txtShipToZipCode", "fraShipping", 6630, 1545, 1185, 315, "", 10},
    {K::Check, "chkCurbShipSame", "fraShipping", 4080, 1980, 3735, 255, "Ship Ahead Curb same as Shipping Dest.", 0},
    {K::Caption, nullptr, "fraShipping", 4080, 2385, 3735, 240, "Ship Ahead Curb Destination:", 0},
    {K::Combo, "cboShipAhead", "fraShipping", 4080, 2640, 3735, 315, "", 0},
    {K::Box, "txtShipAheadAddress1", "fraShipping", 4080, 3015, 3735, 315, "", 40},
    {K::Box, "txtShipAheadAddress2", "fraShipping", 4080, 3390, 3735, 315, "", 40},
    {K::Box, "txtShipAheadCity", "fraShipping", 4080, 3765, 1950, 315, "", 40},
    {K::Box, "txtShipAheadState", "fraShipping", 6090, 3765, 480, 315, "", 2},
    {K::Box, "txtShipAheadZip", "fraShipping", 6630, 3765, 1185, 315, "", 10},
    {K::Note, nullptr, "fraShipping", 120, 5025, 7695, 240, "All Shipments FOB Factory.", 0},
    {K::Note, nullptr, "fraShipping", 120, 5310, 7695, 240,
     "For Special shipping instructions, use the \"Special Requests\" tab.", 0},

    {K::Page, "fraSpecial", nullptr, 0, 0, 0, 0, "", 0},
    {K::Caption, nullptr, "fraSpecial", 120, 120, 3750, 240, "Notes:", 0},
    {K::Scrolling, "txtNotes", "fraSpecial", 120, 375, 3750, 5280, "", 0},
    {K::Caption, nullptr, "fraSpecial", 4080, 120, 3735, 240, "Split Commission Instructions:", 0},
    {K::Scrolling, "txtSpecialShipping", "fraSpecial", 4080, 375, 3735, 5280, "", 0},
};

Label& AddLabel(Form& f, Control& container, int index, const Element& e) {
    auto& l = f.add<Label>("lblShipping", index, &container);
    l.setCaption(e.text);
    l.setFont(e.kind == Kind::Heading ? HeadingFont : e.kind == Kind::Note ? NoteFont : CaptionFont);
    l.setForeColor(e.kind == Kind::Note ? DarkGrey : Blue);
    l.transparent = true;
    return l;
}

TextBox& AddBox(Form& f, Control& container, const Element& e) {
    auto& b = f.add<TextBox>(e.name, -1, &container);
    b.setFont(BoxFont);
    b.setForeColor(DarkGrey);
    b.setBackColor(White);
    b.maxLength = e.limit;
    b.multiLine = e.kind != Kind::Box;
    if (e.kind == Kind::Scrolling) b.scrollBars = 2;
    b.setText(e.text);
    return b;
}

template <class T> T& AddChoice(Form& f, Control& container, const Element& e) {
    auto& c = f.add<T>(e.name, -1, &container);
    c.setCaption(e.text);
    c.setFont(CaptionFont);
    c.setForeColor(DarkGrey);
    c.setBackColor(Grey);
    return c;
}

} // namespace

void frmShipping::AddPages() {
    int labels = 0;
    for (const Element& e : Elements) {
        Control* container = e.container ? &control(e.container) : nullptr;
        Control* c = nullptr;
        switch (e.kind) {
        case Kind::Page:
        case Kind::Group:
        case Kind::Plain: {
            auto& frame = add<Frame>(e.name, -1, container);
            frame.borderStyle = e.kind == Kind::Group ? 1 : 0;
            frame.setCaption(e.text);
            frame.setFont(CaptionFont);
            frame.setForeColor(Blue);
            frame.setBackColor(Grey);
            c = &frame;
            break;
        }
        case Kind::Heading:
        case Kind::Caption:
        case Kind::Note:
            c = &AddLabel(*this, *container, labels++, e);
            break;
        case Kind::Box:
        case Kind::Lines:
        case Kind::Scrolling:
            c = &AddBox(*this, *container, e);
            break;
        case Kind::Combo: {
            auto& combo = add<ComboBox>(e.name, -1, container);
            combo.setFont(BoxFont);
            combo.setForeColor(DarkGrey);
            combo.setBackColor(White);
            combo.sorted = true;
            c = &combo;
            break;
        }
        case Kind::Option:
        case Kind::SetOption:
            c = &AddChoice<OptionButton>(*this, *container, e);
            if (e.kind == Kind::SetOption) option(e.name).setValue(true);
            break;
        case Kind::Check:
            c = &AddChoice<CheckBox>(*this, *container, e);
            break;
        }
        // The pages take their place from the tab strip when the screen loads.
        if (e.kind != Kind::Page) c->move(e.left, e.top, e.width, e.height);
    }
}

} // namespace tolvern
