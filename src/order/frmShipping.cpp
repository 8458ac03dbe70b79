// The Complete Order screen's load and handlers: the customer lists, the tab switching, the one-shot
// ship-ahead copy, its toolbar (the line from its caption) and its PRINT QUOTE, which opens the
// installation's quotation document after a letter has been made in this run.
#include "order/frmShipping.h"

#include "order/CustomerLists.h"
#include "order/OrderScreen.h"
#include "program/Program.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/modCompact.h"
#include "shell/modLayout.h"

#include <filesystem>

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;

const std::vector<std::string> Pages = {"fraProject", "FraCustomer", "fraShipping", "fraSpecial"};

const char* const QuoteDocument = "rtfTemp.doc";

// The ship-ahead destination takes the shipping destination's texts, box by box.
const std::pair<const char*, const char*> ShipAheadCopy[] = {
    {"txtShipToAddress1", "txtShipAheadAddress1"}, {"txtShipToAddress2", "txtShipAheadAddress2"},
    {"txtShipToCity", "txtShipAheadCity"},         {"txtShipToState", "txtShipAheadState"},
    {"txtShipToZipCode", "txtShipAheadZip"},
};

} // namespace

frmShipping::frmShipping(Program& p) : Form("frmShipping"), p_(p) {
    setCaption("Complete Order");
    setBackColor(Grey);

    TabStrip& tabs = add<TabStrip>("tsShipping");
    tabs.setTabs({"Project", "Customer", "Shipping", "Special Requests"});
    tabs.move(15, 870, 8025, 6270);
    tabs.setFont(palette::Tahoma(8.25));
    tabs.setBackColor(Grey);
    tabs.Click += [this] { tsShipping_Click(); };
    AddPages();
    check("chkCurbShipSame").Click += [this] { chkCurbShipSame_Click(); };
    combo("cboCustName").Click += [this] { FillCustomerFields(p_); };
    combo("cboShipTo").Click += [this] { FillShipToFields(p_); };

    AddOrderScreenFrame(p, *this, {.line = FrameLine::FromCaption, .quoteMessages = true});
    Label& quote = label("lblMenuQuote");
    quote.Click.guard([this] {
        quoteColumnChosen_ = CheckedSlot(p_) != 0;
        return true;
    });
    quote.Click += [this] { lblMenuQuote_Click(); };
}

void frmShipping::Load() {
    LoadCustomerLists(p_);
    LayOutToolbar(*this, StandardToolbar);
    LayOutTabPages(*this, "tsShipping", Pages);
}

void frmShipping::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// The air-turnover screens turn off this screen's Arrangement and Airflow buttons; showing it for another
// line turns them on again, so the buttons always suit the line the caption names.
void frmShipping::Activate() {
    SetLineButtons(p_, *this);
}

void frmShipping::tsShipping_Click() {
    ShowTabPage(*this, Pages, tabStrip("tsShipping").selectedTab());
}

// Copied once, when the box becomes checked: later changes of the shipping destination stay there, and
// unchecking leaves the ship-ahead destination as it is. A selection file checking the box copies too.
void frmShipping::chkCurbShipSame_Click() {
    if (check("chkCurbShipSame").value() != 1) return;
    combo("cboShipAhead").setText(combo("cboShipTo").text());
    for (const auto& [from, to] : ShipAheadCopy)
        textBox(to).setText(textBox(from).text());
}

// After the frame's PRINT QUOTE (the refusals and the letter of the line), the quotation document once a
// letter has been made in this run, on any line. A failure of the letter ends the command at the
// program's action boundary, which reports it.
void frmShipping::lblMenuQuote_Click() {
    if (quoteColumnChosen_ && p_.QuoteLetterMade) OpenQuoteDocument();
}

// The document belongs to the installation, beside the program; it is handed to the desktop's word
// processor and never written here. An office that placed none has nothing more to open: the letter itself
// is open already.
void frmShipping::OpenQuoteDocument() {
    const std::filesystem::path document = p_.folder() / QuoteDocument;
    std::error_code error;
    if (std::filesystem::is_regular_file(document, error)) p_.desktop.open(document.string());
}

} // namespace tolvern
