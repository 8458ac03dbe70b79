// The right half of the direct-fired submittal's page 2: the standard construction and the list of the
// options and accessories chosen on the screens, without prices; a list too long for page 2 goes on over
// the following pages.
#include "documents/PdfFrame.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFSubmittalPages.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

constexpr const char* ConstructionText =
    "Unit is constructed of galvanized steel panels, reinforced with a rugged integral frame. "
    "All units are available in an unpainted galvanized or white paint finish. "
    "Forward curved blower with adjustable drives. "
    "(Adjustable drives available on Lumo-05 through Lumo-30 only.)";

constexpr const char* ListHeading = "Selected Options and Accessories";
constexpr float ListFontSize = 7;
constexpr float LineWidth = 140;
constexpr float LineHeight = 15;
constexpr int LineStep = 9;
constexpr int HeadingStep = LineStep + 5;
constexpr int ListTop = 160;     // page 2, beside the construction text
constexpr int ContinuedTop = 75; // a following page, below its band
constexpr float Page2ListX = 360;
constexpr float ContinuedListX = 0;

using Test = bool (*)(Program&);

const Variant& UnitItem(Program& p, int item) {
    return p.ModelData[static_cast<std::size_t>(GetSelectedSlot(p).toDouble())][static_cast<std::size_t>(item)];
}
bool IsLumo05(Program& p) {
    return UnitItem(p, ModelItem).toText() == "Lumo-05";
}
bool IsLumo40Or50(Program& p) {
    const std::string model = UnitItem(p, ModelItem).toText();
    return model == "Lumo-40" || model == "Lumo-50";
}
// The MUA and VAV units carry no Canada destination charge, and so no Canada line.
bool CanadaCharged(Program& p) {
    return UnitItem(p, df::CanadianItem).toDouble() != 0;
}

// One row of the list: it prints when its control is chosen (an option button set, a check box checked, a
// quantity box above 0) and its further test holds. A row marked orElse is tested only when no row of its
// chain above it printed. "{}" in a line stands for the text of `textOf` as typed.
struct Row {
    bool orElse;
    const char* form;
    const char* control;
    const char* line;
    const char* second = nullptr;
    const char* textOf = nullptr;
    Test also = nullptr;
};

constexpr bool Else = true, New = false;
const char* const Eng = "frmDFEngineering";
const char* const Air = "frmAirflow";
const char* const Hsg = "frmHousing";
const char* const Ctl = "frmControls";

// clang-format off
const Row Rows[] = {
    {New,  Eng, "optUnpainted", "Unpainted Galvanized Cabinet Finish"},
    {Else, Eng, "optWhitePaint", "White Paint Cabinet Finish"},
    {New,  Air, "optInlet", "Motorized Inlet Damper"},
    {New,  Air, "optDisDampMtr", "Motorized Discharge Damper"},
    {New,  Air, "optFiltPerm", "Filter Section w/2\" Perm Filters", nullptr, nullptr, IsLumo05},
    {Else, Air, "optFiltPerm", "Filter Section w/1\" Perm Filters"},
    {Else, Air, "optFiltDisposable", "Filter Section with 1\" Disposable Filters"},
    {New,  Air, "optHoodWashable", "Inlet Hood with 2\" Perm Filters", nullptr, nullptr, IsLumo40Or50},
    {Else, Air, "optHoodWashable", "Inlet Hood with 1\" Perm Filters"},
    {Else, Air, "optHoodNoFilters", "Inlet Hood with Birdscreen"},
    {Else, Air, "optHoodMoistureLimiter", "Inlet Hood with Moisture Limiter"},
    {Else, Air, "optHoodWOF", "Inlet Hood without Filters or Birdscreen"},
    {New,  Air, "optHead3Way", "Discharge Head, Three Way"},
    {Else, Air, "optHead1Way", "Discharge Head, One Way"},
    {Else, Air, "optHeadSplashPlate", "Discharge Head, Splash Plate"},
    {New,  Air, "chkVFDUnit", "VFD for Unit"},
    {New,  Air, "chkVFDExhaust", "VFD for Exhaust/Pwr by Others ({} HP)", nullptr, "cboVFDhp"},
    {Else, Air, "chkVFDExUnit", "VFD for Exhaust/Pwr by Unit ({} HP)", "VFD Kit for Exhaust Control", "cboVFDExHP"},
    {New,  Air, "chkDAuxMotorStart", "Dual Auxiliary Motor Starters ({} HP)", nullptr, "cboDAuxMotorHP"},
    {New,  Air, "chkSAuxMotorStart", "Single Auxiliary Motor Starter ({} HP)", nullptr, "cboSAuxMotorHP"},
    {New,  Hsg, "optCurb", "19\" Roof Curb, Full Perimeter", "  (Burner/Blower Section)"},
    {New,  Hsg, "optInsulation", "Housing Insulation on Burner/Blower Section"},
    {New,  Hsg, "optDoubleWall", "Dbl Wall Liner on Burner/Blower Section"},
    {New,  Hsg, "optSFrame", "Suspension Frame"},
    {New,  Hsg, "optLubeLines", "Extended Grease Lines"},
    {New,  Hsg, "optVertMountingStand", "Upright Mounting Stand"},
    {Else, Hsg, "opt53Stand", "53\" Upright Mounting Stand"},
    {Else, Hsg, "optLegs24", "24\" Legs"},
    {Else, Hsg, "optLegs46", "46\" Legs"},
    {Else, Hsg, "optLegs36", "36\" Legs"},
    {Else, Hsg, "optLegs48", "48\" Legs"},
    {Else, Hsg, "optLegs60", "60\" Legs"},
    {Else, Hsg, "optLegs72", "72\" Legs"},
    {Else, Hsg, "optLegs84", "84\" Legs"},
    {Else, Hsg, "optLegs96", "96\" Legs"},
    {New,  Eng, "optGasTrainStd", "ANSI Compliant Gas Train"},
    {Else, Eng, "optGasTrainIRI", "XL Compliant Gas Train"},
    {Else, Eng, "optGasTrainFM", "FM Compliant Gas Train"},
    {New,  Eng, "optInletHighReg", "High Gas Pressure Regulator"},
    {Else, Eng, "optInletHighRegOther", "High Gas Pressure Regulator B/Others"},
    {New,  Ctl, "optBasicRemote", "Basic Remote"},
    {Else, Ctl, "optStdRemote", "Standard Discharge Control Remote"},
    {Else, Ctl, "optDeluxeRemote", "Deluxe Room Control Remote"},
    {Else, Ctl, "optBMSReady", "BMS-Ready Control Package"},
    {Else, Ctl, "optBMSAMVAV", "BMS-Ready Control Package", "  with BMS-Controlled Dampers"},
    {Else, Ctl, "optSprayRemote", "Basic II (Spray) Remote"},
    {Else, Ctl, "optCureRemote", "Basic II (Cure) Remote"},
    {Else, Ctl, "optDual2Remote", "Dual #2 Remote"},
    {Else, Ctl, "optDual1Remote", "Digital Dual #1 Remote"},
    {Else, Ctl, "optDig60Remote", "Digital 60-160 Remote"},
    {Else, Ctl, "optQORTRemote", "QORT Deluxe Digital Remote"},
    {New,  Ctl, "chkBurnerLLT", "Burner Lockout Light"},
    {New,  Ctl, "chkCloggedFL", "Clogged Filter Light"},
    {New,  Ctl, "chkRemoteRK", "Remote Reset Kit"},
    {New,  Ctl, "txtAuxiliaryRelay", "Auxiliary Relay (Qty {})", nullptr, "txtAuxiliaryRelay"},
    {New,  Ctl, "chkFailSafe", "Fail-Safe Unit/Exhause Interlock"},
    {New,  Ctl, "chkFreezestat", "Low-Limit Stat (Freezestat) w/Bypass Timer"},
    {New,  Ctl, "chkPotentCE", "Manual Potientiometer (Mounted in", "  Control Enclosure, Wired)"},
    {Else, Ctl, "chkPotentJB", "Manual Potientiometer (Mounted in", "  Separate 4x4 Junction Box, Not Wired)"},
    {New,  Ctl, "chkOutsideAirStat", "Outside Air Stat"},
    {New,  Ctl, "chkLowFireStart", "Positive Low-Fire Start"},
    {New,  Ctl, "chkPropaneSwitchKit", "Propane Switch Kit"},
    {New,  Ctl, "chkROS", "Room Override Stat", "  (For use with 1014 Amplifier)"},
    {New,  Ctl, "chkCEHeater", "Control Enclosure Heater (Installed)"},
    {New,  Ctl, "chkCDDetector", "Carbon Dioxide Detector"},
    {New,  Ctl, "chkCDInterlock", "Carbon Dioxide Interlock"},
    {New,  Ctl, "chkCMDetector", "Carbon Monoxide Detector"},
    {New,  Ctl, "chkCMInterlock", "Carbon Monoxide Interlock"},
    {New,  Ctl, "chkGFI", "GFI Receptacle-Unwired, mounted externally", "  (Powered by others)"},
    {Else, Ctl, "chkGFIWired", "GFI Receptacle-Wired, mounted internally", "  (Powered by others)"},
    {New,  Ctl, "chkLightingBox", "Contractor Lighting Box Assembly"},
    {New,  Ctl, "chkSigCond10V", "Signal Conditioner 0-10V"},
    {Else, Ctl, "chkSigCond420ma", "Signal Conditioner 4-20mA"},
    {New,  Ctl, "chkSmokeDet", "Smoke Detector"},
    {New,  Eng, "optCanada", "Unit Destination: Canada", nullptr, nullptr, CanadaCharged},
};
// clang-format on

bool Chosen(const Control& c) {
    switch (c.kind()) {
    case ControlKind::OptionButton:
        return static_cast<const OptionButton&>(c).value();
    case ControlKind::CheckBox:
        return static_cast<const CheckBox&>(c).value() == 1;
    default:
        return Val(static_cast<const TextBox&>(c).text()) > 0;
    }
}

std::string WithText(Program& p, const Row& row) {
    std::string line = row.line;
    if (row.textOf) {
        const Control& c = p.form(row.form).control(row.textOf);
        const std::string text = c.kind() == ControlKind::ComboBox ? static_cast<const ComboBox&>(c).text()
                                                                   : static_cast<const TextBox&>(c).text();
        line.replace(line.find("{}"), 2, text);
    }
    return line;
}

// The lines of the list, in order: the base unit, the chosen options, the described supplemental items.
std::vector<std::string> OptionLines(Program& p) {
    std::vector<std::string> lines = {"Base Unit"};
    bool chainPrinted = false;
    for (const Row& row : Rows) {
        if (!row.orElse) chainPrinted = false;
        if (chainPrinted) continue;
        if (!Chosen(p.form(row.form).control(row.control)) || (row.also && !row.also(p))) continue;
        lines.push_back(WithText(p, row));
        if (row.second) lines.emplace_back(row.second);
        chainPrinted = true;
    }
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (item.described()) lines.push_back(item.description);
    }
    return lines;
}

// Where the next line of the list goes: ItemLineY is its top, `x` its column.
struct ListCursor {
    Program& p;
    float x = Page2ListX;

    // A new page of the unit's data with the list's heading marked as continued.
    void continueOnNextPage() {
        StartDFSubmittalSheet(p);
        x = ContinuedListX;
        p.ItemLineY = ContinuedTop;
        DrawText(p, std::string(ListHeading) + " (continued)", x, static_cast<float>(p.ItemLineY), 250, 15,
                 PdfFont::HelveticaBold, 9);
        p.ItemLineY += HeadingStep;
    }

    // One line of the list; a text wider than the column goes on in the lines below it.
    void line(std::string text) {
        for (;;) {
            if (static_cast<float>(p.ItemLineY) + LineHeight > PdfPage::ContentHeight) continueOnNextPage();
            text = DrawText(p, text, x, static_cast<float>(p.ItemLineY), LineWidth, LineHeight, PdfFont::Helvetica,
                            ListFontSize);
            p.ItemLineY += LineStep;
            if (text.empty()) return;
        }
    }
};

} // namespace

void DrawDFConstructionAndOptions(Program& p) {
    DrawText(p, "DF", 280, 75, 50, 15, PdfFont::Helvetica, 12);
    DrawText(p, ConstructionText, 280, 90, 220, 100, PdfFont::Helvetica, 9);
    DrawText(p, "Standard Construction Features", 330, 75, 300, 15, PdfFont::HelveticaBoldOblique, 10);

    p.ItemLineY = ListTop;
    DrawText(p, ListHeading, Page2ListX, static_cast<float>(p.ItemLineY), 170, 15, PdfFont::HelveticaBold, 9);
    p.ItemLineY += HeadingStep;
    ListCursor cursor{p};
    for (const std::string& line : OptionLines(p))
        cursor.line(line);
}

} // namespace tolvern
