// The Vesk Controls screen. Choosing a package clears the other group's package and unchecks the options
// the new package does not take; a DDC option needs VEQ II or VEQ IV (some one of the two), a non-DDC option
// a non-DDC package, and the contact closures a VEQ package and at most three stages. The two remote
// stations, the two service outlets and the two CO detections each exclude the other. The rules run alike
// whether the user, another rule or the selection-file reader changes a control.
#include "frmVeskControls.h"

#include "VeskWindows.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/ExclusivePairs.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/SequenceOfOperations.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::vesk {

using namespace kit;
using namespace palette;

namespace {

constexpr int StripLeft = 90, StripTop = 885, StripWidth = 7995, StripHeight = 6270;
const char* const Tabs[] = {"DDC Controls", "Non-DDC Controls", "Evap Controls", "Misc. Accessories"};
// Tab i shows page Pages[i - 1].
const char* const Pages[] = {"fraDDC", "fraNONDDC", "fraSOO", "fraMA"};

constexpr int Wide = 7800, Half = 3800, RightHalf = 4020;
const Font BoxFont975 = Tahoma(9.75);

using K = Kind;
// clang-format off
const OptionGroup DDC[] = {
    {"fraOptC", 0, 60, 60, Wide, 930, "Control Packages (DDC):",
     {{K::Option, "VEQ II", "optVEQII", 1, Set},
      {K::Option, "VEQ IV (BACNET protocol standard)", "optVEQIV"},
      {K::Option, "DDC-Ready Control Interface Package (Controls by others)", "optDDCReady"}}},
    {"fraOptC", 1, 60, 1050, Wide, 2385, "DDC Control Package Options:",
     {{K::Check, "LONWorks adder (One per air handler) (VEQ  IV)", "chkLONWorks"},
      {K::Check, "Network Hardware (One per system) (VEQ II)", "chkHardware"},
      {K::Check, "BACNET IP/Ethernet Network adder (One per system) (VEQ IV)", "chkBACNET"},
      {K::Check, "Network Software (One per system) (VEQ II)", "chkSoftware"},
      {K::Check, "Energy Alert System", "chkEnergyAlert"},
      {K::Check, "Humidity Control System", "chkHumidControl"},
      {K::Check, "User Configurable Output Contact (VEQ II)", "chkContact"},
      {K::Check, "Third Party Interface for Activating Occupied Operation (VEQ II)", "chkInterface"},
      {K::Check, "Remote Station (One per air handler)", "chkRS1"},
      {K::Check, "Remote Station (One per system)", "chkRSSys"}}},
};
const Element ContactClosure[] = {
    {K::Box, "txtContactClosure", "fraDDC", 150, 3540, 555, 330, "", Right, 3, BoxFont975},
    {K::Caption, "lblContactClosure", "fraDDC", 780, 3600, 5000, 240, "Qty-Contact Closure for Each Stage of Cooling"},
    {K::Caution, "lblMaxCooling", "fraDDC", 780, 3885, 5000, 240, "(Maximum of three stages of cooling.)", 0, 0, CaptionFont},
};
const OptionGroup NonDDC[] = {
    {"fraOptC", 2, 60, 60, Wide, 1140, "Control Packages (non-DDC):",
     {{K::Option, "Basic Remote (BR)", "optBR"},
      {K::Option, "Standard Discharge Control Remote (SDC)", "optSDC"},
      {K::Option, "Standard Room Control Remote (SRC)", "optSRC"},
      {K::Option, "Deluxe Room Control Remote (DRC)", "optDRC"}}},
    {"fraOptC", 3, 60, 1260, Wide, 930, "Non-DDC Control Package Options:",
     {{K::Check, "Pressure Control (Non-DDC)", "chkPressureControl"},
      {K::Check, "Manual Damper Control (Non-DDC)", "chkManualDamperControl"},
      {K::Check, "Outdoor Air (Mild Weather Lockout) Stat (Non-DDC)", "chkOAStat"}}},
};
const OptionGroup Evap[] = {
    {"fraOptA", 0, 60, 60, 3000, 1140, "Evap Control Packages:",
     {{K::Option, "Package #1 (Basic)", "optCP1"},
      {K::Option, "Package #2 (Conductivity)", "optCP2"},
      {K::Option, "Package #3 (Auto Flush)", "optCP3"},
      {K::Option, "No Evap Package Required", "optEvapControlNo", 1, Set}}},
    {"fraOptA", 2, 3225, 60, 3915, 1140, "Evap Control Package Options:",
     {{K::Check, "View Port", "chkViewPort"},
      {K::Check, "Marine Light with Switch", "chkMarineLight"},
      {K::Check, "Humidistat", "chkHumidistat"},
      {K::Check, "Room Stat", "chkRoomStat"}}},
    {"fraOptA", 1, 60, 1680, 3000, 720, "Sequence of Operations:",
     {{K::Option, "Standard", "optSOOStandard", 1, Set},
      {K::Option, "Other (Please Specify)", "optSOOOther"}}},
};
const Element SequenceText[] = {
    {K::Caution, "lblSOO", "fraSOO", 120, 2520, 2940, 585, "Selecting an Alternate Sequence of Operations MAY incur additional costs.", 0, 0, CaptionFont, {}, 0},
    {K::Caution, "lblSOO", "fraSOO", 120, 3180, 2940, 390, "Please Contact the Factory for these additional costs.", 0, 0, CaptionFont, {}, 1},
    {K::Box, "txtSOOText", "fraSOO", 3225, 1680, 3915, 3735, "", Scrolling | Disabled, 0, CaptionFont},
};
const OptionGroup Accessories[] = {
    {"fraOptA", 3, 60, 60, Half, 4665, "Miscellaneous Accessories (DDC or non-DDC):",
     {{K::Check, "120V Duplex GFCI Service Outlet plus Control Cabinet Light (Powered by Others)", "chk120VDuplexBO", 2},
      {K::Check, "120V Duplex GFCI Service Outlet plus Control Cabinet Light (Powered by Tolvern)", "chk120VDuplexBT", 2},
      {K::Check, "30-Second Prepurge Timer Add", "chkPrepurgeTimer"},
      {K::Check, "Access Door Interlock", "chkAccessDoorInterlock"},
      {K::Check, "Burner Alarm Horn", "chkBurnerAlarmHorn"},
      {K::Check, "Circuit Check Lights (Unit-Mounted)", "chkCircuitLights"},
      {K::Check, "CO Detection (Flush Mode)", "chkCODetectionFM"},
      {K::Check, "CO Detection (Exhaust Mode)", "chkCODetectionEM"},
      {K::Check, "CO2 Sensor", "chkCO2"},
      {K::Check, "Control Enclosure Heater Kit (Installed)", "chkHeaterKit"},
      {K::Caution, "(Recommended for applications below 32 degrees F.)", "lblHeaterKit", 2},
      {K::Check, "DC Relay (For Smoke Alarm Systems)", "chkDCRelay"},
      {K::Check, "Extended Grease Fittings", "chkGreaseFittings"},
      {K::Check, "Filter Status Indicator", "chkFilterStatus"},
      {K::Check, "Honeywell RM7800 Flame Relay w/Self-Check UV Scanner", "chkRM7800", 2}},
     0, 2},
    {"fraOptA", 4, RightHalf, 60, Half, 1335, "",
     {{K::Check, "Natural/Propane Changeover Switch", "chkChangeoverSwitch"},
      {K::Check, "Remote Flame Relay Reset", "chkFlameRelayReset"},
      {K::Check, "Signal Conditioner (Specify Operation)", "chkSignalConditioner"},
      {K::Check, "Submittals by Tolvern", "chkSubmittals"}},
     0, 2},
};
// clang-format on

// The nine quantities under the right column's check boxes, each box with its label to its right.
struct Quantity {
    const char* box;
    const char* label;
};
const Quantity Quantities[] = {
    {"txtControlModule", "Qty-Control Module (Specify Operation)"},
    {"txtControlRelay", "Qty-Control Relay (Specify Operation)"},
    {"txtInterlockMod", "Qty-Interlocking Module (Specify Operation)"},
    {"txtInterlockRelay", "Qty-Interlocking Relay (Specify Operation)"},
    {"txtLight", "Qty-Light with Timer, Incandescent (Specify Location)"},
    {"txtServiceManual", "Qty-Service Manual, Basic"},
    {"txtServiceManualExp", "Qty-Service Manual, Expanded"},
    {"txtSmokeFact", "Qty-Smoke Detector (Factory- Installed) (Specify Location)"},
    {"txtSmokeSL", "Qty-Smoke Detector (Shipped Loose) (Specify Location)"},
};
constexpr int QuantityTop = 1455, QuantityRow = 450;

const char* const DDCPackages[] = {"optVEQII", "optVEQIV", "optDDCReady"};
const char* const NonDDCPackages[] = {"optBR", "optSDC", "optSRC", "optDRC"};
const char* const NonDDCOptions[] = {"chkPressureControl", "chkManualDamperControl", "chkOAStat"};

// The ten DDC options: the package each is bound to (nullptr: either VEQ package) with its own message,
// and the option it excludes.
struct DDCOption {
    const char* name;
    const char* needs;
    const char* message;
    const char* partner;
};
const DDCOption DDCOptions[] = {
    {"chkLONWorks", "optVEQIV", "LONWorks only available with VEQ IV!", nullptr},
    {"chkHardware", "optVEQII", "Network Hardware only available with VEQ II!", nullptr},
    {"chkBACNET", "optVEQIV", "BACNET IP/Ethernet Network adder only available with VEQ IV!", nullptr},
    {"chkSoftware", "optVEQII", "Network Software only available with VEQ II!", nullptr},
    {"chkEnergyAlert", nullptr, nullptr, nullptr},
    {"chkHumidControl", nullptr, nullptr, nullptr},
    {"chkContact", "optVEQII", "User Configurable Output Contact is only available with VEQ II!", nullptr},
    {"chkInterface", "optVEQII", "Third Party Interface only available with VEQ II!", nullptr},
    {"chkRS1", nullptr, nullptr, "chkRSSys"},
    {"chkRSSys", nullptr, nullptr, "chkRS1"},
};
// What each package unchecks, and whether it empties the contact closures. DDC-ready takes no DDC option
// and no closures: it lets them go, so no option it refuses stays checked for a file to carry.
// clang-format off
const std::initializer_list<const char*> AllDDCOptions = {"chkLONWorks", "chkHardware", "chkBACNET", "chkSoftware",
    "chkEnergyAlert", "chkHumidControl", "chkContact", "chkInterface", "chkRS1", "chkRSSys"};
const std::initializer_list<const char*> VEQIIRefuses = {"chkPressureControl", "chkManualDamperControl",
    "chkOAStat", "chkLONWorks", "chkBACNET"};
const std::initializer_list<const char*> VEQIVRefuses = {"chkSoftware", "chkHardware", "chkPressureControl",
    "chkManualDamperControl", "chkOAStat", "chkContact", "chkInterface"};
const std::initializer_list<const char*> DDCReadyRefuses = {"chkPressureControl", "chkManualDamperControl",
    "chkOAStat", "chkLONWorks", "chkHardware", "chkBACNET", "chkSoftware", "chkEnergyAlert", "chkHumidControl",
    "chkContact", "chkInterface", "chkRS1", "chkRSSys"};
// clang-format on

const ExclusivePair Pairs[] = {
    {"chk120VDuplexBO", "chk120VDuplexBT"},
    {"chk120VDuplexBT", "chk120VDuplexBO"},
    {"chkCODetectionEM", "chkCODetectionFM"},
    {"chkCODetectionFM", "chkCODetectionEM"},
};

const char* const PackageMessage = "Please select a control package above before selecting any options.";

const ColorScheme Colors{
    false, {{"fraMenu"}, {"fraMisc"}, {"fraSOO"}, {"fraDDC"}, {"fraNONDDC"}, {"fraMA"}}, Options::None, {}};
// The layout procedure's toolbar is the light one; the screen lays it out again in grey when it loads.
constexpr ToolbarLayout LightToolbar{RGB(224, 224, 224), 150, 170, -45};
const ScreenLayout Layout{LightToolbar, {}};

} // namespace

void SetColorVeskControls(Form& frmVeskControls) {
    ApplyColors(frmVeskControls, Colors);
}
void SetFramesVeskControls(Form& frmVeskControls) {
    ApplyLayout(frmVeskControls, Layout);
}
void ApplyVeskExclusivePairs(Form& frmVeskControls) {
    ApplyExclusivePairs(frmVeskControls, Pairs);
}

frmVeskControls::frmVeskControls(Program& p) : Form(Controls), p_(p) {
    borderStyle = 1;
    maxButton = false;
    setBackColor(Grey);
    auto& strip = AddTabStrip(*this, "tsControls", StripLeft, StripTop, StripWidth, StripHeight, Tabs);
    strip.setFont(HeadingFont);
    Build(*this, {K::Page, "fraDDC", nullptr, 0, 0, 0, 0}, DDC);
    Build(*this, ContactClosure);
    Build(*this, {K::Page, "fraNONDDC", nullptr, 0, 0, 0, 0}, NonDDC);
    Build(*this, {K::Page, "fraSOO", nullptr, 0, 0, 0, 0}, Evap);
    Build(*this, SequenceText);
    Build(*this, {K::Page, "fraMA", nullptr, 0, 0, 0, 0}, Accessories);
    Control& right = control("fraOptA", 4);
    for (size_t i = 0; i < std::size(Quantities); ++i) {
        const int top = QuantityTop + static_cast<int>(i) * QuantityRow;
        TextBox& box = add<TextBox>(Quantities[i].box, -1, &right);
        box.move(60, top, 555, 330);
        box.maxLength = 3;
        box.alignment = Alignment::Right;
        box.setFont(BoxFont975);
        box.setForeColor(DarkGrey);
        box.setBackColor(White);
        AddNumberCheck(box, NumberKind::Count);
        Label& label = add<Label>("lblQty", static_cast<int>(i), &right);
        label.move(675, top, Half - 705, 2 * LineHeight);
        label.setCaption(Quantities[i].label);
        label.setFont(CaptionFont);
        label.setForeColor(DarkGrey);
        label.transparent = true;
    }
    control("fraOptA", 4).setHeight(QuantityTop + static_cast<int>(std::size(Quantities)) * QuantityRow);

    strip.Click += [this] { tsControls_Click(); };
    option("optVEQII").Click += [this] { Package_Click(true, VEQIIRefuses, false); };
    option("optVEQIV").Click += [this] { Package_Click(true, VEQIVRefuses, false); };
    option("optDDCReady").Click += [this] { Package_Click(true, DDCReadyRefuses, true); };
    for (const char* name : NonDDCPackages)
        option(name).Click += [this] { Package_Click(false, AllDDCOptions, true); };
    for (const DDCOption& o : DDCOptions)
        check(o.name).Click += [this, &o] { DDCOption_Click(o.name, o.needs, o.message, o.partner); };
    for (const char* name : NonDDCOptions)
        check(name).Click += [this, name] { NonDDCOption_Click(name); };
    // A count of closures, like the quantities beside it, before the package and range rules judge it.
    TextBox& closures = textBox("txtContactClosure");
    AddNumberCheck(closures, NumberKind::Count);
    closures.Change += [this] { ContactClosure_Change(); };
    WireExclusivePairs(*this, Pairs);
    WireSequenceOfOperations(*this);

    AddScreenFrame(p, *this, {.printItemsPrint = false});
}

// After the colours and the layout procedure the toolbar is laid out again in grey; the four pages cover
// the tab strip's client area and the DDC page shows.
void frmVeskControls::Load() {
    SetColorVeskControls(*this);
    SetFramesVeskControls(*this);
    LayOutToolbar(*this, StandardToolbar);
    FitPages(*this, tabStrip("tsControls"), Pages);
    tsControls_Click();
}

void frmVeskControls::Unload(bool&) {
    ScreenClosed(p_, *this);
}

void frmVeskControls::tsControls_Click() {
    ShowSelectedPage(*this, tabStrip("tsControls"), Pages);
}

bool frmVeskControls::veq() {
    return option("optVEQII").value() || option("optVEQIV").value();
}

// One package across both groups: clearing the other group's button runs no rule.
void frmVeskControls::Package_Click(bool ddc, std::initializer_list<const char*> refused, bool closures) {
    if (ddc)
        for (const char* name : NonDDCPackages)
            option(name).setValue(false);
    else
        for (const char* name : DDCPackages)
            option(name).setValue(false);
    for (const char* name : refused)
        check(name).setValue(0);
    if (closures) textBox("txtContactClosure").setText("");
}

// One click shows at most one message: the package message ends the rule.
void frmVeskControls::DDCOption_Click(const char* name, const char* needs, const char* message, const char* partner) {
    CheckBox& box = check(name);
    if (box.value() != 1) return;
    if (!veq()) {
        p_.MsgBox(PackageMessage);
        box.setValue(0);
        return;
    }
    if (needs && !option(needs).value() && box.value() == 1) {
        p_.MsgBox(message);
        box.setValue(0);
    }
    if (partner && box.value() == 1) check(partner).setValue(0);
}

void frmVeskControls::NonDDCOption_Click(const char* name) {
    CheckBox& box = check(name);
    if (box.value() != 1) return;
    for (const char* package : NonDDCPackages)
        if (option(package).value()) return;
    p_.MsgBox(PackageMessage);
    box.setValue(0);
}

// Each step reads the text as it then stands; a text it sets runs this rule again first.
void frmVeskControls::ContactClosure_Change() {
    TextBox& box = textBox("txtContactClosure");
    // A text that is no count is the count check's to empty, whichever of the two runs first.
    if (!HoldsNumber(box.text(), NumberKind::Count)) return;
    if (Val(box.text()) > 3) box.setText("3");
    if (Val(box.text()) <= 0) box.setText("");
    if (Val(box.text()) > 0 && !veq()) {
        p_.MsgBox(PackageMessage);
        box.setText("");
    }
}

} // namespace tolvern::vesk
