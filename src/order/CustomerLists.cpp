#include "order/CustomerLists.h"

#include "order/CustomerDatabase.h"
#include "order/CustomerFieldBoxes.h"
#include "order/DataControl.h"
#include "platform/MessageQuoting.h"
#include "platform/Windows1252.h"
#include "program/Program.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

namespace {

// One message for a database that cannot be read, however many steps and actions read it (the start and
// every OPEN load the Complete Order screen, which fills the lists, and an OPEN fills them again for the
// file's customer); when the customer window could not open it either, that window has already said so,
// and it still says it is accessing the database.
void Report(Program& p, const std::string& what, const DatabaseError& e) {
    if (p.forms.isLoaded(CustomerWindow) && StillAccessing(p.form(CustomerWindow), CustomerWindowData)) return;
    p.MsgBoxOncePerRun(e.what(), what + " " + e.what());
}

// A field's text as the program holds text: bytes that are no UTF-8, as another program may store them,
// read as the Windows-1252 of the office's other files. Null reads as empty.
std::string FieldText(const Variant& field) {
    return field.isNull() ? std::string() : TextFileText(field.toText());
}

// A name as the lists offer it: as their boxes keep it, typed there.
std::string ListedName(const Variant& name) {
    return TypedOnOneLine(FieldText(name));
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

// The codes of a text's characters that a selection file cannot hold ("U+0142 and U+200B"), each once.
std::string UnwritableCodes(std::string_view text) {
    std::vector<char32_t> found;
    for (std::size_t i = 0; i < text.size();)
        if (const char32_t c = NextCharacter(text, i);
            Windows1252Byte(c) < 0 && std::ranges::find(found, c) == found.end())
            found.push_back(c);
    std::string codes;
    for (std::size_t k = 0; k < found.size(); ++k)
        codes += (k == 0 ? "" : k + 1 == found.size() ? " and " : ", ") + CharacterCode(found[k]);
    return codes;
}

// What one fill tells: each field a box could not take whole, with what it left out; and each field whose
// text a selection file cannot hold, which the save would refuse.
struct FillNotes {
    std::vector<std::string> leftOut, unwritable;

    void note(const std::string& field, const std::string& stored, const KeptText& kept, int most) {
        const std::string named = "the " + CustomerFieldName(field) + " \"" + QuotedValue(stored) + "\"";
        if (!kept.leftOut.empty())
            leftOut.push_back(
                named + " leaves out \"" + QuotedValue(kept.leftOut) + "\"" +
                (kept.cut ? ", as its box takes " + std::to_string(most) + " characters at most" : std::string()));
        if (const std::string codes = UnwritableCodes(kept.text); !codes.empty())
            unwritable.push_back(named + " holds " + codes);
    }
    std::string message(const std::string& customer) const {
        std::string text;
        if (!leftOut.empty())
            text = "The customer list holds more for \"" + QuotedValue(customer) +
                   "\" than the boxes keep, and each is filled with what it keeps: " + Joined(leftOut) + ".";
        if (!unwritable.empty())
            text += (text.empty() ? "" : " ") +
                    std::string("A selection file cannot hold every character the customer list fills in for \"") +
                    QuotedValue(customer) +
                    "\", and the job cannot be saved until they are changed: " + Joined(unwritable) + ".";
        return text;
    }
    static std::string Joined(const std::vector<std::string>& parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i == 0 ? "" : "; ") + parts[i];
        return text;
    }
};

// The boxes change only once every field of the row is read: a failure midway would leave the address
// of one customer mixed with another's. Each box takes what it keeps of its field, as the user's typing
// would have left it, so the job saves and opens again as typed.
void FillFrom(Program& p, const char* nameList, FilledBox CustomerField::*fills) {
    Form& shipping = p.form("frmShipping");
    const std::string chosen = shipping.combo(nameList).text();
    std::string storedName;
    std::optional<std::vector<std::string>> values;
    try {
        CustomerTable t = OpenCustomers(p);
        for (t.rows->MoveFirst(); !t.rows->AtEOF(); t.rows->MoveNext()) {
            const Variant name = t.rows->Field("CustomerName");
            if (name.isNull() || ListedName(name) != chosen) continue;
            storedName = FieldText(name);
            values.emplace();
            for (const CustomerField& f : CustomerFieldBoxes)
                if ((f.*fills).box != nullptr) values->push_back(FieldText(t.rows->Field(f.field)));
        }
    } catch (const DatabaseError& e) {
        Report(p, "The address cannot be filled in from the customer list.", e);
        return;
    }
    if (!values) return;
    FillNotes notes;
    // The name is told too: the lists offer it as their boxes keep it.
    KeptText name;
    name.text = TypedOnOneLine(storedName, &name.leftOut);
    notes.note("CustomerName", storedName, name, 0);
    std::size_t i = 0;
    for (const CustomerField& f : CustomerFieldBoxes) {
        if ((f.*fills).box == nullptr) continue;
        TextBox& box = shipping.textBox((f.*fills).box);
        const std::string& field = (*values)[i++];
        const KeptText kept = box.keptOfLine(field);
        notes.note(f.field, field, kept, box.maxLength);
        box.setText(kept.text.empty() ? " " : kept.text);
    }
    if (const std::string told = notes.message(chosen); !told.empty()) p.MsgBox(told);
}

} // namespace

void LoadCustomerLists(Program& p) {
    Form& shipping = p.form("frmShipping");
    std::vector<std::string> names;
    try {
        CustomerTable t = OpenCustomers(p);
        for (t.rows->MoveFirst(); !t.rows->AtEOF(); t.rows->MoveNext())
            if (const Variant name = t.rows->Field("CustomerName"); !name.isNull()) names.push_back(ListedName(name));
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
    FillFrom(p, "cboCustName", &CustomerField::customer);
}

void FillShipToFields(Program& p) {
    FillFrom(p, "cboShipTo", &CustomerField::shipTo);
}

} // namespace tolvern
