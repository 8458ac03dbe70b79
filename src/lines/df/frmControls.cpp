// The direct-fired Controls screen. Its rules keep one remote of the eleven on both pages, open the BMS
// voltage and signal choices of the chosen BMS-ready package only, offer the three lights and kits with
// the two digital remotes only, and allow one box of each exclusive pair. Every rule runs inside the
// change of a value, whether the user or the selection-file reader makes it.
#include "frmControls.h"

#include "DFRemotes.h"
#include "DFWindows.h"
#include "modDFColors.h"
#include "modDFLayout.h"
#include "program/Program.h"
#include "shell/ExclusivePairs.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modLayout.h"

#include <string_view>

namespace tolvern::df {

using namespace kit;
using namespace palette;

namespace {

const Font DescriptionFont = SansSerif(8.25, false);

// The tab strip lies under the toolbar; each tab's page is a borderless frame over its client area.
constexpr int StripLeft = 45, StripTop = 885, StripWidth = 8115, StripHeight = 6390;
const char* const Tabs[] = {"Remotes", "DRAVEX\u2122 Controls", "Misc Control Options"};
const char* const Pages[] = {"fratb1", "fratb2", "fratb3"};

constexpr int TitleLeft = 120, TitleWidth = 7785;
constexpr int RemoteLeft = 120, RemoteWidth = 5100;
constexpr int DescriptionLeft = 420, DescriptionWidth = 7485;
constexpr int DescriptionOffset = 225; // from a remote's top to the text under it

struct Title {
    int page;
    int top;
    const char* caption;
};
const Title Titles[] = {
    {1, 90, "Remote Controls:"},
    {2, 90, "DRAVEX\u2122 Controls:"},
    {2, 4560, "Miscellaneous Control Options:"},
    {3, 90, "Miscellaneous Control Options:"},
};

// The eleven remotes form one choice, although they lie on two pages; they stand in their catalogue.
// The two remotes that take the lights and the reset kit.
const char* const DigitalRemotes[] = {"optDig60Remote", "optQORTRemote"};

// Each BMS-ready package owns a voltage frame and a signal frame, side by side under it. Only the chosen
// package's pair is open; a closed pair shows its first choices, "120 V" and "0-10V".
struct BmsPair {
    const char* owner;
    int top;
    const char* voltageFrame;
    const char* voltages[3];
    const char* signalFrame;
    const char* signalLabel;
    const char* signals[2];
};
const BmsPair BmsPairs[] = {
    {"optBMSReady",
     2820,
     "fraBMS",
     {"optBMS120V", "optBMS24VAC", "optBMS24VDC"},
     "fraSigCond1",
     "lblsigcond1",
     {"optBMSSigCond10V", "optBMSSigCond420ma"}},
    {"optBMSAMVAV",
     3435,
     "fraBMSD",
     {"optBMSD120V", "optBMSD24VAC", "optBMSD24VDC"},
     "fraSigCond2",
     "lblSigCond2",
     {"optBMSDSigCond10V", "optBMSDSigCond420ma"}},
};
const char* const VoltageCaptions[] = {"120 V", "24V AC", "24V DC"};
const int VoltageLefts[] = {0, 960, 2010};
const char* const SignalCaptions[] = {"0-10V", "4-20mA"};
const int SignalLefts[] = {2340, 3270};

// The lights and the kit of the DRAVEX page; the first two are refused with a message.
struct RemoteLight {
    const char* name;
    const char* caption;
    int top;
    const char* refusal;
};
const RemoteLight RemoteLights[] = {
    {"chkBurnerLLT", "Burner Lockout Light", 4890, "A Burner Lockout Light is not available with this remote."},
    {"chkCloggedFL", "Clogged Filter Light", 5190, "A Clogged Filter Light is not available with this remote."},
    {"chkRemoteRK", "Remote Reset Kit", 5490, nullptr},
};

// The boxes of the miscellaneous page, in its two columns.
struct MiscBox {
    const char* name;
    const char* caption;
    int left, top, width;
};
constexpr int LeftColumn = 60, RightColumn = 4035, ColumnWidth = 3960;
const MiscBox MiscBoxes[] = {
    {"chkCDDetector", "Carbon Dioxide Detector", LeftColumn, 810, ColumnWidth},
    {"chkCDInterlock", "Carbon Dioxide Interlock", LeftColumn, 1110, ColumnWidth},
    {"chkCMDetector", "Carbon Monoxide Detector", LeftColumn, 1410, ColumnWidth},
    {"chkCMInterlock", "Carbon Monoxide Interlock", LeftColumn, 1710, ColumnWidth},
    {"chkLightingBox", "Contractor Lighting Box Assembly", LeftColumn, 2010, ColumnWidth},
    {"chkCEHeater", "Control Enclosure Heater", LeftColumn, 2310, 2430},
    {"chkFailSafe", "Fail-Safe Unit/Exhaust Interlock", LeftColumn, 3030, ColumnWidth},
    {"chkGFI", "GFI Receptacle - Unwired, mounted externally", LeftColumn, 3330, ColumnWidth},
    {"chkGFIWired", "GFI Receptacle - Wired, mounted internally", LeftColumn, 3855, ColumnWidth},
    {"chkFreezestat", "Low-Limit Stat (Freezestat) with Bypass Timer", RightColumn, 420, ColumnWidth},
    {"chkPotentJB", "Manual Potentiometer ", RightColumn, 720, ColumnWidth},
    {"chkPotentCE", "Manual Potentiometer ", RightColumn, 1440, ColumnWidth},
    {"chkOutsideAirStat", "Outside Air Stat", RightColumn, 1965, ColumnWidth},
    {"chkLowFireStart", "Positive Low-Fire Start ", RightColumn, 2265, ColumnWidth},
    {"chkPropaneSwitchKit", "Propane Switch Kit", RightColumn, 2565, ColumnWidth},
    {"chkROS", "Room Override Stat ", RightColumn, 2865, ColumnWidth},
    {"chkSigCond10V", "Signal Conditioner 0-10V", RightColumn, 3390, ColumnWidth},
    {"chkSigCond420ma", "Signal Conditioner 4-20mA", RightColumn, 3690, ColumnWidth},
    {"chkSmokeDet", "Smoke Detector", RightColumn, 3990, ColumnWidth},
};

// The texts beside or under boxes and remotes, by page.
struct Note {
    int page;
    int left, top, width, lines;
    const char* text;
};
constexpr int LeftNote = LeftColumn + 300, RightNote = RightColumn + 300, NoteWidth = ColumnWidth - 300;
const Note Notes[] = {
    {1, RemoteLeft + RemoteWidth + 60, 3210, 1800, 1, "(AM and VAV only)"},
    {2, 3000, 4890, 4905, 3,
     "(These Miscellaneous Controls are available only on Deluxe Digital 60-160 Remote and QORT Deluxe Digital "
     "Remote.)"},
    {3, 2550, 2325, 1350, 1, "(Installed)"},
    {3, LeftNote, 2535, NoteWidth, 2, "(Recommended for applications below 32 degrees F.)"},
    {3, LeftNote, 3555, NoteWidth, 1, "(Powered by others)"},
    {3, LeftNote, 4080, NoteWidth, 1, "(Powered by others)"},
    {3, RightNote, 945, NoteWidth, 2, "(Mounted in Separate 4x4 Junction Box, Not Wired)"},
    {3, RightNote, 1665, NoteWidth, 1, "(Mounted in Control Enclosure, Wired)"},
    {3, RightNote, 3090, NoteWidth, 1, "(For use with 1014 Amplifier)"},
};

// Of each pair at most one box is checked.
const ExclusivePair ExclusivePairs[] = {
    {"chkGFI", "chkGFIWired"},
    {"chkGFIWired", "chkGFI"},
    {"chkPotentJB", "chkPotentCE"},
    {"chkPotentCE", "chkPotentJB"},
    {"chkSigCond10V", "chkSigCond420ma"},
    {"chkSigCond420ma", "chkSigCond10V"},
};

void SetPairOpen(Form& f, const BmsPair& pair, bool open) {
    f.frame(pair.voltageFrame).setEnabled(open);
    for (const char* v : pair.voltages)
        f.option(v).setEnabled(open);
    f.frame(pair.signalFrame).setEnabled(open);
    for (const char* s : pair.signals)
        f.option(s).setEnabled(open);
    f.label(pair.signalLabel).setEnabled(open);
}

// The screen's controls from the tables above: the three pages over the tab strip's client area, the
// remotes with their texts and BMS pairs, the lights, the relays box and the miscellaneous boxes.
std::vector<Element> Elements(const TabStrip& strip) {
    using K = Kind;
    std::vector<Element> e;
    for (const char* page : Pages)
        e.push_back({K::Frame, page, nullptr, strip.clientLeft(), strip.clientTop(), strip.clientWidth(),
                     strip.clientHeight()});
    for (const Title& t : Titles) {
        e.push_back({K::Heading, nullptr, Pages[t.page - 1], TitleLeft, t.top, TitleWidth, 240, t.caption});
        e.push_back({K::Rule, nullptr, Pages[t.page - 1], TitleLeft, t.top + 240, TitleWidth, 0});
    }
    for (const DFRemote& remote : DFRemotes) {
        const RemoteButton& r = remote.screen;
        e.push_back(
            {K::Option, remote.button, Pages[remote.family], RemoteLeft, r.top, RemoteWidth, ChoiceHeight, r.caption});
        if (r.description)
            e.push_back({K::Caution, nullptr, Pages[remote.family], DescriptionLeft, r.top + DescriptionOffset,
                         DescriptionWidth, r.lines * LineHeight, r.description, 0, 0, DescriptionFont});
    }
    for (const BmsPair& pair : BmsPairs) {
        e.push_back({K::Frame, pair.voltageFrame, Pages[0], DescriptionLeft, pair.top, 3000, 240});
        for (int i = 0; i < 3; ++i)
            e.push_back({K::Option, pair.voltages[i], pair.voltageFrame, VoltageLefts[i], 0, 930, ChoiceHeight,
                         VoltageCaptions[i], i == 0 ? Set : 0u});
        e.push_back({K::Frame, pair.signalFrame, Pages[0], 3600, pair.top, 4305, 240});
        e.push_back({K::Caption,
                     pair.signalLabel,
                     pair.signalFrame,
                     0,
                     15,
                     2250,
                     225,
                     "Signal Conditioner Signal",
                     0,
                     0,
                     {},
                     Black});
        for (int i = 0; i < 2; ++i)
            e.push_back({K::Option, pair.signals[i], pair.signalFrame, SignalLefts[i], 0, 900, ChoiceHeight,
                         SignalCaptions[i], i == 0 ? Set : 0u});
    }
    for (const RemoteLight& l : RemoteLights)
        e.push_back({K::Check, l.name, Pages[1], RemoteLeft, l.top, 2700, ChoiceHeight, l.caption});
    e.push_back({K::Box, "txtAuxiliaryRelay", Pages[2], LeftColumn, 420, 420, 285, "", 0, 2, CaptionFont, Black});
    e.push_back({K::Caption,
                 "lblAuxiliaryRelay",
                 Pages[2],
                 LeftColumn + 495,
                 450,
                 2400,
                 240,
                 "Qty - Auxiliary Relays",
                 0,
                 0,
                 {},
                 Black});
    for (const MiscBox& b : MiscBoxes)
        e.push_back({K::Check, b.name, Pages[2], b.left, b.top, b.width, ChoiceHeight, b.caption});
    for (const Note& n : Notes)
        e.push_back({K::Caution, nullptr, Pages[n.page - 1], n.left, n.top, n.width, n.lines * LineHeight, n.text, 0, 0,
                     DescriptionFont});
    return e;
}

} // namespace

frmControls::frmControls(Program& p) : Form(Controls), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setBackColor(Grey);

    auto& strip = AddTabStrip(*this, "tsControls", StripLeft, StripTop, StripWidth, StripHeight, Tabs);
    strip.setVisible(false);
    Build(*this, Elements(strip));
    for (const BmsPair& pair : BmsPairs)
        SetPairOpen(*this, pair, false);
    option("optBasicRemote").setValue(true);

    for (const DFRemote& r : DFRemotes)
        option(r.button).Click += [this, name = r.button] { Remote_Click(name); };
    for (const RemoteLight& l : RemoteLights)
        check(l.name).Click += [this, l] { RemoteLight_Click(l.name, l.refusal); };
    WireExclusivePairs(*this, ExclusivePairs);
    strip.Click += [this] { tsControls_Click(); };
    AddNumberCheck(textBox("txtAuxiliaryRelay"), NumberKind::Count);

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

void frmControls::Load() {
    SetColorControls(*this);
    SetFramesControls(*this);
    // The layout gave this toolbar a lighter grey and a raised marker: it takes the other screens' look.
    LayOutToolbar(*this, StandardToolbar);
    TabStrip& strip = tabStrip("tsControls");
    FitPages(*this, strip, Pages);
    for (int i = 0; i < 3; ++i) {
        Control& page = frame(Pages[i]);
        page.setVisible(i == 0);
        page.setEnabled(i == 0);
    }
    strip.selectTab(1);
    strip.setVisible(true);
}

void frmControls::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmControls::ApplyRules() {
    for (const DFRemote& r : DFRemotes)
        if (option(r.button).value()) {
            Remote_Click(r.button);
            break;
        }
    ApplyExclusivePairs(*this, ExclusivePairs);
}

bool frmControls::DigitalRemoteChosen() const {
    for (const char* name : DigitalRemotes)
        if (option(name).value()) return true;
    return false;
}

// The chosen remote clears the other ten, drops the lights unless it takes them, and opens only its own
// BMS choices; a closed pair goes back to its first voltage and signal.
void frmControls::Remote_Click(const char* chosen) {
    const std::string_view name = chosen;
    for (const DFRemote& r : DFRemotes)
        if (r.button != name) option(r.button).setValue(false);
    if (!DigitalRemoteChosen())
        for (const RemoteLight& l : RemoteLights)
            check(l.name).setValue(0);
    for (const BmsPair& pair : BmsPairs) {
        if (pair.owner == name) continue;
        option(pair.voltages[0]).setValue(true);
        option(pair.signals[0]).setValue(true);
        SetPairOpen(*this, pair, false);
    }
    for (const BmsPair& pair : BmsPairs)
        if (pair.owner == name) SetPairOpen(*this, pair, true);
}

// The lights and the reset kit come only with the two digital remotes: with any other the box is
// cleared again, the lights with their reason.
void frmControls::RemoteLight_Click(const char* box, const char* refusal) {
    if (check(box).value() != 1 || DigitalRemoteChosen()) return;
    if (refusal) p_.MsgBox(refusal);
    check(box).setValue(0);
}

// Each tab shows its own page; the others are hidden and closed to the user.
void frmControls::tsControls_Click() {
    ShowSelectedPage(*this, tabStrip("tsControls"), Pages);
}

} // namespace tolvern::df
