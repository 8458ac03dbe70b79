#include "order/CustomerLists.h"

#include "order/CustomerDatabase.h"
#include "order/frmCustomers.h"
#include "order/frmShipping.h"
#include "platform/MessageQuoting.h"
#include "platform/Windows1252.h"
#include "program/Program.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// What a box keeps of a field, as the user's typing would have left it: no control character, which no key
// types, and no more characters than the box's MaxLength, cut between two characters; and what is left out.
struct Kept {
    std::string text, leftOut;
    bool cut = false;
};
Kept KeptOf(const TextBox& box, std::string_view field) {
    Kept k;
    for (std::size_t i = 0; i < field.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(field, i);
        (IsControlCharacter(c) ? k.leftOut : k.text).append(field, start, i - start);
    }
    const auto most = static_cast<std::size_t>(box.maxLength);
    if (box.maxLength > 0 && CharacterCount(k.text) > most) {
        const std::size_t end = LeadingCharacters(k.text, most);
        k.leftOut += k.text.substr(end);
        k.text.resize(end);
        k.cut = true;
    }
    return k;
}

// One message for the fill: each field a box could not take whole, with what it left out.
std::string LeftOutMessage(const std::string& customer, const std::vector<std::string>& parts) {
    std::string text = "The customer list holds more for \"" + QuotedValue(customer) +
                       "\" than the boxes keep, and each is filled with what it keeps: ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : "; ") + parts[i];
    return text + ".";
}

// The boxes change only once every field of the row is read: a failure midway would leave the address
// of one customer mixed with another's. A field longer than its box is cut to what the box keeps, so the
// job saves and opens again as the user's typing would have made it.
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
    std::vector<std::string> leftOut;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        TextBox& box = shipping.textBox(boxes[i].box);
        const std::string& field = (*values)[i];
        const Kept kept = KeptOf(box, field);
        if (!kept.leftOut.empty())
            leftOut.push_back("the " + CustomerFieldName(boxes[i].field) + " \"" + QuotedValue(field) +
                              "\" leaves out \"" + QuotedValue(kept.leftOut) + "\"" +
                              (kept.cut ? ", as its box takes " + std::to_string(box.maxLength) + " characters at most"
                                        : std::string()));
        box.setText(kept.text.empty() ? " " : kept.text);
    }
    if (!leftOut.empty()) p.MsgBox(LeftOutMessage(chosen, leftOut));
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

int CustomerFieldLength(std::string_view field) {
    int least = 0;
    for (const std::span<const FieldBox> boxes :
         {std::span<const FieldBox>(CustomerBoxes), std::span<const FieldBox>(ShipToBoxes)})
        for (const FieldBox& b : boxes)
            if (const int length = ShippingBoxLength(b.box); b.field == field && length > 0)
                least = least == 0 ? length : std::min(least, length);
    return least;
}

void FillCustomerFields(Program& p) {
    FillFrom(p, "cboCustName", CustomerBoxes);
}

void FillShipToFields(Program& p) {
    FillFrom(p, "cboShipTo", ShipToBoxes);
}

} // namespace tolvern
