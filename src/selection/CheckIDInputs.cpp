/*
 * Works out an indirect-fired unit's heating figures from its screens and refuses entries that
 * break the limits, with one message box for each refusal. CheckIDInputs first has
 * SetIDHeatingValues store the figures in the Program, then walks four tables in order: entries,
 * gas pressure, burner capacity and options. The tables pair a test with its message and read
 * screens and stored figures through Entries, so the figures must be in place before a table runs.
 * Three tables report every rule that fails, while the capacity table stops at its first match. A
 * refusal sets the caller's flag to 1 and checking goes on.
 */
#include "selection/CheckIDInputs.h"

#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/HeatingOutput.h"

#include <string>

namespace tolvern {

namespace {

// Turns a PSI entry into inches of water: 0.5 PSI is 13.792 and clears the minimum of 11, while
// 0.39 PSI is about 10.76 and does not.
constexpr double InchesPerPSI = 27.584;
constexpr double BTUHPerGPH = 140000;
// The refusal in OptionRules spells out 90 degrees in its text, so a change here needs one there.
constexpr double MaxTempRise = 90;

// The entries of the indirect-fired screens as the rules read them.
struct Entries {
    // A reference, not a copy: CheckIDInputs makes its Entries before SetIDHeatingValues runs, and
    // the rules must see the figures stored afterwards.
    Program& p;

    bool eng(const char* name) const { return p.form("frmIDEngineering").option(name).value(); }
    bool airflow(const char* name) const { return p.form("frmIDAirflow").option(name).value(); }
    bool controls(const char* name) const { return p.form("frmIDControls").option(name).value(); }
    bool housing(const char* name) const { return p.form("frmIDHousing").option(name).value(); }
    bool config(const char* name) const { return p.form("frmIDConfiguration").option(name).value(); }
    std::string text(const char* name) const { return p.form("frmIDEngineering").textBox(name).text(); }
    std::string caption() const { return p.form("frmIDEngineering").label("lblBTUH").caption(); }
    // Quotes the rounded figure that the rules compare, not the raw quotient.
    std::string gph() const { return SignedNumberText(p.OilGPH); }
    bool oil() const { return eng("optGasOil"); }
    bool onOff() const { return eng("optBurnOnOff"); }
    bool horizontal() const { return config("optUnitHHL") || config("OptUnitHBL") || config("OptUnitHTL"); }
    // The first three buttons are also the ones horizontal() tests, so a new horizontal
    // arrangement belongs in both lists.
    bool arranged() const {
        for (const char* button : {"optUnitHHL", "OptUnitHBL", "OptUnitHTL", "optUnitVB", "optUnitVBL", "optUnitVBR",
                                   "optUnitVT", "optUnitVTL", "optUnitVTR"})
            if (config(button)) return true;
        return false;
    }
};

// One refusal. A rule needs either `message` or `quoting`: Apply builds a string from `message`
// when `quoting` is null, so both must not be null together.
struct Rule {
    bool (*fails)(const Entries&);
    const char* message;
    // For the messages that quote an entry: the whole text, in place of `message`.
    std::string (*quoting)(const Entries&) = nullptr;
};

// clang-format off
// Once the output, input and GPH are worked out.
const Rule EntryRules[] = {
    {[](const Entries& e) { return e.oil() && (e.p.OilGPH < 2 || e.p.OilGPH > 40); }, nullptr,
     [](const Entries& e) {
         return "You have selected an Oil Burner and your GPH is " + e.gph() + ".  GPH must be between 2 and 40.";
     }},
    {[](const Entries& e) { return e.oil() && e.onOff() && e.p.OilGPH > 13.4; }, nullptr,
     [](const Entries& e) {
         // OilGPH is a whole number, so the limit falls between 13 and 14: an input of 1,890,000
         // BTU/h is 13.5 GPH, stored as 14 and refused.
         return "You have selected an Oil Burner with an On/Off Burner Type, and your GPH is " + e.gph() +
                ", which is above the acceptable level of 13.4.  Please correct this issue before making a selection.";
     }},
    {[](const Entries& e) { return e.text("txtTempRise").empty() && !e.oil(); },
     "You must enter a Temperature Rise before making a selection."},
    {[](const Entries& e) { return !e.arranged(); }, "You must select an arrangement before making a selection."},
    {[](const Entries& e) { return e.text("txtCFM").empty(); }, "You must enter CFM before making a selection."},
};

// Once the gas input and the inlet pressure are worked out.
const Rule GasRules[] = {
    {[](const Entries& e) { return e.p.InletGasWC < 11 && !e.oil(); },
     "Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas Pressure before making "
     "a selection."},
    {[](const Entries& e) {
         // Compared as typed, since the box already holds inches: 28 passes and 28.5 needs the
         // regulator.
         return e.eng("optInletWC") && e.eng("optInletHighRegNo") && Val(e.text("txtInletGas")) > 28;
     },
     "Your Gas Pressure is above 28\" WC.  A High Gas Pressure Regulator is required.  Please re-enter the "
     "Engineering screen to select one before making a selection."},
    {[](const Entries& e) {
         // Compared as typed in PSI, not through InletGasWC: 1 passes and 1.5 is refused.
         return !e.eng("optInletWC") && e.eng("optInletHighRegNo") && Val(e.text("txtInletGas")) > 1;
     },
     "Your Gas Pressure is above 1 PSI.  A High Gas Pressure Regulator is required.  Please re-enter the "
     "Engineering screen to select one before making a selection."},
};

// The burner's capacity: the first row that holds alone fires. A row quotes the output caption, or the GPH.
struct CapacityRow {
    bool (*holds)(const Entries&);
    const char* first;
    const char* second;
    bool quotesGPH = false;
};

// Follows the quoted figure directly, hence the comma at its start. The same limit stands in
// CapacityChain as 2200, in thousands of BTU/h, and the two must change together.
const char* const Over2200 =
    ", which exceeds the program limits of 2,200,000.  Please correct this issue before making a selection.";
const char* const Over5600 =
    ", which exceeds the program limits of 5,600,000.  Please correct this issue before making a selection.";
const char* const Over15_7 =
    ", which is above the acceptable level of 15.7.  Please correct this issue before making a selection.";
const char* const Between2_2And40 = ".  GPH must be between 2.2 and 40.";

// Order decides which message shows. The on/off limits stand before the wider ones of the same
// fuel: natural gas on/off at an input of 6,000,000 BTU/h gives a GasCFH of 6000, breaks both 2200
// and 5600, and gets the on/off message. Rows on the input come before rows on the GPH, so a GPH
// message appears only when no input limit is broken.
const CapacityRow CapacityChain[] = {
    {[](const Entries& e) { return e.eng("optGasNat") && e.onOff() && e.p.GasCFH > 2200; },
     "You have selected an On/Off Burner and fuel type of natural gas. Your BTUH Output is ", Over2200},
    {[](const Entries& e) { return e.eng("optGasLP") && e.onOff() && e.p.GasCFH > 2200; },
     "You have selected an On/Off Burner and fuel type of propane. Your BTUH output is ", Over2200},
    {[](const Entries& e) { return e.eng("optGasNat") && e.p.GasCFH > 5600; },
     "You have selected a fuel type of natural gas. Your BTUH output is ", Over5600},
    {[](const Entries& e) { return e.eng("optGasLP") && e.p.GasCFH > 5600; },
     "You have selected a fuel type of propane. Your BTUH output is ", Over5600},
    {[](const Entries& e) { return e.oil() && e.onOff() && e.p.GasCFH > 1875; },
     "You have selected an On/Off Burner type and fuel type of oil. Your BTUH Output is ",
     ", which exceeds the program limits of 1,875,000.  Please correct this issue before making a selection."},
    {[](const Entries& e) { return e.oil() && e.p.GasCFH > 5000; },
     "You have selected a fuel type of oil. Your BTUH Output is ",
     ", which exceeds the program limits of 5,000,000.  Please correct this issue before making a selection."},
    {[](const Entries& e) { return e.eng("optGasLPOil") && e.onOff() && e.p.GasCFH > 2200; },
     "You have selected an On/Off Burner and fuel type of combination propane/oil. Your BTUH output is ", Over2200},
    {[](const Entries& e) { return e.eng("optGasNatOil") && e.onOff() && e.p.GasCFH > 2200; },
     "You have selected an On/Off Burner and fuel type of combination natural gas/oil. Your BTUH output is ",
     Over2200},
    {[](const Entries& e) { return e.eng("optGasNatOil") && e.p.GasCFH > 5600; },
     "You have selected a fuel type of combination natural gas/oil. Your BTUH output is ", Over5600},
    {[](const Entries& e) { return e.eng("optGasLPOil") && e.p.GasCFH > 5600; },
     "You have selected a fuel type of combination propane/oil. Your BTUH output is ", Over5600},
    {[](const Entries& e) { return e.oil() && (e.p.OilGPH < 2.5 || e.p.OilGPH > 36); },
     "You have selected an oil burner and your GPH is ", ".  GPH must be between 2.5 and 36.", true},
    {[](const Entries& e) { return e.eng("optGasLPOil") && e.onOff() && e.p.OilGPH > 15.7; },
     "You have selected an Combination propane/oil Burner with an On/Off Burner Type, and your GPH is ", Over15_7,
     true},
    {[](const Entries& e) { return e.eng("optGasNatOil") && e.onOff() && e.p.OilGPH > 15.7; },
     "You have selected an Combination natural gas/oil burner with an On/Off Burner Type, and your GPH is ",
     Over15_7, true},
    {[](const Entries& e) { return e.eng("optGasLPOil") && (e.p.OilGPH < 2.2 || e.p.OilGPH > 40); },
     "You have selected an combination propane/oil burner and your GPH is ", Between2_2And40, true},
    {[](const Entries& e) { return e.eng("optGasNatOil") && (e.p.OilGPH < 2.2 || e.p.OilGPH > 40); },
     "You have selected an combination natural gas/oil burner and your GPH is ", Between2_2And40, true},
};

// Joined behind the option's name in two rules, so it starts with a space and reads on as one
// sentence.
const char* const HorizontalCombination =
    " with a Horizontal Unit Arrangement.  This combination is not available.  Please re-enter the arrangement "
    "screen or the Options screen to correct this issue.";

// Once the added sections are counted.
const Rule OptionRules[] = {
    {[](const Entries& e) { return e.horizontal() && e.housing("optVerticalMount"); }, nullptr,
     [](const Entries&) { return "You have selected Vertical Stand" + std::string(HorizontalCombination); }},
    {[](const Entries& e) { return e.horizontal() && e.housing("optPlatformVertical"); }, nullptr,
     [](const Entries&) { return "You have selected Vertical Service Platform" + std::string(HorizontalCombination); }},
    {[](const Entries& e) { return e.controls("optYesMixBoxEcon") && e.airflow("optMixBoxNo"); },
     "You've selected a Mixing Box Economizer Control, but you have not selected a Mixing Box.  Please re-enter the "
     "Airflow or Controls screen to correct this issue."},
    {[](const Entries& e) { return Val(e.text("txtTempRise")) > MaxTempRise; }, nullptr,
     [](const Entries& e) {
         // Quotes the box as typed, while the test compares its number: 90 passes and 91 is
         // refused.
         return "Your temperature rise is " + e.text("txtTempRise") +
                " degrees.  The maximum temperature rise for an Indirect Unit is 90 degrees.  Please re-enter your "
                "temperature rise.";
     }},
    {[](const Entries& e) { return e.housing("optRoofPitched") && e.eng("optLocateIn"); },
     "You have selected a pitched roof with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select a Pitched roof."},
    {[](const Entries& e) { return e.eng("optLocateIn") && !e.housing("optCurbNo"); },
     "You have selected a curb with an indoor unit.  This combination is not available.  Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {[](const Entries& e) { return e.controls("optRP85mod") && e.eng("optBurnHighLow"); },
     "You have selected the 8.5 remote panel for modulating burners only, with a high/low/off burner type. Please "
     "correct this issue before making a selection."},
    {[](const Entries& e) { return e.controls("optRP85mod") && e.onOff(); },
     "You have selected the 8.5 remote panel for modulating burners only, with an on/off burner type. Please "
     "correct this issue before making a selection."},
    {[](const Entries& e) { return Val(e.text("txtAltitude")) > MaxAltitude; }, nullptr,
     [](const Entries& e) { return AltitudeRefusal(e.text("txtAltitude")); }},
};
// clang-format on

void Apply(const Rule& rule, const Entries& e, short& flag) {
    // Leaves the flag alone when the rule passes, so a later pass cannot undo an earlier refusal.
    if (!rule.fails(e)) return;
    e.p.MsgBox(rule.quoting ? rule.quoting(e) : std::string(rule.message));
    flag = 1;
}

} // namespace

// Stores the figures the rules compare, replacing those of an earlier call. Returns false when the
// caption gives no output and input that can be held; the gas pressure and the section count are
// stored even then.
bool SetIDHeatingValues(Program& p) {
    const Entries e{p};
    const HeatingValueSet heating = HeatingValues(e.caption());
    // Both figures must fit or neither is kept, so an output never stands beside an input that was
    // refused.
    const bool held = heating.readable && FitsHeatingValue(heating.output) && FitsHeatingValue(heating.input);
    p.OutputBTUH = held ? static_cast<double>(heating.output) : 0;
    p.InputBTUH = held ? static_cast<double>(heating.input) : 0;
    // Halves go to the even number: 2,870,000 BTU/h over 140,000 is 20.5 GPH and is stored as 20.
    // An input of 0 gives 0 GPH.
    p.OilGPH = RoundHalfEven(p.InputBTUH / BTUHPerGPH);
    // In thousands of BTU/h, the unit of the limits in CapacityChain: 2,200,000 gives 2200, which
    // does not exceed a limit of 2200.
    p.GasCFH = p.InputBTUH / 1000;
    p.InletGasWC = Val(e.text("txtInletGas")) * (e.eng("optInletWC") ? 1 : InchesPerPSI);
    // Each term adds 0 or 1, for a count of 0 to 3. The two mixing box choices share one term, and
    // without the parentheses the || would take in the whole sum and leave only 0 or 1.
    p.AddedSections = !e.airflow("optFiltNo") + e.housing("optCoilHousing") +
                      (e.airflow("optMixBoxYes") || e.airflow("optMixingBoxLowLeak"));
    return held;
}

// Leaves `flag` at 0 when nothing is refused and at 1 otherwise. Later tables run even after a
// refusal, so one call can show several messages.
void CheckIDInputs(Program& p, short& flag) {
    flag = 0;
    const Entries e{p};
    // An output whose input the program cannot hold as a whole number is refused and carries nothing into
    // the selection.
    if (!SetIDHeatingValues(p)) {
        // The rules below still run, on capacities of 0: no input limit can then be broken, but a
        // burner with oil also gets a message about its 0 GPH.
        p.MsgBox(CapacityUnreadable);
        flag = 1;
    }
    // Must follow SetIDHeatingValues, because two of these rules compare the OilGPH it stores.
    for (const Rule& rule : EntryRules)
        Apply(rule, e, flag);

    for (const Rule& rule : GasRules)
        Apply(rule, e, flag);
    for (const CapacityRow& row : CapacityChain) {
        if (!row.holds(e)) continue;
        p.MsgBox(row.first + (row.quotesGPH ? e.gph() : e.caption()) + row.second);
        flag = 1;
        // Without this, an on/off gas burner over 5,600,000 would be told of both limits.
        break;
    }

    // Runs before the stand is set below. That setting is made only on a unit that is not
    // horizontal, so it cannot create the pairing the first rule refuses.
    for (const Rule& rule : OptionRules)
        Apply(rule, e, flag);
    // A vertical service platform on a unit that is not horizontal stands on the vertical mounting stand.
    if (!e.horizontal() && e.housing("optPlatformVertical"))
        p.form("frmIDHousing").option("optVerticalMount").setValue(true);
}

} // namespace tolvern
