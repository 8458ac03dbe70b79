// The air-turnover screen. Its rules keep the choices consistent (the heating output, and the rules beside a
// choice of ATScreenRules) and keep the hidden Other voltage's price within range; they run alike whether
// the user or code sets a control. Its toolbar holds while the Other voltage has no price, and after each
// action turns the Complete Order screen's Arrangement and Airflow buttons off, as this line has neither.
#include "frmAT.h"

#include "ATHousingOptions.h"
#include "ATScreenRules.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"
#include "shell/Palette.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenKit.h"
#include "shell/modColors.h"
#include "shell/modLayout.h"

namespace tolvern::at {

using namespace kit;
using namespace palette;

namespace {

using K = Kind;

// Three columns on the engineering frame: the design conditions, then two of option groups.
constexpr int EntryLeft = 60, EntryWidth = 1440;
constexpr int MiddleLeft = 1605, MiddleWidth = 2850;
constexpr int RightLeft = 4530, RightWidth = 3660;
constexpr int Top = 15;
constexpr int Row = ChoiceHeight;
const Font EntryFont = Tahoma(12);

const Element EngineeringPanel{K::Frame, "fraMainAT", nullptr, 0, 840, 8296, 6001};
// clang-format off
const OptionGroup EngineeringGroups[] = {
    {"fraAT", 0, MiddleLeft, Top, MiddleWidth, 1530, "Voltage:",
     {{K::Option, " 208/3/60", "optVol2083"},
      {K::Option, " 230/3/60", "optVol2303"},
      {K::Option, " 460/3/60", "optVol4603", 1, Set},
      {K::Option, " 208/1/60", "optVol2081"},
      {K::Option, " 230/1/60", "optVol2301"},
      {K::Option, " 575/3/60", "optVol5753"}}},
    {"fraOptFuelType", -1, MiddleLeft, 1575, MiddleWidth, 1320, "Fuel Type:",
     {{K::Option, " Natural Gas ", "optGasNat", 1, Set},
      {K::Option, " LP Gas ", "optGasLP"},
      {K::Option, " Oil ", "optGasOil"},
      {K::Option, " Combo LP Gas/Oil ", "optGasLPOil"},
      {K::Option, " Combo Natural Gas/Oil ", "optGasNatOil"}}},
    // The turndown burners take two lines, the turndown under "Full Modulating".
    {"fraAT", 3, MiddleLeft, 2940, 2250, 2115, "Burner Type:",
     {{K::Option, " On/Off ", "optBurnOnOff", 1, Set},
      {K::Option, " High/Low/Off ", "optBurnHighLow"},
      {K::Option, " Full Modulating ", "optBurnFullMod", 1, Disabled},
      {K::Option, " Full Modulating           (3:1 Turndown)", "optBurnFull31", 2},
      {K::Option, " Full Modulating                 (8:1 Turndown)", "optBurnFull81", 2},
      {K::Option, " Full Modulating                 (10:1 Turndown)", "optBurnFull101", 2}}},
    // The two standard motors open only with a single-phase voltage, which the screen does not start with.
    {"fraAT", 5, RightLeft, 1380, RightWidth, 1890, "Motor Type:",
     {{K::Option, " ODP - Standard Efficiency ", "optMtrODPStd", 1, Disabled},
      {K::Option, " TEFC - Standard Efficiency ", "optMtrTEFCStd", 1, Disabled},
      {K::Option, " ODP - Premium Efficiency ", "optMtrODPHigh", 1, Set},
      {K::Option, " TEFC - Premium Efficiency ", "OptMtrTEFCHigh"},
      {K::Caution, "3ph motors are only available in Premium Efficiency.", "Label1", 2},
      {K::Caution, "1ph motors are only available in Standard Efficiency.", "Label2", 2}}},
    {"fraAT", 1, RightLeft, 3315, RightWidth, 900, "Disconnect:",
     {{K::Option, " Not Required ", "optDisconnectNo", 1, Set},
      {K::Option, " Mounted ", "optDisconnectMount"},
      {K::Option, " Shipped Loose", "optDisconnectSL"}}},
};

// The design conditions, the hidden Other voltage, and the two groups with more than options: the inlet gas
// pressure with its unit and regulator, and the gas train with its two headings.
const Element EngineeringElements[] = {
    {K::Caption, "lblCFM", "fraMainAT", EntryLeft, Top, EntryWidth, 285, "CFM:", 0, 0, Tahoma(14.25), {}, 1},
    {K::Box, "txtCFM", "fraMainAT", EntryLeft, 300, EntryWidth, 360, "", Right | Number | Grouped, 6, EntryFont},
    {K::Caption, "lblTempRise", "fraMainAT", EntryLeft, 720, EntryWidth, 285, "Temp. Rise:", 0, 0, EntryFont, {}, 0},
    {K::Box, "txtTempRise", "fraMainAT", EntryLeft, 1005, EntryWidth, 360, "", Right | Number, 0, EntryFont},
    {K::Caption, "lblOutput", "fraMainAT", EntryLeft, 1425, EntryWidth, 255, "Output", 0, 0, Tahoma(11.25)},
    {K::Caption, "lblCFM", "fraMainAT", EntryLeft, 1680, EntryWidth, 315, "BTUH:", 0, 0, Tahoma(14.25), {}, 3},
    {K::Caption, "lblBTUH", "fraMainAT", EntryLeft, 1995, EntryWidth, 345, "00000", Opaque | Sizing, 0, EntryFont, Black},
    {K::Option, "optVolOther", "fraMainAT", EntryLeft, 2520, EntryWidth, Row, "Other:"},
    {K::Box, "txtVolOther", "fraMainAT", EntryLeft, 2775, EntryWidth, 315, ""},
    {K::Caption, "lblVolOtherPrice", "fraMainAT", EntryLeft, 3135, EntryWidth, 210, "Other Price:"},
    {K::Box, "txtVolOtherPrice", "fraMainAT", EntryLeft, 3390, EntryWidth, 315, "", Right | Number},

    {K::Frame, "fraAT", "fraMainAT", RightLeft, Top, RightWidth, 1320, "", 0, 0, {}, {}, 4},
    {K::Heading, nullptr, "fraAT", 30, 0, RightWidth - 60, 240, "Inlet Gas Pressure:"},
    {K::Rule, nullptr, "fraAT", 30, 240, RightWidth - 60, 0},
    {K::Box, "txtInletGas", "fraAT", OptionLeft, 285, 675, 315, "", Right | Number, 3},
    {K::Frame, "fraInlet", "fraAT", 825, 330, 2190, Row},
    {K::Option, "optInletWC", "fraInlet", 0, 0, 990, Row, " W.C. ", Set},
    {K::Option, "optInletPSI", "fraInlet", 1080, 0, 1080, Row, " P.S.I. "},
    {K::Option, "optInletHighRegNo", "fraAT", OptionLeft, 660, RightWidth - 90, Row, " High Pressure Reg. Not Required ", Set},
    {K::Option, "optinletHighReg", "fraAT", OptionLeft, 870, RightWidth - 90, Row, " High Pressure Regulator "},
    {K::Option, "optInletHighRegOther", "fraAT", OptionLeft, 1080, RightWidth - 90, Row, " High Pressure Regulator by Others "},

    {K::Frame, "fraAT", "fraMainAT", RightLeft, 4260, RightWidth, 930, "", 0, 0, {}, {}, 2},
    {K::Heading, nullptr, "fraAT", 30, 0, RightWidth - 60, 210, "Gas Train"},
    {K::Heading, nullptr, "fraAT", 30, 210, RightWidth - 60, 240, "Insurance Requirements:"},
    {K::Rule, nullptr, "fraAT", 30, 450, RightWidth - 60, 0},
    {K::Option, "optGasTrainFM", "fraAT", OptionLeft, 480, RightWidth - 90, Row, " FM - Compliant", Set},
    {K::Option, "optGasTrainIRI", "fraAT", OptionLeft, 705, 1680, Row, " XL - Compliant"},
    {K::Caution, "Label3", "fraAT", 1800, 720, 1500, LineHeight, "(Formerly IRI)"},
};

// The control options: night setback and remote panels on the left, the miscellaneous yes/no pairs on the
// right, each pair a frame of its own whose no button has no caption.
constexpr int PairsLeft = 3780, PairsWidth = 4410;
const Element ControlsPanel{K::Frame, "fraATcontrols", nullptr, 0, 840, 8296, 6001};
const OptionGroup ControlGroups[] = {
    {"fraAT2", -1, EntryLeft, Top, 3600, 1500, "Night Setback Control:",
     {{K::Option, "Night Setback Not Required ", "optSetbackNo", 1, Set},
      {K::Option, "With Occupied/Unoccupied Switch", "optSetbackSwitch"},
      {K::Option, "With 7-Day Electronic Timeclock (Mounted to remote panel)", "optSetback7day", 2},
      {K::Option, "With 7-Day Mechanical Timeclock (Shipped loose)", "optSetbackSkip", 2}}},
    {"fraRemotePanels", -1, EntryLeft, 1560, 3600, 3465, "Remote Panels",
     {{K::Option, "Remote Panel Not Required", "optRPno", 1, Set},
      {K::Option, "8.1 Remote Panel Discharge Temperature Control  with Duct Sensor (Shipped loose)", "optRP81SL", 3},
      {K::Option, "8.1 Remote Panel Discharge Temperature Control with Temperature Control by Others", "optRP81bo", 3},
      {K::Option, "8.5 Remote Panel Room Temperature Control with Room Sensor (Mounted to remote panel)", "optRP85RS", 3},
      {K::Option, "8.5 Remote Panel Room Temperature Control with Room Sensor (Remote panel mounted outside the heated "
                  "space; sensor shipped loose for field mounting.) - MODULATING BURNERS ONLY", "optRP85mod", 6}}},
};

// The housing options: the filter section across the frame, then the heat exchanger and the isolation side
// by side, then the field-assembled extensions.
const Element HousingPanel{K::Frame, "fraATHousing", nullptr, 0, 840, 8296, 6001};
const OptionGroup HousingGroups[] = {
    {"Frame2", -1, EntryLeft, Top, 8130, 1740, "Filter Section:",
     {HousingScreenRow("optFilterNo"),
      HousingScreenRow("optFilterPleat2"),
      HousingScreenRow("optFilterPleat3"),
      HousingScreenRow("optFilterPleat4"),
      HousingScreenRow("optFilterPoly2"),
      HousingScreenRow("optFilterPoly3"),
      HousingScreenRow("optFilterPoly4")}},
    {"fraOptA", 0, EntryLeft, 1800, 4020, 1080, "Secondary Heat Exchanger:",
     {HousingScreenRow("optHeatCRS"),
      HousingScreenRow("optHeatSS"),
      {K::Caution, "Use stainless steel heat exchanger if exposed to air below 40\u00b0 F/4\u00b0 C.", "Label4", 2}}},
    {"fraOptA", 1, 4170, 1800, 4020, 900, "External Vibration Isolation:",
     {HousingScreenRow("optExtVibeIsolationNo"),
      HousingScreenRow("optPadNeo"),
      HousingScreenRow("optPadSpring")}},
};
const Element HousingElements[] = {
    {K::Frame, "fraOptA", "fraATHousing", EntryLeft, 2940, 8130, 660, "", 0, 0, {}, {}, 2},
    {K::Heading, nullptr, "fraOptA", 30, 0, 8070, 240, "Field Assembled Extension:"},
    {K::Rule, nullptr, "fraOptA", 30, 240, 8070, 0},
    {K::Caption, "lblFieldQty", "fraOptA", OptionLeft, 330, 3360, LineHeight, FieldExtensions.caption},
    {K::Box, FieldExtensions.box, "fraOptA", 3480, 285, 600, 315, "0", Right | Number},
};
// clang-format on

std::vector<Element> ControlElements() {
    std::vector<Element> e;
    AddYesNoColumn(e, "fraATcontrols", "fraOptA", PairsLeft, Top, PairsWidth, "Miscellaneous Controls:",
                   YesNoScreenPairs(ATYesNoOptions, {InterlockOptions, MiscOptions, DetectorOptions}));
    return e;
}

// A price of 0, or one above what an Other voltage can cost, is no price.
constexpr double LargestOtherPrice = 10000;

const ColorScheme Colors{false,
                         {{"fraAT", 0, 5},
                          {"fraMenu"},
                          {"fraMisc"},
                          {"fraAT2"},
                          {"fraATcontrols"},
                          {"fraATHousing"},
                          {"fraInlet"},
                          {"fraMainAT"},
                          {"fraOptFuelType"}},
                         Options::AllBut,
                         {"optBurnFull101", "optFilterNo", "optFilterPleat2", "optFilterPleat3", "optFilterPleat4",
                          "optFilterPoly2", "optFilterPoly3", "optFilterPoly4", "optRP81SL", "optRP81bo", "optRP85RS",
                          "optRP85mod", "optRPno"}};
const ScreenLayout Layout{WideSeparatorToolbar, {{"fraMainAT", 6001}, {"fraATcontrols", 6001}, {"fraATHousing", 6001}}};

constexpr int ArrangementButton = 3, AirflowButton = 5, HousingButton = 7;
const char* const OtherVoltageMessage = "You have selected Other voltage. Please enter a price before continuing.";

bool OtherVoltageHeld(Form& f) {
    return f.option("optVolOther").value() && Val(f.textBox("txtVolOtherPrice").text()) == 0;
}

} // namespace

void SetFramesAT(Form& frmAT) {
    ApplyLayout(frmAT, Layout);
}
void SetColorAT(Form& frmAT) {
    ApplyColors(frmAT, Colors);
}

bool ATOtherVoltageWithoutPrice(Program& p) {
    if (!p.forms.isLoaded(AT) || !OtherVoltageHeld(p.form(AT))) return false;
    p.MsgBox(OtherVoltageMessage);
    return true;
}

frmAT::frmAT(Program& p) : Form(AT), p_(p) {
    borderStyle = 1;
    maxButton = false;
    // The three screen frames end above the window's foot, which shows the window's own colour.
    setBackColor(Grey);
    Build(*this, EngineeringPanel, EngineeringGroups);
    Build(*this, EngineeringElements);
    Build(*this, ControlsPanel, ControlGroups);
    Build(*this, ControlElements());
    Build(*this, HousingPanel, HousingGroups);
    Build(*this, HousingElements);
    for (const char* name : {"optVolOther", "txtVolOther", "lblVolOtherPrice", "txtVolOtherPrice"})
        control(name).setVisible(false);
    // The screen reads from the design conditions at its upper left: Tab starts there.
    setTabIndex(control("txtCFM"), 0);
    setTabIndex(control("txtTempRise"), 1);

    // The label keeps any width, so the boxes hold the outputs a selection file holds.
    WireHeatingOutput(*this, HeatingOutputRule{});
    WireHeatingOutputToFile(p, *this);
    WireATScreenRules(*this);
    TextBox& otherPrice = textBox("txtVolOtherPrice");
    otherPrice.Change += [&otherPrice] {
        const double price = Val(otherPrice.text());
        if (price == 0 || price > LargestOtherPrice) otherPrice.setText("");
    };

    AddScreenFrame(p, *this, {.printItemsPrint = false});
    // After every toolbar action the Complete Order screen's Arrangement and Airflow buttons are off; Main
    // Menu only opens the panel, and a held button does nothing.
    for (int i = 1; i <= 12; ++i) {
        Control& b = control("cmdM", i);
        b.Click.guard([this] {
            pressHeld_ = OtherVoltageHeld(*this);
            return true;
        });
        b.Click += [this, &p] {
            if (pressHeld_ || !p.forms.isRegistered("frmShipping")) return;
            Form& shipping = p.form("frmShipping");
            shipping.button("cmdM", ArrangementButton).setEnabled(false);
            shipping.button("cmdM", AirflowButton).setEnabled(false);
        };
    }
    for (int i : {ArrangementButton, AirflowButton, HousingButton})
        button("cmdM", i).setEnabled(false);
}

void frmAT::Load() {
    SetFramesAT(*this);
    SetColorAT(*this);
}

// Closing the window ends the program; a hidden one only goes.
void frmAT::Unload(bool&) {
    if (visible()) ScreenClosed(p_, *this);
}

} // namespace tolvern::at
