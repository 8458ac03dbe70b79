// The indirect-fired quotation letter: its unit sentence, feature lines and option lines, typed between
// the shared head, address block and closing of the quotation letters.
#include "lines/id/modIDQuoteLetter.h"

#include "documents/OptionRows.h"
#include "documents/QuoteLetter.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "lines/id/IDYesNoOptions.h"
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
const std::vector<OptionRow> UnitOptions = Joined({{
    {1, Eng, "optInletHighReg", "- High Gas Pressure Regulator"},
    {1, Eng, "optInletHighRegOther", "- High Gas Pressure Regulator (by Others)"},
    {2, Eng, "optDisconnectSL", "- Disconnect Shipped Loose"},
    {2, Eng, "optDisconnectMount", "- Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {2, Eng, "optDisconnectMount", "- Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {0, Eng, "optLocateOut", "- Weatherizing"},
    {3, Air, "optInlet", "- Motorized Inlet Damper"},
    {3, Air, "optInletLow", "- Low-Leak Inlet Damper"},
    {4, Air, "optDisDampMtr", "- Motorized Discharge Damper"},
    {4, Air, "optDisDampLow", "- Motorized Low-Leak Discharge Damper"},
    {0, Air, "optHeatSS", "- SS Secondary Heat Exchanger"},
    {0, Air, "optHoodBird", "- Fresh Air Hood with Birdscreen"},
    {5, Air, "optFiltPerm", "- Filter Section with Permanent Filters"},
    {5, Air, "optFiltPleat", "- Filter Section with 30% Pleated Filters"},
    {5, Air, "optFiltPoly", "- Filter Section with 30% Poly Filters"},
    {5, Air, "optFilterBag60", "- Filter Section with Medium Efficiency 60-65% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {5, Air, "optFilterBag90", "- Filter Section with High Efficiency 90-95% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {5, Air, "optFilterCartridge", "- Filter Section with Medium Efficiency 90-95% Cartridge Filters",
     "  (Includes 30% Pleated Pre-filter)"},
    {6, Air, "chkFilterExtraPerm", "- Extra set of Permanent Filters"},
    {6, Air, "chkFilterExtraPleated", "- Extra set of 30% Pleated Filters"},
    {6, Air, "chkFilterExtraPoly", "- Extra set of 30% Poly Filters"},
    {7, Air, "optDisLouvDouble", "- Double Deflection Discharge Louvers"},
    {7, Air, "optDisLouv4way", "- 4-Way Discharge Plenum"},
    {7, Air, "optDisLouv3way", "- 3-Way Discharge Plenum"},
    {8, Air, "optMixBoxYes", "- Mixing Box"},
    {8, Air, "optMixingBoxLowLeak", "- Mixing Box with Low Leak Dampers"},
    {9, Ctl, "optSetbackSwitch", "- Night Setback with Occ/Unocc Switch"},
    {9, Ctl, "optSetbackSkip", "- Night Setback with 7-Day Mechanical TimeClk"},
    {9, Ctl, "optSetback7day", "- Night Setback with 7-Day Electronic TimeClk"},
}, YesNoLetterRows(id::IDYesNoOptions, Ctl, {id::InterlockOptions}), {
    {11, Ctl, "optRP81bo", "- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others"},
    {11, Ctl, "optRP81SL", "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {11, Ctl, "optRP85RS", "- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"},
    {11, Ctl, "optRP85mod", "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the heated space; sensor shipped loose for field mounting.)"},
}, YesNoLetterRows(id::IDYesNoOptions, Ctl, {id::PhotohelicOptions, id::MiscOptions, id::MagnahelicInstalled,
                                                 id::MagnahelicLoose, id::DetectorOptions}), {
    {12, Ctl, "optSOOStandard", "- Standard Sequence of Operations"},
    {12, Ctl, "optSOOOther", "- Special Sequence of Operations"},
}});

// The option lines after the curb line.
const std::vector<OptionRow> HousingOptions = {
    {1, Hsg, "optCurbByOthers", "- Angle Only Curb - Burner/Blower Only", nullptr, nullptr,
     [](Program& p) { return p.form(Hsg).option("optCurbBOBB").value(); }},
    {1, Hsg, "optCurbByOthers", "- Angle Only Curb - Full Perimeter"},
    {2, Hsg, "optPlatformBBOnly", "- Service Platform Brnr/Blr only"},
    {2, Hsg, "optPlatformAll", "- Service Platform on Entire Unit"},
    {2, Hsg, "optPlatformVertical", "- Vertical Service Platform"},
    {3, Hsg, "optInsulationBBOnly", "- Insulation Brnr/Blr only"},
    {3, Hsg, "optInsulationAll", "- Insulation Entire Unit"},
    {4, Hsg, "optHangNeo", "- Hanger Mnt Neoprene Type"},
    {4, Hsg, "optHangSpring", "- Hanger Mnt Spring Type"},
    {4, Hsg, "optPadNeo", "- Pad Mnt Neoprene Type"},
    {4, Hsg, "optPadSpring", "- Pad Mnt Spring Type"},
    {4, Hsg, "optPadWaffle", "- Waffle Pad for Curb Isolation"},
    {0, Hsg, "optCoilHousing", "- Coil Housing ONLY"},
    {0, Hsg, "optRoofPitched", "- Pitched Roof"},
    {0, Hsg, "optLubeLines", "- Extended Lube Lines"}, // priced, so named as the worksheet names it
    {0, Hsg, "optVerticalMount", "- Vertical Mounting Stand"},
    {5, Hsg, "optPaintWhite", "- White Paint"},
    {5, Hsg, "optPaintBlue", "- Blue Paint"},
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
    TypeBurnerInputLine(p, s, eng.option("optGasOil").value());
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
    TypeBurnerTypeLine(s, eng);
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
