#include "order/CustomerLists.h"

#include "order/CustomerDatabase.h"
#include "order/frmCustomers.h"
#include "program/Program.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvern {

namespace {

// Which box of the Complete Order screen each field fills.
struct FieldBox {
    const char* field;
    const char* box;
};
constexpr FieldBox CustomerBoxes[] = {
    {"Contact", "txtCustContact"},   {"Address1", "txtCustAddress1"}, {"Address2", "txtCustAddress2"},
    {"City", "txtCustCity"},         {"State", "txtCustState"},       {"ZipCode", "txtCustZip"},
    {"PhoneNumber", "txtCustPhone"}, {"FaxNumber", "txtCustFax"},
};
constexpr FieldBox ShipToBoxes[] = {
    {"Address1", "txtShipToAddress1"}, {"Address2", "txtShipToAddress2"}, {"City", "txtShipToCity"},
    {"State", "txtShipToState"},       {"ZipCode", "txtShipToZipCode"},
};

// One message for a database that cannot be read, however many steps and actions read it (the start and
// every OPEN load the Complete Order screen, which fills the lists, and an OPEN fills them again for the
// file's customer); when the customer window could not open it either, that window has already said so.
void Report(Program& p, const std::string& what, const DatabaseError& e) {
    if (p.forms.isLoaded("frmCustomers") && p.form<frmCustomers>("frmCustomers").data().connectFailed()) return;
    p.MsgBoxOncePerRun(e.what(), what + " " + e.what());
}

// Refills a list; the name shown in its box stays, as it is the customer of this order, whatever the
// table now holds.
void Fill(ComboBox& list, const std::vector<std::string>& names) {
    const std::string shown = list.text();
    list.clear();
    for (const std::string& name : names)
        list.addItem(name);
    list.setText(shown);
}

// The boxes change only once every field of the row is read: a failure midway would leave the address
// of one customer mixed with another's.
void FillFrom(Program& p, const char* nameList, std::span<const FieldBox> boxes) {
    Form& shipping = p.form("frmShipping");
    const std::string chosen = shipping.combo(nameList).text();
    std::optional<std::vector<std::string>> values;
    try {
        CustomerTable t = OpenCustomers(p);
        for (t.rows->MoveFirst(); !t.rows->AtEOF(); t.rows->MoveNext()) {
            const Variant name = t.rows->Field("CustomerName");
            if (name.isNull() || name.toText() != chosen) continue;
            values.emplace();
            for (const FieldBox& b : boxes)
                values->push_back(t.rows->Field(b.field).toText());
        }
    } catch (const DatabaseError& e) {
        Report(p, "The address cannot be filled in from the customer list.", e);
        return;
    }
    if (!values) return;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        shipping.textBox(boxes[i].box).setText((*values)[i].empty() ? " " : (*values)[i]);
}

} // namespace

void LoadCustomerLists(Program& p) {
    Form& shipping = p.form("frmShipping");
    std::vector<std::string> names;
    try {
        CustomerTable t = OpenCustomers(p);
        for (t.rows->MoveFirst(); !t.rows->AtEOF(); t.rows->MoveNext())
            if (const Variant name = t.rows->Field("CustomerName"); !name.isNull()) names.push_back(name.toText());
    } catch (const DatabaseError& e) {
        names.clear();
        Fill(shipping.combo("cboCustName"), names);
        Fill(shipping.combo("cboShipTo"), names);
        Report(p, "The customer lists are empty: the customer database cannot be read.", e);
        return;
    }
    // Both lists follow the table, also when it is empty: a deleted customer is offered in neither.
    Fill(shipping.combo("cboCustName"), names);
    Fill(shipping.combo("cboShipTo"), names);
}

void FillCustomerFields(Program& p) {
    FillFrom(p, "cboCustName", CustomerBoxes);
}

void FillShipToFields(Program& p) {
    FillFrom(p, "cboShipTo", ShipToBoxes);
}

} // namespace tolvern
