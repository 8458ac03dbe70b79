#include "order/frmCustomers.h"

#include "order/CustomerDatabase.h"
#include "order/CustomerFieldBoxes.h"
#include "order/CustomerLists.h"
#include "program/Program.h"
#include "shell/DialogFrame.h"
#include "shell/Palette.h"

#include <iterator>
#include <string>
#include <string_view>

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

// Where each field's box stands, in the order of the table of fields: its row, and its label's place (none
// for the second address line). The state and the zip code share row 6.
struct BoxPlace {
    const char* field;
    bool labelled;
    int row;
    int labelLeft, labelWidth;
    int boxLeft, boxWidth;
};
constexpr BoxPlace BoxPlaces[] = {
    {"CustomerName", true, 1, 120, 1755, BoxLeft, BoxWidth},
    {"Contact", true, 2, 120, 1755, BoxLeft, BoxWidth},
    {"Address1", true, 3, 120, 1755, BoxLeft, BoxWidth},
    {"Address2", false, 4, 0, 0, BoxLeft, BoxWidth},
    {"City", true, 5, 120, 1755, BoxLeft, BoxWidth},
    {"State", true, 6, 120, 1755, BoxLeft, 750},
    {"ZipCode", true, 6, 2850, 450, 3360, 1500},
    {"PhoneNumber", true, 7, 120, 1755, BoxLeft, BoxWidth},
    {"FaxNumber", true, 8, 120, 1755, BoxLeft, BoxWidth},
    {"EmailAddress", true, 9, 120, 1755, BoxLeft, BoxWidth},
};
constexpr bool PlacesFollowTheFields() {
    if (std::size(BoxPlaces) != std::size(CustomerFieldBoxes)) return false;
    for (std::size_t i = 0; i < std::size(BoxPlaces); ++i)
        if (std::string_view(BoxPlaces[i].field) != CustomerFieldBoxes[i].field) return false;
    return true;
}
static_assert(PlacesFollowTheFields());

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

frmCustomers::frmCustomers(Program& p)
    : Form(CustomerWindow), p_(p),
      datPrimaryRS_(*this, CustomerWindowData, 0, StripTop + StripHeight, ClientWidth, StripHeight) {
    setCaption("Customers");
    borderStyle = 3;
    minButton = false;
    maxButton = false;
    centred = true;
    SetInsideSize(*this, ClientWidth, ClientHeight);

    datPrimaryRS_.setRecordSource([&p] { return OpenCustomerDatabase(p); }, CustomersTable);
    datPrimaryRS_.MoveComplete = [this] {
        datPrimaryRS_.strip().setCaption("Record: " + std::to_string(datPrimaryRS_.AbsolutePosition()));
    };
    datPrimaryRS_.Error = [this](const std::string& description) {
        ShowPlainMessage(p_, "Data error event hit err:" + description);
    };

    for (std::size_t i = 0; i < std::size(BoxPlaces); ++i) {
        const BoxPlace& place = BoxPlaces[i];
        const CustomerField& f = CustomerFieldBoxes[i];
        const int top = RowTop + (place.row - 1) * RowStep;
        if (place.labelled) {
            Label& label = add<Label>("lblLabels", f.window);
            label.move(place.labelLeft, top + 45, place.labelWidth, 255);
            label.setCaption(std::string(f.name) + ":");
            label.setFont(palette::SansSerif(8.25));
        }
        TextBox& box = add<TextBox>("txtFields", f.window);
        box.move(place.boxLeft, top, place.boxWidth, BoxHeight);
        // A row typed here fills the Complete Order boxes whole.
        box.maxLength = WindowBoxLength(f);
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
