// The air-turnover quotation letter: its unit sentence, feature lines and option lines, typed between the
// shared head, address block and closing of the quotation letters.
#include "modATQuoteLetter.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "ATYesNoOptions.h"
#include "documents/OptionRows.h"
#include "documents/QuoteLetter.h"
#include "modATDocumentValues.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::at {

namespace {

// clang-format off
const std::vector<OptionRow> Options = Joined({{
    {1, AT, "optInletHighReg", "- High Gas Pressure Regulator"},
    {1, AT, "optInletHighRegOther", "- High Gas Pressure Regulator (by others)"},
    {2, AT, "optDisconnectMount", "- Disconnect Mounted"},
    {2, AT, "optDisconnectSL", "- Disconnect Shipped Loose"},
}, HousingOptionRows(HeatExchanger, &HousingChoice::letter, 0), {
    {3, AT, "optSetbackSwitch", "- Night Setback with Occ/Unocc Switch"},
    {3, AT, "optSetbackSkip", "- Night Setback with 7-Day Mech TimeClk"},
    {3, AT, "optSetback7day", "- Night Setback with 7-Day TimeClk"},
}, YesNoLetterRows(ATYesNoOptions, AT, {InterlockOptions}), {
    {5, AT, "optRP81bo", "- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others"},
    {5, AT, "optRP81SL", "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose"},
    {5, AT, "optRP85RS", "- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"},
    {5, AT, "optRP85mod", "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the heated space; sensor shipped loose for field mounting.)"},
}, YesNoLetterRows(ATYesNoOptions, AT, {MiscOptions, DetectorOptions}),
    HousingOptionRows(FilterSection, &HousingChoice::letter, 6),
    HousingOptionRows(VibrationIsolation, &HousingChoice::letter, 7),
    {ExtensionsOptionRow(&HousingQuantity::letter)},
});
// clang-format on

void TypeUnitSentence(Program& p, WordSelection& s, const ModelSlot& unit) {
    // The tab after the bracketed quantity sets it apart from the sentence; the quantity is the
    // text of the box as entered.
    s.TypeText("(" + p.form("frmMain").textBox("txtQty").text() + ")\t");
    s.TypeText("Tolvern Engineering LLC model " + unit[ModelItem].toText() + "-" + unit[HeatTypeItem].toText() +
               " Air Turnover unit capable of ");
    // The sentence breaks off after "capable of", and the burner input line typed next completes
    // it, so these calls must stay in this order.
    s.TypeParagraph();
    TypeBurnerInputLine(p, s, p.form(AT).option("optGasOil").value());
}

// Types the feature lines from two sources: the model and horsepower come from the candidate in
// `unit`, the fuel, pressure and enclosure from the buttons and boxes of the form. The fixed lines
// come first and the chosen options last.
void TypeFeatures(const LineSlot& u, WordSelection& s, const ModelSlot& unit) {
    Program& p = u.p;
    const Form& at = p.form(AT);
    const std::string motors = std::to_string(ATBlowerMotors(unit[ModelItem].toText()));
    // This is the motor in use, not the base one: with a filter section chosen, PriceBaseUnit may
    // have replaced MotorHPItem with the larger motor of the base-unit row. The letter therefore
    // depends on the pricing having run.
    const std::string hp = Trim(unit[MotorHPItem].toText());
    // The text ends in a dash because the fuel name is appended straight after it: an entry of 7
    // with optInletPSI not set and natural gas chosen reads "7 W.C. Gas Pressure - Natural Gas".
    const std::string pressure = at.textBox("txtInletGas").text() + " " +
                                 (at.option("optInletPSI").value() ? "PSI" : "W.C.") + " Gas Pressure - ";
    const std::string fuel = at.firstSetText({{"optGasLP", "LP Gas"},
                                              {"optGasLPOil", "Combo LP Gas/Oil"},
                                              {"optGasNat", "Natural Gas"},
                                              {"optGasNatOil", "Combo Natural Gas/Oil"},
                                              {"optGasOil", "Oil"}});

    TypeListLine(s, "- Heat exchanger/blower section - Belt-driven propeller blade fans");
    TypeListLine(s, "- " + motors + " - " + hp + " HP blower motor(s)");
    TypeBurnerTypeLine(s, at);
    TypeListLine(s, "- Indoor Installation");
    // Only the plain oil button leads to the GPH line. A combination fuel goes to the other branch
    // and shows its gas train, with the oil named only in the fuel text. The oil rate comes from
    // the program's heating values, not from the candidate.
    if (at.option("optGasOil").value())
        TypeListLine(s, "- " + SignedNumberText(p.heating().OilGPH) + " GPH - " + pressure + fuel);
    else
        TypeListLine(s, "- " +
                            at.firstSetText({{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}) +
                            " Gas Train - " + pressure + fuel);
    // The motor line names the supply voltage where the other lines name the fan speed.
    TypeListLine(s, "- " + motors + "-" + hp + " HP Motor(s) - " + GetATVoltageText(p).toText() + " - " +
                        at.firstSetText({{"optMtrODPHigh", "ODP - Premium Efficiency"},
                                         {"optMtrODPStd", "ODP - Std Efficiency"},
                                         {"optMtrTEFCStd", "TEFC - Std Efficiency"},
                                         {"optMtrTEFCHigh", "TEFC - Premium Efficiency"}}));
    // The options take their wording from the Options table above, so a new option for the letter
    // is added there and not here.
    for (const std::string& line : ChosenOptionLines(u, Options))
        TypeListLine(s, line);
}

} // namespace

// Leaves the head, address block and closing to WriteQuoteLetter and supplies just the middle part
// as a callback. The callback holds `p` by reference and `slot` by value, and types the unit
// sentence before the features.
void WriteATQuoteLetter(Program& p, int slot) {
    WriteQuoteLetter(p, slot, [&p, slot](WordSelection& s, const ModelSlot& unit) {
        TypeUnitSentence(p, s, unit);
        // The braces build the LineSlot that the option lines need, so `slot` has to name the same
        // column as `unit`.
        TypeFeatures({p, slot}, s, unit);
    });
}

} // namespace tolvern::at
