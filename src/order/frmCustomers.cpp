#include "order/frmCustomers.h"

#include "order/CustomerDatabase.h"
#include "order/CustomerLists.h"
#include "program/Program.h"
#include "shell/DialogFrame.h"
#include "shell/Palette.h"

#include <string>

namespace tolvern {

namespace {

constexpr Color BoxText = palette::DarkGrey;
constexpr Color White = palette::White;
constexpr int ClientWidth = 5880;
constexpr int ClientHeight = 4380;
constexpr int RowTop = 120;
constexpr int RowStep = 380;
constexpr int BoxHeight = 315;
constexpr int BoxLeft = 1935;
constexpr int BoxWidth = 3825;

// The boxes top to bottom: txtFields(index) bound to the field, with its label (none for the second
// address line), the field's name followed by a colon. The state and the zip code share row 6.
struct FieldBox {
    int index;
    const char* field;
    const char* name;
    bool labelled;
    int row;
    int labelLeft, labelWidth;
    int boxLeft, boxWidth;
};
constexpr FieldBox FieldBoxes[] = {
    {0, "CustomerName", "Customer Name", true, 1, 120, 1755, BoxLeft, BoxWidth},
    {10, "Contact", "Contact Name", true, 2, 120, 1755, BoxLeft, BoxWidth},
    {1, "Address1", "Address", true, 3, 120, 1755, BoxLeft, BoxWidth},
    {2, "Address2", "second address line", false, 4, 0, 0, BoxLeft, BoxWidth},
    {3, "City", "City", true, 5, 120, 1755, BoxLeft, BoxWidth},
    {4, "State", "State", true, 6, 120, 1755, BoxLeft, 750},
    {5, "ZipCode", "Zip", true, 6, 2850, 450, 3360, 1500},
    {6, "PhoneNumber", "Phone Number", true, 7, 120, 1755, BoxLeft, BoxWidth},
    {7, "FaxNumber", "Fax Number", true, 8, 120, 1755, BoxLeft, BoxWidth},
    {8, "EmailAddress", "Email Address", true, 9, 120, 1755, BoxLeft, BoxWidth},
};

// The buttons of the strip picButtons, left to right.
struct StripButton {
    const char* name;
    const char* caption;
};
constexpr StripButton StripButtons[] = {
    {"cmdAdd", "&Add"},         {"cmdUpdate", "&Update"}, {"cmdDelete", "&Delete"},
    {"cmdRefresh", "&Refresh"}, {"cmdClose", "&Close"},
};

constexpr int StripHeight = 345;
constexpr int StripTop = ClientHeight - 2 * StripHeight; // the buttons, then the data control along the bottom

} // namespace

std::string CustomerFieldName(std::string_view field) {
    for (const FieldBox& f : FieldBoxes)
        if (f.field == field) return f.name;
    return std::string(field);
}

frmCustomers::frmCustomers(Program& p)
    : Form("frmCustomers"), p_(p),
      datPrimaryRS_(*this, "datPrimaryRS", 0, StripTop + StripHeight, ClientWidth, StripHeight) {
    setCaption("Customers");
    borderStyle = 3;
    minButton = false;
    maxButton = false;
    centred = true;
    SetInsideSize(*this, ClientWidth, ClientHeight);

    datPrimaryRS_.strip().setCaption(DataAccessingCaption);
    datPrimaryRS_.setRecordSource([&p] { return OpenCustomerDatabase(p); }, CustomersTable);
    datPrimaryRS_.MoveComplete = [this] {
        datPrimaryRS_.strip().setCaption("Record: " + std::to_string(datPrimaryRS_.AbsolutePosition()));
    };
    datPrimaryRS_.Error = [this](const std::string& description) {
        ShowPlainMessage(p_, "Data error event hit err:" + description);
    };

    for (const FieldBox& f : FieldBoxes) {
        const int top = RowTop + (f.row - 1) * RowStep;
        if (f.labelled) {
            Label& label = add<Label>("lblLabels", f.index);
            label.move(f.labelLeft, top + 45, f.labelWidth, 255);
            label.setCaption(std::string(f.name) + ":");
            label.setFont(palette::SansSerif(8.25));
        }
        TextBox& box = add<TextBox>("txtFields", f.index);
        box.move(f.boxLeft, top, f.boxWidth, BoxHeight);
        // A row typed here fills the Complete Order boxes whole.
        box.maxLength = CustomerFieldLength(f.field);
        box.setFont(palette::SansSerif(9.75));
        box.setForeColor(BoxText);
        box.setBackColor(White);
        datPrimaryRS_.bind(box, f.field);
    }

    PictureBox& strip = add<PictureBox>("picButtons");
    strip.move(0, StripTop, ClientWidth, StripHeight);
    strip.borderStyle = 0;
    int left = 60;
    for (const StripButton& b : StripButtons) {
        CommandButton& button = add<CommandButton>(b.name, -1, &strip);
        button.move(left, 15, 1095, 315);
        button.setCaption(b.caption);
        left += 1155;
    }
    button("cmdAdd").Click += [this] { run(&DataControl::AddNew); };
    // The lists of the Complete Order screen follow only what was stored.
    button("cmdUpdate").Click += [this] {
        if (run(&DataControl::Update)) LoadCustomerLists(p_);
    };
    button("cmdDelete").Click += [this] { run(&DataControl::Delete); };
    button("cmdRefresh").Click += [this] { run(&DataControl::Refresh); };
    button("cmdClose").Click += [this] { p_.forms.unload(name()); };
}

void frmCustomers::Load() {
    // A database that cannot be opened is the data control's own error: one message, and the window
    // stays with empty boxes.
    try {
        datPrimaryRS_.Refresh();
    } catch (const DatabaseError& e) {
        ShowPlainMessage(p_, "Data error event hit err:" + std::string(e.what()));
    }
}

void frmCustomers::Unload(bool& cancel) {
    // Closing stores what was typed into the current row, so no typing is lost. When the row cannot be
    // stored (the database locked or read-only), the message says why and offers to close without the
    // changes; by default the window stays with the typing, so the user can close again once the database
    // is free.
    try {
        datPrimaryRS_.Close();
    } catch (const DatabaseError& e) {
        const MsgAnswer answer =
            p_.MsgBox(std::string(e.what()) + "\r\n\r\nThe changes cannot be stored. Close the window without them?",
                      MsgIcon::Question, MsgButtons::YesNo, ProgramTitle, 2);
        if (answer != MsgAnswer::Yes) {
            cancel = true;
            return;
        }
        datPrimaryRS_.CloseWithoutStoring();
    }
    LoadCustomerLists(p_);
}

// Moving between rows stores them without a word to the lists; leaving the window brings the lists up
// to date with whatever was stored meanwhile.
void frmCustomers::Deactivate() {
    LoadCustomerLists(p_);
}

bool frmCustomers::run(void (DataControl::*step)()) {
    try {
        (datPrimaryRS_.*step)();
    } catch (const DatabaseError& e) {
        ShowPlainMessage(p_, e.what());
        return false;
    }
    return true;
}

} // namespace tolvern
