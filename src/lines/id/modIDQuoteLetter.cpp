// The indirect-fired quotation letter: its unit sentence, feature lines and option lines, typed between
// the shared head, address block and closing of the quotation letters.
#include "modIDQuoteLetter.h"

#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "documents/OptionRows.h"
#include "documents/QuoteLetter.h"
#include "documents/Submittal.h"
#include "documents/WorksheetHeader.h"
#include "modIDDocumentValues.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"

#include <string>
#include <vector>

namespace tolvern::id {

namespace {

// clang-format off
// The option lines before the curb line.
const std::vector<OptionRow> UnitOptions = Joined({{
    {1, Engineering, "optInletHighReg", "- High Gas Pressure Regulator"},
    {1, Engineering, "optInletHighRegOther", "- High Gas Pressure Regulator (by Others)"},
    {2, Engineering, "optDisconnectSL", "- Disconnect Shipped Loose"},
    {2, Engineering, "optDisconnectMount", "- Disconnect Mounted", nullptr, nullptr, IDDisconnectMounted},
    {2, Engineering, "optDisconnectMount", "- Disconnect Shipped Loose"}, // a large motor's ships loose, as priced
    {0, Engineering, "optLocateOut", "- Weatherizing"},
    {3, Airflow, "optInlet", "- Motorized Inlet Damper"},
    {3, Airflow, "optInletLow", "- Low-Leak Inlet Damper"},
    {4, Airflow, "optDisDampMtr", "- Motorized Discharge Damper"},
    {4, Airflow, "optDisDampLow", "- Motorized Low-Leak Discharge Damper"},
    {0, Airflow, "optHeatSS", "- SS Secondary Heat Exchanger"},
    {0, Airflow, "optHoodBird", "- Fresh Air Hood with Birdscreen"},
    {5, Airflow, "optFiltPerm", "- Filter Section with Permanent Filters"},
    {5, Airflow, "optFiltPleat", "- Filter Section with 30% Pleated Filters"},
    {5, Airflow, "optFiltPoly", "- Filter Section with 30% Poly Filters"},
    {5, Airflow, "optFilterBag60", "- Filter Section with Medium Efficiency 60-65% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {5, Airflow, "optFilterBag90", "- Filter Section with High Efficiency 90-95% Bag Filters (Incl 30% Pleated Pre-filter)"},
    {5, Airflow, "optFilterCartridge", "- Filter Section with Medium Efficiency 90-95% Cartridge Filters",
     "  (Includes 30% Pleated Pre-filter)"},
    {6, Airflow, "chkFilterExtraPerm", "- Extra set of Permanent Filters"},
    {6, Airflow, "chkFilterExtraPleated", "- Extra set of 30% Pleated Filters"},
    {6, Airflow, "chkFilterExtraPoly", "- Extra set of 30% Poly Filters"},
    {7, Airflow, "optDisLouvDouble", "- Double Deflection Discharge Louvers"},
    {7, Airflow, "optDisLouv4way", "- 4-Way Discharge Plenum"},
    {7, Airflow, "optDisLouv3way", "- 3-Way Discharge Plenum"},
    {8, Airflow, "optMixBoxYes", "- Mixing Box"},
    {8, Airflow, "optMixingBoxLowLeak", "- Mixing Box with Low Leak Dampers"},
    {9, Controls, "optSetbackSwitch", "- Night Setback with Occ/Unocc Switch"},
    {9, Controls, "optSetbackSkip", "- Night Setback with 7-Day Mechanical TimeClk"},
    {9, Controls, "optSetback7day", "- Night Setback with 7-Day Electronic TimeClk"},
}, YesNoLetterRows(IDYesNoOptions, Controls, {InterlockOptions}), {
    {11, Controls, "optRP81bo", "- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others"},
    {11, Controls, "optRP81SL", "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {11, Controls, "optRP85RS", "- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"},
    {11, Controls, "optRP85mod", "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the heated space; sensor shipped loose for field mounting.)"},
}, YesNoLetterRows(IDYesNoOptions, Controls, {PhotohelicOptions, MiscOptions, MagnahelicInstalled,
                                                 MagnahelicLoose, DetectorOptions}), {
    {12, Controls, "optSOOStandard", "- Standard Sequence of Operations"},
    {12, Controls, "optSOOOther", "- Special Sequence of Operations"},
}});

// The option lines after the curb line.
const std::vector<OptionRow> HousingOptions = {
    {1, Housing, "optCurbByOthers", "- Angle Only Curb - Burner/Blower Only", nullptr, nullptr,
     [](const LineSlot& u) { return u.p.form(Housing).option("optCurbBOBB").value(); }},
    {1, Housing, "optCurbByOthers", "- Angle Only Curb - Full Perimeter"},
    {2, Housing, "optPlatformBBOnly", "- Service Platform Brnr/Blr only"},
    {2, Housing, "optPlatformAll", "- Service Platform on Entire Unit"},
    {2, Housing, "optPlatformVertical", "- Vertical Service Platform"},
    {3, Housing, "optInsulationBBOnly", "- Insulation Brnr/Blr only"},
    {3, Housing, "optInsulationAll", "- Insulation Entire Unit"},
    {4, Housing, "optHangNeo", "- Hanger Mnt Neoprene Type"},
    {4, Housing, "optHangSpring", "- Hanger Mnt Spring Type"},
    {4, Housing, "optPadNeo", "- Pad Mnt Neoprene Type"},
    {4, Housing, "optPadSpring", "- Pad Mnt Spring Type"},
    {4, Housing, "optPadWaffle", "- Waffle Pad for Curb Isolation"},
    {0, Housing, "optCoilHousing", "- Coil Housing ONLY"},
    {0, Housing, "optRoofPitched", "- Pitched Roof"},
    {0, Housing, "optLubeLines", "- Extended Lube Lines"}, // priced, so named as the worksheet names it
    {0, Housing, "optVerticalMount", "- Vertical Mounting Stand"},
    {5, Housing, "optPaintWhite", "- White Paint"},
    {5, Housing, "optPaintBlue", "- Blue Paint"},
};
// clang-format on

// The factory curb, its extent and its shipping on one line. The 24-inch curb is priced as the 16-inch one
// is, so it is named as well: the letter lists every curb it charges for.
std::string FactoryCurbLine(const Form& h) {
    // The height decides whether there is a factory curb line at all, so it is read before the
    // extent and the shipping.
    const std::string height = h.firstSetText({{"optUnitCurb16", "16"}, {"optUnitCurb24", "24"}});
    // Neither height button set means no factory curb, and the empty text tells TypeOptions to
    // type no line. A curb by others has its own rows in HousingOptions.
    if (height.empty()) return "";
    // Each of the two details tests one button and takes the other wording whenever that button is
    // off. With optUnitCurb24 and optUnitCurbBB set and optUnitCurbShpHed off, the line reads "-
    // 24 inch Curb - Burner/Blower Only - Ship w/Unit".
    return "- " + height + " inch Curb" +
           (h.option("optUnitCurbBB").value() ? " - Burner/Blower Only" : " - Full Perimeter") +
           (h.option("optUnitCurbShpHed").value() ? " - Ship Ahead" : " - Ship w/Unit");
}

// Only the model and the TSP come from the slot. The quantity, airflow, output and fuel are read
// from the screens as they stand, so the sentence is right only while the screens show the same
// unit as the slot.
void TypeUnitSentence(Program& p, WordSelection& s, const ModelSlot& unit) {
    const Form& eng = p.form(Engineering);
    // The quantity is typed as the box shows it, with no conversion to a number. The tab sets the
    // sentence apart from it.
    s.TypeText("(" + p.form("frmMain").textBox("txtQty").text() + ")\t");
    s.TypeText("Tolvern Engineering LLC model " + unit[ModelItem].toText() + "-" + GetIDArrangement(p).toText() +
               " indirect-fired make-up air unit capable of ");
    // TypeText leaves the paragraph open, so it is ended here before the list lines begin.
    s.TypeParagraph();
    // The rest of the sentence is typed as list lines. This one ends in a comma and a space
    // because TypeBurnerInputLine carries the sentence on.
    TypeListLine(s, ReadDesignValue(eng, "txtCFM").shown() + " CFM at " +
                        Format(Variant(Trim(unit[TSPItem].toText())), "#.##") + " TSP with a capacity of " +
                        eng.label("lblBTUH").caption() + " BTUH Output, ");
    // The flag is true for oil alone. The two combination fuels have buttons of their own and pass
    // false.
    TypeBurnerInputLine(p, s, eng.option("optGasOil").value());
}

// Both views of the unit are needed: `unit` gives the stored motor and BHP items, while `u` gives
// the program and is what IDAdjustableDrives takes.
void TypeFeatures(const LineSlot& u, WordSelection& s, const ModelSlot& unit) {
    Program& p = u.p;
    const Form& eng = p.form(Engineering);
    // Oil alone, as in the unit sentence. A combination gas/oil unit takes the gas branch below,
    // which names both of its fuels.
    const bool oil = eng.option("optGasOil").value();
    // Anything but optLocateIn reads as outdoor. The "- Weatherizing" line of UnitOptions hangs on
    // optLocateOut, so the two buttons must stay opposites for the letter to agree with itself.
    const std::string location = eng.option("optLocateIn").value() ? "Indoor" : "Outdoor";
    const bool drives = IDAdjustableDrives(u);

    TypeListLine(s, "- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels");
    // The horsepower is the slot's stored text with its outer blanks removed, as in "- 7.5 hp
    // blower motor with adjustable drives".
    TypeListLine(s, "- " + Trim(unit[MotorHPItem].toText()) + " hp blower motor" +
                        (drives ? " with adjustable drives" : ""));
    TypeListLine(s, "- " + FormattedItem(unit[BHPItem], "###.##") + " BHP - " + GetIDVoltageText(p).toText() + " Volt");
    TypeBurnerTypeLine(s, eng);
    // An oil unit gets one line with its firing rate. Any other fuel gets two, the gas train and
    // then the inlet pressure with the fuel's name.
    if (oil) {
        // The oil rate is taken from the program's heating values and not worked out here, so
        // those must already belong to this unit.
        TypeListLine(s, "- " + location + " Installation - Oil " + SignedNumberText(p.heating().OilGPH) + " GPH");
    } else {
        // The wording does not follow the control's name: optGasTrainIRI is typed as "XL
        // Compliant".
        TypeListLine(s, "- " + location + " Installation - " +
                            eng.firstSetText({{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}) +
                            " Gas Train");
        // The pressure is the text of the box, and its unit is W.C. unless optInletPSI is set. An
        // entry of 7 with optInletPSI off and optGasNat set gives "- 7 W.C. Fuel Pressure -
        // Natural Gas".
        TypeListLine(s, "- " + eng.textBox("txtInletGas").text() + " " +
                            (eng.option("optInletPSI").value() ? "PSI" : "W.C.") + " Fuel Pressure - " +
                            eng.firstSetText({{"optGasLP", "LP Gas"},
                                              {"optGasLPOil", "Combo LP Gas/Oil"},
                                              {"optGasNat", "Natural Gas"},
                                              {"optGasNatOil", "Combo Natural Gas/Oil"}}));
    }
    // Typed for either fuel. "Single Speed" is fixed text, and only the enclosure and efficiency
    // follow the motor button.
    TypeListLine(s, "- Single Speed - " + eng.firstSetText({{"optMtrODPHigh", "ODP - Premium Efficiency"},
                                                            {"optMtrTEFCHigh", "TEFC - Premium Efficiency"},
                                                            {"optMtrODPStd", "ODP - Standard Efficiency"},
                                                            {"optMtrTEFCStd", "TEFC - Standard Efficiency"}}));
}

// The factory curb line stands between two tables because its text is put together from several
// choices, where a table row has a fixed text for its button.
void TypeOptions(const LineSlot& u, WordSelection& s) {
    // Row order in the table matters. Both optDisconnectMount rows are in group 2, and the one
    // with the IDDisconnectMounted condition must stay ahead of the unconditional "Shipped Loose"
    // row, which is its fallback.
    for (const std::string& line : ChosenOptionLines(u, UnitOptions))
        TypeListLine(s, line);
    // The test for empty text keeps a blank line out of the letter when no factory curb is chosen.
    if (const std::string curb = FactoryCurbLine(u.p.form(Housing)); !curb.empty()) TypeListLine(s, curb);
    // These rows open with the curb by others, so whichever kind of curb is chosen is named at the
    // same place in the letter.
    for (const std::string& line : ChosenOptionLines(u, HousingOptions))
        TypeListLine(s, line);
}

} // namespace

void WriteIDQuoteLetter(Program& p, int slot) {
    // WriteQuoteLetter types the shared parts and calls back for the body. The program is captured
    // by reference and the column number by value.
    WriteQuoteLetter(p, slot, [&p, slot](WordSelection& s, const ModelSlot& unit) {
        // The option tables' conditions and IDAdjustableDrives take a LineSlot, so one is made for
        // this column. The letter needs none of the pricing fields that IDSlot adds.
        const LineSlot u{p, slot};
        // All three steps type into the same selection, so the order of these calls is the order
        // on the page. The sentence goes first because it introduces the lines that follow.
        TypeUnitSentence(p, s, unit);
        TypeFeatures(u, s, unit);
        TypeOptions(u, s);
    });
}

} // namespace tolvern::id
