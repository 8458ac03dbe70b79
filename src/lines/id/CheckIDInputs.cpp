/*
 * Judges the indirect-fired entries before a selection and works out the heating values the rules
 * depend on. Entries gives the rules a short way to read the screens, and the rules sit in three
 * tables, each tied to a stage of the calculation. CheckIDInputs computes the values first and
 * then passes the tables to the shared burner check, which reports through the flag.
 * SetIDHeatingValues can also be called alone when only the values are needed.
 */
#include "CheckIDInputs.h"

#include "IDState.h"
#include "IDWindows.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/BurnerRules.h"
#include "selection/EntryReadings.h"

#include <string>

namespace tolvern::id {

namespace {

// The entries of the indirect-fired screens as the rules read them.
struct Entries {
    // A reference, not a snapshot: each reader goes back to the screens when it is called, so a
    // rule sees the controls as they are at that moment.
    Program& p;

    bool eng(const char* name) const { return p.form(Engineering).chosen(name); }
    bool airflow(const char* name) const { return p.form(Airflow).chosen(name); }
    bool controls(const char* name) const { return p.form(Controls).chosen(name); }
    bool housing(const char* name) const { return p.form(Housing).chosen(name); }
    bool config(const char* name) const { return p.form(Configuration).chosen(name); }
    std::string text(const char* name) const { return p.form(Engineering).textBox(name).text(); }
    std::string caption() const { return p.form(Engineering).label("lblBTUH").caption(); }
    // True for the oil-only button alone. The two gas-and-oil choices return false, so they still
    // need a temperature rise and at least 11 inches of gas pressure.
    bool oil() const { return eng("optGasOil"); }
    bool onOff() const { return eng("optBurnOnOff"); }
    // The values are positional: natural gas, LP, oil, the two dual-fuel choices, then on/off
    // firing. Since all are bools, a swapped pair would compile without complaint.
    BurnerChoice burner() const {
        return {eng("optGasNat"), eng("optGasLP"), oil(), eng("optGasNatOil"), eng("optGasLPOil"), onOff()};
    }
    bool horizontal() const { return config("optUnitHHL") || config("OptUnitHBL") || config("OptUnitHTL"); }
    // Checks all nine arrangement buttons. It is separate from horizontal() because a unit with no
    // arrangement also counts as not horizontal there.
    bool arranged() const {
        for (const char* button : {"optUnitHHL", "OptUnitHBL", "OptUnitHTL", "optUnitVB", "optUnitVBL", "optUnitVBR",
                                   "optUnitVT", "optUnitVTL", "optUnitVTR"})
            if (config(button)) return true;
        return false;
    }
};

using Rule = CheckRule<Entries>;

// clang-format off
// Once the output, input and GPH are worked out and the oil limits judged.
const Rule EntryRules[] = {
    {[](const Entries& e) { return e.text("txtTempRise").empty() && !e.oil(); }, TempRiseMissing},
    {[](const Entries& e) { return !e.arranged(); }, "You must select an arrangement before making a selection."},
    {[](const Entries& e) { return e.text("txtCFM").empty(); }, CFMMissing},
};

// Once the gas input and the inlet pressure are worked out.
const Rule GasRules[] = {
    {[](const Entries& e) { return e.p.heating().InletGasWC < 11 && !e.oil(); },
     "Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter your Gas Pressure before making "
     "a selection."},
    {[](const Entries& e) {
         // Judges the pressure as typed, in inches of water column: 28 passes without a regulator
         // and 28.5 is refused. The rule after it covers the other unit at nearly the same
         // pressure, as 1 PSI is about 27.7 inches.
         return e.eng("optInletWC") && e.eng("optInletHighRegNo") && Val(e.text("txtInletGas")) > 28;
     },
     RegulatorAbove28WC},
    {[](const Entries& e) {
         // With the water column button not set, the entry is taken as PSI: 1 passes and 1.5 is
         // refused.
         return !e.eng("optInletWC") && e.eng("optInletHighRegNo") && Val(e.text("txtInletGas")) > 1;
     },
     RegulatorAbove1PSI},
};

// Begins with a blank because it is joined straight onto the option's name. Rules that build their
// text this way leave the fixed message null and supply a function instead.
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
         // Quotes the entry as it was typed. The 90 in the sentence is written out apart from
         // MaxTempRise, so the two have to be changed together. A rise of exactly 90 passes.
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
    {[](const Entries& e) { return e.controls("optRP85mod") && e.eng("optBurnHighLow"); }, ModulatingPanelHighLow},
    {[](const Entries& e) { return e.controls("optRP85mod") && e.onOff(); }, ModulatingPanelOnOff},
    {[](const Entries& e) { return AltitudeFeet(e.text("txtAltitude")) > MaxAltitude; }, nullptr,
     [](const Entries& e) { return AltitudeRefusal(e.text("txtAltitude")); }},
};
// clang-format on

} // namespace

// Hands the output caption, the inlet pressure and its unit to the shared burner calculation, then
// counts the added sections itself. It shows no message; the caller has to look at the result.
bool SetIDHeatingValues(Program& p) {
    const Entries e{p};
    const bool held = SetBurnerHeatingValues(p, e.caption(), e.text("txtInletGas"), e.eng("optInletWC"));
    // Adds up three bools, giving 0 to 3. A filter section counts unless the "no filter" button is
    // set, and the two mixing box buttons count as one section. A filter, a coil housing and a
    // low-leak mixing box make 3.
    p.lineState<IDState>().AddedSections = !e.airflow("optFiltNo") + e.housing("optCoilHousing") +
                                           (e.airflow("optMixBoxYes") || e.airflow("optMixingBoxLowLeak"));
    // Returned only now so that AddedSections is written even when the output could not be held.
    return held;
}

// The heating values are worked out as an argument of the check, so they are in place before the
// first rule reads InletGasWC. The stand is set after the rules have run, and whether or not one
// failed; a horizontal unit with the vertical platform is refused by the rules and left as it is.
void CheckIDInputs(Program& p, short& flag) {
    flag = 0;
    const Entries e{p};
    // An output whose input the program cannot hold as a whole number is refused and carries nothing into
    // the selection.
    RunBurnerCheck<Entries>(e, SetIDHeatingValues(p), {EntryRules, GasRules, OptionRules}, flag);
    // A vertical service platform on a unit that is not horizontal stands on the vertical mounting stand.
    if (!e.horizontal() && e.housing("optPlatformVertical")) p.form(Housing).option("optVerticalMount").setValue(true);
}

} // namespace tolvern::id
