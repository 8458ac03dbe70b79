// The Supplemental Items screen. It computes nothing from its items; the navigator gives it the caption of
// the line it serves, and its toolbar and activation rule go by that caption.
#include "order/SupplementalItemsScreen.h"

#include "order/OrderScreen.h"
#include "order/SupplementalItems.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/modLayout.h"

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;

const std::vector<std::string> Pages = {"fraMainSpecials", "fraSpecials2"};

} // namespace

frmSpecials::frmSpecials(Program& p) : Form("frmSpecials"), p_(p) {
    // The caption names no line until the navigator first shows the screen.
    setCaption("Form1");
    setBackColor(Grey);

    TabStrip& tabs = add<TabStrip>("tsSpecials");
    tabs.setTabs({"Supplemental Items #1", "Supplemental Items #2"});
    tabs.move(15, 870, 8025, 6270);
    tabs.setFont(palette::Tahoma(8.25));
    tabs.setBackColor(Grey);
    tabs.Click += [this] { tsSpecials_Click(); };
    AddSupplementalItemBoxes(*this, add<Frame>(Pages[0]), add<Frame>(Pages[1]));

    AddOrderScreenFrame(p, *this, {.line = FrameLine::FromCaption});
}

void frmSpecials::Load() {
    LayOutToolbar(*this, StandardToolbar);
    LayOutTabPages(*this, "tsSpecials", Pages);
}

void frmSpecials::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmSpecials::Activate() {
    SetLineButtons(p_, *this);
}

void frmSpecials::tsSpecials_Click() {
    ShowTabPage(*this, Pages, tabStrip("tsSpecials").selectedTab());
}

} // namespace tolvern
