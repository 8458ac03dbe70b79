// The indirect-fired Controls screen. Its rules: each tab shows its own page, the two exhaust-fan
// interlocks are never both Yes, and the free sequence of operations is open only while "Other (Please
// Specify)" is set. They run alike whether the user or the selection-file reader sets a button.
#include "frmIDControls.h"

#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "shell/ExclusivePairs.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/SequenceOfOperations.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tolvern::id {

using namespace kit;
using namespace palette;

namespace {

// The tab strip lies under the toolbar; each tab's page is a borderless frame over its client area.
constexpr int StripLeft = 45, StripTop = 885, StripWidth = 8115, StripHeight = 6390;
const char* const Tabs[] = {"Remotes", "Misc Control Options", "Seq. of Operations"};
// The pages in the order the screen fits them to the strip; tab i shows page Shown[i - 1].
const char* const Pages[] = {"fraMainControl", "fraSOO", "fraRemotePanels"};
const char* const Shown[] = {"fraRemotePanels", "fraMainControl", "fraSOO"};

constexpr int PageWidth = StripWidth - 90;
constexpr int Inner = PageWidth - 240;

// The remote panels: one choice, top to bottom, each `lines` lines of caption high.
struct Remote {
    const char* name;
    const char* caption;
    int lines;
};
const Remote Remotes[] = {
    {"optRP81bo", "8.1 Remote Panel Discharge Temperature Control with Temperature Control by Others", 1},
    {"optRP81SL", "8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)", 1},
    {"optRP85RS", "8.5 Remote Panel Room Temperature Control with Room Sensor (Mounted to remote panel)", 1},
    {"optRP85mod",
     "8.5 Remote Panel Room Temperature Control with Room Sensor (Remote panel mounted outside the heated space; "
     "sensor shipped loose for field mounting.) - MODULATING BURNERS ONLY",
     3},
    {"optRPno", "Remote Panel Not Required", 1},
};

// The night setback, at the top of the left column.
const Remote Setbacks[] = {
    {"optSetbackSwitch", "With Occupied/Unoccupied Switch", 1},
    {"optSetbackSkip", "With 7-Day Mechanical Timeclock (Shipped loose)", 2},
    {"optSetback7day", "With 7-Day Electronic Timeclock (Mounted to remote panel)", 2},
    {"optSetbackNo", " Night Setback Not Required ", 1},
};

// The two columns of the miscellaneous page: where each starts, how wide it is, its heading.
struct Column {
    int left, width;
    const char* heading;
};
const Column Left{60, 3690, "Miscellaneous Control Options:"};
const Column Right{3870, 4065, "Misc. Control Options: (cont.)"};
constexpr int SetbackHeight = 1650; // the night setback group, above the left column's pairs
constexpr int PairGap = 30;

constexpr int RowHeight(int lines) {
    return lines * LineHeight + ChoiceHeight - LineHeight;
}

using K = Kind;

void AddHeading(std::vector<Element>& e, const char* container, int left, int top, int width, const char* text,
                const char* name = nullptr) {
    e.push_back({K::Heading, name, container, left, top, width, 240, text});
    e.push_back({K::Rule, nullptr, container, left, top + 240, width, 0});
}

// One stacked choice: its options top to bottom from `top`; returns where it ends.
int AddChoices(std::vector<Element>& e, const char* container, int left, int top, int width,
               std::initializer_list<Remote> rows, const char* set) {
    for (const Remote& r : rows) {
        const unsigned flags = std::string_view(r.name) == set ? Set : 0u;
        e.push_back({K::Option, r.name, container, left, top, width, RowHeight(r.lines), r.caption, flags});
        top += RowHeight(r.lines) + PairGap;
    }
    return top;
}

void AddRemotePage(std::vector<Element>& e) {
    e.push_back({K::Page, "fraRemotePanels", nullptr, 0, 0, 0, 0});
    AddHeading(e, "fraRemotePanels", 120, 90, Inner, "Remote Panels");
    int top = 450;
    for (const Remote& r : Remotes) {
        const unsigned flags = std::string_view(r.name) == "optRPno" ? Set : 0u;
        e.push_back({K::Option, r.name, "fraRemotePanels", 120, top, Inner, RowHeight(r.lines), r.caption, flags});
        top += RowHeight(r.lines) + 180;
    }
}

// A column of the yes/no options of these runs from `top`.
void AddPairs(std::vector<Element>& e, const Column& c, int top, Sections runs) {
    AddYesNoColumn(e, "fraOptYesNoList", "fraOptYN", c.left, top, c.width, c.heading,
                   YesNoScreenPairs(IDYesNoOptions, runs));
}

void AddMiscPage(std::vector<Element>& e) {
    e.push_back({K::Page, "fraMainControl", nullptr, 0, 0, 0, 0});
    e.push_back({K::Frame, "fraOptYesNoList", "fraMainControl", 0, 0, PageWidth, StripHeight - 405});
    e.push_back({K::Frame, "fraOptBoxSetback", "fraOptYesNoList", Left.left, 90, Left.width, SetbackHeight});
    AddHeading(e, "fraOptBoxSetback", 0, 0, Left.width, "Night Setback Control:", "lblNtCntrl");
    AddChoices(e, "fraOptBoxSetback", 0, 285, Left.width, {Setbacks[0], Setbacks[1], Setbacks[2], Setbacks[3]},
               "optSetbackNo");
    // The interlocks and the photohelic gauges on the left, the others on the right.
    AddPairs(e, Left, 90 + SetbackHeight + 60, {InterlockOptions, PhotohelicOptions});
    AddPairs(e, Right, 90, {MiscOptions, MagnahelicLoose, MagnahelicInstalled, DetectorOptions});
}

void AddSequencePage(std::vector<Element>& e) {
    e.push_back({K::Page, "fraSOO", nullptr, 0, 0, 0, 0});
    AddHeading(e, "fraSOO", 120, 90, Inner, "Sequence of Operations:");
    e.push_back({K::Frame, "fraOptA", "fraSOO", 120, 420, 4800, ChoiceHeight, "", 0, 0, {}, {}, 1});
    e.push_back({K::Option, "optSOOStandard", "fraOptA", 0, 0, 1800, ChoiceHeight, "Standard", Set});
    e.push_back({K::Option, "optSOOOther", "fraOptA", 1950, 0, 2700, ChoiceHeight, "Other (Please Specify)"});
    e.push_back({K::Box, "txtSOOText", "fraSOO", 120, 780, Inner, 3600, "", Scrolling | Disabled});
    e.push_back({K::Caution, "Label1", "fraSOO", 120, 4500, Inner, LineHeight,
                 "Selecting an Alternate Sequence of Operations MAY incur additional costs."});
    e.push_back({K::Caution, "Label2", "fraSOO", 120, 4500 + LineHeight, Inner, LineHeight,
                 "Please Contact the Factory for these additional costs."});
}

std::vector<Element> Elements() {
    std::vector<Element> e;
    AddRemotePage(e);
    AddMiscPage(e);
    AddSequencePage(e);
    return e;
}

const ColorScheme Colors{
    false,
    {{"fraMenu"}, {"fraMisc"}, {"fraMainControl"}, {"fraOptBoxSetback"}, {"fraOptYesNoList"}, {"lblNtCntrl"}},
    Options::AllBut,
    {"optRP81SL", "optRP81bo", "optRP85RS", "optRP85mod", "optRPno", "optSOOOther", "optSOOStandard"}};
const ScreenLayout Layout{WideSeparatorToolbar, {{"fraMainControl", 6001}}};

} // namespace

void SetColorIDControls(Form& frmIDControls) {
    ApplyColors(frmIDControls, Colors);
}
void SetFramesIDControls(Form& frmIDControls) {
    ApplyLayout(frmIDControls, Layout);
}

frmIDControls::frmIDControls(Program& p) : Form(Controls), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setCaption("Brandmoor Indirect Fired Solutions");
    setBackColor(Grey);

    auto& strip = AddTabStrip(*this, "tsControls", StripLeft, StripTop, StripWidth, StripHeight, Tabs);
    Build(*this, Elements());

    strip.Click += [this] { tsControls_Click(); };
    WireExclusivePairs(*this, ExhaustFanInterlocks);
    WireSequenceOfOperations(*this);

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

// After the colours and the layout, the three pages cover the tab strip's client area and the first
// page shows.
void frmIDControls::Load() {
    SetColorIDControls(*this);
    SetFramesIDControls(*this);
    FitPages(*this, tabStrip("tsControls"), Pages);
    for (const char* name : {"fraMainControl", "fraSOO"}) {
        frame(name).setVisible(false);
        frame(name).setEnabled(false);
    }
    frame("fraRemotePanels").setVisible(true);
    frame("fraRemotePanels").setEnabled(true);
}

void frmIDControls::Unload(bool&) {
    ScreenClosed(p_, *this);
}

// Each tab shows its own page; the others are hidden, and closed to the user but for the remotes page,
// which hiding is enough for.
void frmIDControls::tsControls_Click() {
    const int selected = tabStrip("tsControls").selectedTab();
    if (selected < 1 || selected > 3) return;
    for (int i = 0; i < 3; ++i) {
        Control& page = frame(Shown[i]);
        const bool shown = i + 1 == selected;
        page.setVisible(shown);
        if (std::string_view(Shown[i]) != "fraRemotePanels") page.setEnabled(shown);
    }
}

} // namespace tolvern::id
