// What each field of the customer table fills: its box on the Customers window, the Complete Order boxes the
// customer and ship-to fills put it in, and the most each of those boxes keeps. The window, the fills and the
// Complete Order screen all read this one table.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tolvern {

// The Customers window and its data control, as the lists look for them.
inline constexpr const char* CustomerWindow = "frmCustomers";
inline constexpr const char* CustomerWindowData = "datPrimaryRS";

// A Complete Order box a fill puts a field in, and its MaxLength; no box is nullptr.
struct FilledBox {
    const char* box;
    int length;
};

struct CustomerField {
    const char* field;  // the column of Customers
    int window;         // the Customers window's box txtFields(window)
    const char* name;   // the field as the window names it to the user
    FilledBox customer; // filled when a name is chosen in cboCustName
    FilledBox shipTo;   // filled when a name is chosen in cboShipTo
};

// Top to bottom as the window shows them. The name is no box's: it is the entry the lists offer.
inline constexpr CustomerField CustomerFieldBoxes[] = {
    {"CustomerName", 0, "Customer Name", {nullptr, 0}, {nullptr, 0}},
    {"Contact", 10, "Contact Name", {"txtCustContact", 40}, {nullptr, 0}},
    {"Address1", 1, "Address", {"txtCustAddress1", 40}, {"txtShipToAddress1", 40}},
    {"Address2", 2, "second address line", {"txtCustAddress2", 40}, {"txtShipToAddress2", 40}},
    {"City", 3, "City", {"txtCustCity", 40}, {"txtShipToCity", 40}},
    {"State", 4, "State", {"txtCustState", 40}, {"txtShipToState", 2}},
    {"ZipCode", 5, "Zip", {"txtCustZip", 40}, {"txtShipToZipCode", 10}},
    {"PhoneNumber", 6, "Phone Number", {"txtCustPhone", 40}, {nullptr, 0}},
    {"FaxNumber", 7, "Fax Number", {"txtCustFax", 40}, {nullptr, 0}},
    {"EmailAddress", 8, "Email Address", {nullptr, 0}, {nullptr, 0}},
};

// The MaxLength of a Complete Order box a field fills; a name the table lacks does not build.
consteval int FilledBoxLength(std::string_view box) {
    for (const CustomerField& f : CustomerFieldBoxes)
        for (const FilledBox& b : {f.customer, f.shipTo})
            if (b.box != nullptr && b.box == box) return b.length;
    throw "no field of the customer table fills this box";
}

// The most the window's box of a field keeps: the least MaxLength of the boxes it fills (0: none), so a row
// typed into the window fills each box whole.
constexpr int WindowBoxLength(const CustomerField& f) {
    const int customer = f.customer.box != nullptr ? f.customer.length : 0;
    const int shipTo = f.shipTo.box != nullptr ? f.shipTo.length : 0;
    return customer == 0 || shipTo == 0 ? customer + shipTo : std::min(customer, shipTo);
}

// A field as the window names it to the user ("Zip" for ZipCode).
inline std::string CustomerFieldName(std::string_view field) {
    for (const CustomerField& f : CustomerFieldBoxes)
        if (f.field == field) return f.name;
    return std::string(field);
}

} // namespace tolvern
