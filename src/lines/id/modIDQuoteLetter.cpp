// The indirect-fired quotation letter: its unit sentence, feature lines and option lines, typed between
// the shared head, address block and closing of the quotation letters.
#include "lines/id/modIDQuoteLetter.h"

#include "documents/OptionRows.h"
#include "documents/QuoteLetter.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "lines/id/modIDDocumentValues.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

namespace {

const char* const Eng = "frmIDEngineering";
const char* const Air = "frmIDAirflow";
const char* const Hsg = "frmIDHousing";
const char* const Ctl = "frmIDControls";

// clang-format off
// The option lines before the curb line.
const std::vector<OptionRow> UnitOptions = {
    {New,  Eng, "optInletHighReg", "- High Gas Pressure Regulator"},
    {Else, Eng, "optInletHighRegOther", "- High Gas Pressure Regulator (by Others)"},
    {New,  Eng, "optDisconnectSL", "- Disconnect Shipped Loose"},
    {Else, Eng, "optDisconnectMount", "- Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {Else, Eng, "optDisconnectMount", "- Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {New,  Eng, "optLocateOut", "- Weatherizing"},
    {New,  Air, "optInlet", "- Motorized Inlet Damper"},
    {Else, Air, "optInletLow", "- Low-Leak Inlet Damper"},
    {New,  Air, "optDisDampMtr", "- Motorized Discharge Damper"},
    {Else, Air, "optDisDampLow", "- Motorized Low-Leak Discharge Damper"},
    {New,  Air, "optHeatSS", "- SS Secondary Heat Exchanger"},
    {New,  Air, "optHoodBird", "- Fresh Air Hood with Birdscreen"},
    {New,  Air, "optFiltPerm", "- Filter Section with Permanent Filters"},
    {Else, Air, "optFiltPleat", "- Filter Section with 30% Pleated Filters"},
    {Else, Air, "optFiltPoly", "- Filter Section with 30% Poly Filters"},
    {Else, Air, "optFilterBag60", "- Filter Section with Medium Efficiency 60-65% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {Else, Air, "optFilterBag90", "- Filter Section with High Efficiency 90-95% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {Else, Air, "optFilterCartridge", "- Filter Section with Medium Efficiency 90-95% Cartridge Filters",
     "  (Includes 30% Pleated Pre-filter)"},
    {New,  Air, "chkFilterExtraPerm", "- Extra set of Permanent Filters"},
    {Else, Air, "chkFilterExtraPleated", "- Extra set of 30% Pleated Filters"},
    {Else, Air, "chkFilterExtraPoly", "- Extra set of 30% Poly Filters"},
    {New,  Air, "optDisLouvDouble", "- Double Deflection Discharge Louvers"},
    {Else, Air, "optDisLouv4way", "- 4-Way Discharge Plenum"},
    {Else, Air, "optDisLouv3way", "- 3-Way Discharge Plenum"},
    {New,  Air, "optMixBoxYes", "- Mixing Box"},
    {Else, Air, "optMixingBoxLowLeak", "- Mixing Box with Low Leak Dampers"},
    {New,  Ctl, "optSetbackSwitch", "- Night Setback with Occ/Unocc Switch"},
    {Else, Ctl, "optSetbackSkip", "- Night Setback with 7-Day Mechanical TimeClk"},
    {Else, Ctl, "optSetback7day", "- Night Setback with 7-Day Electronic TimeClk"},
    {New,  Ctl, "optYesExhaustFan1A", "- Exhaust Fan Interlock (Exh Sts Unit)"},
    {Else, Ctl, "optYesExhaustFan1B", "- Exhaust Fan Interlock (Unit Sts Exh)"},
    {New,  Ctl, "optYesBurnTherm", "- Brnr On/Off Outdoor Therm"},
    {New,  Ctl, "optRP81bo", "- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others"},
    {Else, Ctl, "optRP81SL", "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {Else, Ctl, "optRP85RS", "- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"},
    {Else, Ctl, "optRP85mod", "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the heated space; sensor shipped loose for field mounting.)"},
    {New,  Ctl, "optYesPhotoSL", "- Photohelic Pressure Gauge Shipped Loose"},
    {New,  Ctl, "optYesPhotoMtd", "- Photohelic Pressure Gauge Mounted in NEMA Enclosure"},
    {New,  Ctl, "optYesRoomOverrideTherm", "- Room Thermostat"},
    {New,  Ctl, "optYesUnitToggle", "- Unit Mounted On/Off Toggle Switch"},
    {New,  Ctl, "optYesLowLimit", "- Low Limit Ctrl"},
    {New,  Ctl, "optYesPostPurge", "- Post-Purge Timer & Relay"},
    {New,  Ctl, "optYesPrePurge", "- Pre-Purge Timer & Relay"},
    {New,  Ctl, "optYesClogSwitch", "- Clogged Filter Switch w/Remote Panel Light"},
    {New,  Ctl, "optYesAlarm", "- Audible Alarm"},
    {New,  Ctl, "optYesUL", "- UL Label - Control Panel"},
    {New,  Ctl, "optYesMixBoxEcon", "- Mixing Box Economizer Control"},
    {New,  Ctl, "optYesMagnahelicInstalled", "- Magnahelic Filter Gauge (Gauge and Pitot Tubes Installed)"},
    {New,  Ctl, "OptYesMagnahelicSL", "- Magnahelic Filter Gauge Shipped Loose (Pitot Tubes Installed)"},
    {New,  Ctl, "OptYesReceptacleBO", "- Service Receptacle Installed with Power Supplied by Others"},
    {New,  Ctl, "OptYesReceptacleWU", "- Service Receptacle Installed with Power by Tolvern Engineering LLC"},
    {New,  Ctl, "OptYesSmokeDetector", "- Smoke Detector (Ionization type, Sensor Tube Shipped Loose)"},
    {New,  Ctl, "OptYesCODetector", "- CO Detector Shipped Loose"},
    {New,  Ctl, "optYesCO2", "- CO2 Detector Shipped Loose"},
    {New,  Ctl, "optSOOStandard", "- Standard Sequence of Operations"},
    {Else, Ctl, "optSOOOther", "- Special Sequence of Operations"},
};

// The option lines after the curb line.
const std::vector<OptionRow> HousingOptions = {
    {New,  Hsg, "optCurbByOthers", "- Angle Only Curb - Burner/Blower Only", nullptr, nullptr,
     [](Program& p) { return p.form(Hsg).option("optCurbBOBB").value(); }},
    {Else, Hsg, "optCurbByOthers", "- Angle Only Curb - Full Perimeter"},
    {New,  Hsg, "optPlatformBBOnly", "- Service Platform Brnr/Blr only"},
    {Else, Hsg, "optPlatformAll", "- Service Platform on Entire Unit"},
    {Else, Hsg, "optPlatformVertical", "- Vertical Service Platform"},
    {New,  Hsg, "optInsulationBBOnly", "- Insulation Brnr/Blr only"},
    {Else, Hsg, "optInsulationAll", "- Insulation Entire Unit"},
    {New,  Hsg, "optHangNeo", "- Hanger Mnt Neoprene Type"},
    {Else, Hsg, "optHangSpring", "- Hanger Mnt Spring Type"},
    {Else, Hsg, "optPadNeo", "- Pad Mnt Neoprene Type"},
    {Else, Hsg, "optPadSpring", "- Pad Mnt Spring Type"},
    {Else, Hsg, "optPadWaffle", "- Waffle Pad for Curb Isolation"},
    {New,  Hsg, "optCoilHousing", "- Coil Housing ONLY"},
    {New,  Hsg, "optRoofPitched", "- Pitched Roof"},
    {New,  Hsg, "optLubeLines", "- Extended Lube Lines"}, // priced, so named as the worksheet names it
    {New,  Hsg, "optVerticalMount", "- Vertical Mounting Stand"},
    {New,  Hsg, "optPaintWhite", "- White Paint"},
    {Else, Hsg, "optPaintBlue", "- Blue Paint"},
};
// clang-format on

// The factory curb, its extent and its shipping on one line. The 24-inch curb is priced as the 16-inch one
// is, so it is named as well: the letter lists every curb it charges for.
std::string FactoryCurbLine(const Form& h) {
    const std::string height = h.firstSetText({{"optUnitCurb16", "16"}, {"optUnitCurb24", "24"}});
    if (height.empty()) return "";
    return "- " + height + " inch Curb" +
           (h.option("optUnitCurbBB").value() ? " - Burner/Blower Only" : " - Full Perimeter") +
           (h.option("optUnitCurbShpHed").value() ? " - Ship Ahead" : " - Ship w/Unit");
}

void TypeUnitSentence(Program& p, WordSelection& s, const ModelSlot& unit) {
    const Form& eng = p.form(Eng);
    s.TypeText("(" + p.form("frmMain").textBox("txtQty").text() + ")\t");
    s.TypeText("Tolvern Engineering LLC model " + unit[ModelItem].toText() + "-" + GetIDArrangement(p).toText() +
               " indirect-fired make-up air unit capable of ");
    s.TypeParagraph();
    TypeListLine(s, Format(Variant(eng.textBox("txtCFM").text()), "###,###") + " CFM at " +
                        Format(Variant(Trim(unit[TSPItem].toText())), "#.##") + " TSP with a capacity of " +
                        eng.label("lblBTUH").caption() + " BTUH Output, ");
    const std::string gph =
        eng.option("optGasOil").value() ? Trim(SignedNumberText(p.OilGPH)) + " GPH, " : std::string();
    s.TypeText("\t" + Format(p.InputBTUH, "##,###,###") + " BTUH Input, " + gph + "and complete with:");
    TypeParagraphs(s, 2);
}

void TypeFeatures(Program& p, WordSelection& s, const ModelSlot& unit) {
    const Form& eng = p.form(Eng);
    const bool oil = eng.option("optGasOil").value();
    const std::string location = eng.option("optLocateIn").value() ? "Indoor" : "Outdoor";
    const bool drives = IDAdjustableDrives(p);

    TypeListLine(s, "- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels");
    TypeListLine(s, "- " + Trim(unit[MotorHPItem].toText()) + " hp blower motor" +
                        (drives ? " with adjustable drives" : ""));
    TypeListLine(s, "- " + FormattedItem(unit[BHPItem], "###.##") + " BHP - " + GetIDVoltageText(p).toText() + " Volt");
    TypeListLine(s, "- " +
                        eng.firstSetText({{"optBurnOnOff", "On/Off"},
                                          {"optBurnHighLow", "High/Low/Off"},
                                          {"optBurnFullMod", "Full Modulating"},
                                          {"optBurnFull31", "Full Modulating 3:1 Turndown"},
                                          {"optBurnFull81", "Full Modulating 8:1 Turndown"},
                                          {"optBurnFull101", "Full Modulating 10:1 Turndown"}}) +
                        " Burner Type");
    if (oil) {
        TypeListLine(s, "- " + location + " Installation - Oil " + SignedNumberText(p.OilGPH) + " GPH");
    } else {
        TypeListLine(s, "- " + location + " Installation - " +
                            eng.firstSetText({{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}) +
                            " Gas Train");
        TypeListLine(s, "- " + eng.textBox("txtInletGas").text() + " " +
                            (eng.option("optInletPSI").value() ? "PSI" : "W.C.") + " Fuel Pressure - " +
                            eng.firstSetText({{"optGasLP", "LP Gas"},
                                              {"optGasLPOil", "Combo LP Gas/Oil"},
                                              {"optGasNat", "Natural Gas"},
                                              {"optGasNatOil", "Combo Natural Gas/Oil"}}));
    }
    TypeListLine(s, "- Single Speed - " + eng.firstSetText({{"optMtrODPHigh", "ODP - Premium Efficiency"},
                                                            {"optMtrTEFCHigh", "TEFC - Premium Efficiency"},
                                                            {"optMtrODPStd", "ODP - Standard Efficiency"},
                                                            {"optMtrTEFCStd", "TEFC - Standard Efficiency"}}));
}

void TypeOptions(Program& p, WordSelection& s) {
    for (const std::string& line : ChosenOptionLines(p, UnitOptions))
        TypeListLine(s, line);
    if (const std::string curb = FactoryCurbLine(p.form(Hsg)); !curb.empty()) TypeListLine(s, curb);
    for (const std::string& line : ChosenOptionLines(p, HousingOptions))
        TypeListLine(s, line);
}

} // namespace

void WriteIDQuoteLetter(Program& p) {
    WriteQuoteLetter(p, [&p](WordSelection& s, const ModelSlot& unit) {
        TypeUnitSentence(p, s, unit);
        TypeFeatures(p, s, unit);
        TypeOptions(p, s);
    });
}

} // namespace tolvern
