/*
 * Judges the entries of the Vesk screens with two tables of rules, each rule pairing a test with a
 * message or with a function that builds one. The tests read the screens through Entries, which
 * looks a control up on each call and stores no entry itself. CheckVeskInputs runs the first
 * table, has the heating values worked out, refuses an output that cannot be used, and then runs
 * the second table. That order matters because the second table reads the gas flow and inlet
 * pressure set in between. A failed rule does not end the walk, so one check can bring several
 * messages.
 */
#include "CheckVeskInputs.h"

#include "VeskFilterSections.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "modVeskSelection.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/BurnerRules.h"
#include "selection/EntryReadings.h"

#include <algorithm>
#include <span>
#include <string>

namespace tolvern::vesk {

namespace {

// The limit itself passes: 5000 feet is taken and 5001 is refused. The altitude rule's message
// spells the number out, so the two have to change together.
constexpr double MaxAltitudeFeet = 5000;
// Held against two different figures: the InletGasWC worked out from the entry, whatever its unit,
// and the typed number itself when W.C. is chosen. A W.C. entry that is too low can therefore
// bring both messages.
constexpr double MinInletWC = 7;
// Bounds only an entry typed in W.C.; a P.S.I. entry has no upper limit in this check, beyond the
// regulator choice asked for above ManifoldWC.
constexpr double MaxInletWC = 700;
// 5 P.S.I.: what every Vesk manifold takes without a high-pressure regulator.
constexpr double ManifoldWC = 140;
// The capacity message quotes this limit as 14,000 in its own text, so a new value has to be
// written there as well. A flow of exactly 14000 passes.
constexpr double MaxGasCFH = 14000;

// Read together through hood(), which asks only whether one of these is chosen. The inlet plenum
// is left out because the upright rules judge it separately.
const char* const Hoods[] = {"optHoodUnpainted", "optHoodUnPaintAlum", "optHoodUnpaintML",
                             "optHoodPainted",   "optHoodPaintAlum",   "optHoodPaintML"};
// The P.S.I. entries below 6 a Vesk gas train is rated for, as typed.
const char* const RatedPSI[] = {"0.5", "1", "1.5", "2", "3", "4", "5"};

// The entries of the Vesk screens as the rules read them.
struct Entries {
    // A reference, so the const readers below can still reach the program's forms, and later rules
    // see what is written to the program after this object is made. The heating values depend on
    // that, being set between the two tables.
    Program& p;

    // The five readers from here to controls() differ only in the window they look on. Control
    // names are plain strings the compiler cannot check against a screen, so a new rule has to
    // pick the reader whose window holds the button.
    bool config(const char* name) const { return p.form(Configuration).chosen(name); }
    bool eng(const char* name) const { return p.form(Engineering).chosen(name); }
    bool airflow(const char* name) const { return p.form(Airflow).chosen(name); }
    bool housing(const char* name) const { return p.form(Housing).chosen(name); }
    bool controls(const char* name) const { return p.form(Controls).chosen(name); }
    // Counts a box only at the value 1. The OA sleeve rule does not go through here and takes
    // every value other than 0 as ticked.
    bool ticked(const char* window, const char* name) const { return p.form(window).check(name).value() == 1; }
    // Handed on exactly as typed, since several rules need the characters and not the number: an
    // empty entry must stay distinct from 0, and a decimal point must still be there to be found.
    std::string text(const char* name) const { return p.form(Engineering).textBox(name).text(); }

    bool fanOnly() const { return config("optFanOnly"); }
    bool fr() const { return eng("optFR"); }
    // Takes a span so that a list of button names of any length can be passed; an empty list gives
    // false.
    bool anyAirflow(std::span<const char* const> names) const {
        return std::any_of(names.begin(), names.end(), [this](const char* n) { return airflow(n); });
    }
    // Looked up afresh on each call. The result can be null, which is why both readers below test
    // it before looking at the section.
    const VeskFilterSection* section() const { return ChosenFilterSection(p.form(Airflow)); }
    // What the left and right return rules ask for; a mix box of another kind does not satisfy
    // them. A fan-only unit with a left return and no filter section fails both the left return
    // rule and the fan-only return rule, so the user sees two messages.
    bool sideMixBox() const { return section() && section()->kind == SectionKind::SideMixBox; }
    bool mixBox() const { return section() && IsMixBox(*section()); }
    bool hood() const { return anyAirflow(Hoods); }
    // Not the plain opposite of optEvapNo: while none of the three is chosen, this is false and
    // optEvapNo is false too. Rules that test !optEvapNo therefore fire in that state, and rules
    // that use this one do not.
    bool evap() const { return housing("optEvap550") || housing("optEvap750"); }
    // Also true while no cabinet option is chosen at all, so the gas rules run in that case as
    // well, next to the message that asks for the option.
    bool burner() const { return !fanOnly(); }
    // The typed number with no unit applied: 7 is 7 for W.C. and for P.S.I. alike. Rules that need
    // one common unit read InletGasWC from the heating values instead.
    double inletEntry() const { return Val(text("txtInletGas")); }
    // Takes an entry in one of two ways: it is in the list of rated entries, or it is a whole
    // number above 5. So 1.5 and 6 pass, while 4.5 and 7.5 are refused, and an empty entry is
    // refused because it is neither listed nor above 5.
    bool ratedPSI() const {
        const std::string entry = text("txtInletGas");
        // Compares text, not values, so 0.50 and 5.0 do not match 0.5 and 5. Having a decimal
        // point, they fail the next test too.
        if (std::find(std::begin(RatedPSI), std::end(RatedPSI), entry) != std::end(RatedPSI)) return true;
        // The search for a point is what makes this mean a whole number; the value alone would let
        // 7.5 through.
        return entry.find('.') == std::string::npos && inletEntry() > 5;
    }
};

using Rule = CheckRule<Entries>;

// The maximum comes in as text, apart from the constant the rule compares with, so a change to
// MaxRiseNatural or MaxRisePropane also needs the matching literal in the rule that calls this. A
// natural gas rise of 120 is reported against 110, while 110 itself passes.
std::string RiseTooHigh(const Entries& e, const char* fuel, const char* maximum) {
    return "Your temperature rise is " + e.text("txtTempRise") +
           " degrees, which is too high. Maximum Temperature rise for " + fuel + " is " + maximum +
           " degrees. Please re-enter your temperature rise.";
}

// clang-format off
// The choices of the Arrangement screen and the entries, before the heating values are worked out.
const Rule EntryRules[] = {
    {[](const Entries& e) { return !e.config("optHor") && !e.config("optVert"); },
     "Please select Horizontal or Upright Unit Orientation before continuing."},
    {[](const Entries& e) {
         // No return is an answer of its own here, so the rule fails only when none of the five
         // buttons is chosen. Whether the chosen return suits the cabinet is left to the second
         // table.
         return !e.config("optReturnBottom") && !e.config("optReturnLeft") && !e.config("optReturnRight") &&
                !e.config("optReturnEnd") && !e.config("optNoReturn");
     },
     "Please select your Return Orientation before continuing."},
    {[](const Entries& e) { return !e.config("optRHControls") && !e.config("optLHControls"); },
     "Please select Right Hand Controls or Left Hand Controls before continuing."},
    {[](const Entries& e) { return !e.config("optFanBurner") && !e.fanOnly() && !e.config("optBurnerOnly"); },
     "Please select your Cabinet Option before continuing."},
    {[](const Entries& e) {
         // Unlike the return, the discharge has no button for none: one of these five must be
         // chosen, for a fan-only unit as well.
         return !e.config("optDischBottom") && !e.config("optDischEnd") && !e.config("optDischLeft") &&
                !e.config("optDischRight") && !e.config("optDischUp");
     },
     "Please select your Discharge Orientation before continuing."},
    {[](const Entries& e) { return AltitudeFeet(e.text("txtAltitude")) > MaxAltitudeFeet; },
     "You have entered an altitude above 5000 feet. Please contact Tolvern Engineering LLC for customized selection "
     "and pricing."},
    {[](const Entries& e) { return e.text("txtTempRise").empty() && !e.fanOnly(); }, TempRiseMissing},
    {[](const Entries& e) { return e.text("txtCFM").empty(); }, CFMMissing},
};

// Once the heating values are worked out, in this order.
const Rule Rules[] = {
    {[](const Entries& e) { return e.burner() && e.p.heating().InletGasWC < MinInletWC; },
     "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection."},
    {[](const Entries& e) { return e.p.heating().GasCFH > MaxGasCFH; }, nullptr,
     [](const Entries& e) {
         // Built when the rule fails because it quotes the computed capacity, hence the null in
         // place of a fixed message.
         return "Your Capacity is " + NumberText(e.p.heating().GasCFH) +
                ", which exceeds program limits of 14,000. Please Contact Tolvern for customized selection and "
                "pricing.";
     }},
    {[](const Entries& e) {
         // Both ends pass: 7 and 700 are taken, 6 and 701 are not. The point is looked for in the
         // text, so 7.0 is refused although its value is within the range.
         return e.burner() && e.eng("optInletWC") &&
                (e.inletEntry() < MinInletWC || e.inletEntry() > MaxInletWC ||
                 e.text("txtInletGas").find('.') != std::string::npos);
     },
     "Valid Inputs for Inlet Gas Pressure include only whole numbers between 7 - 700 for W.C. units. Please correct "
     "before continuing."},
    {[](const Entries& e) { return e.burner() && e.eng("optInletPSI") && !e.ratedPSI(); },
     "Valid inputs for Inlet Gas Pressure for P.S.I. units are 0.5, 1, 1.5, 2, 3, 4, 5, or above 5 must be a whole "
     "number. Please correct before continuing."},
    {[](const Entries& e) {
         // Forms a pair with the next rule, split at ManifoldWC. At exactly 140 a regulator is
         // refused and going without one is accepted; above 140 it is the other way round. The
         // lower bound keeps a pressure already reported as too low from drawing this message as
         // well.
         return e.burner() && (e.eng("optInletHighReg") || e.eng("optInletHighRegOther")) &&
                e.p.heating().InletGasWC >= MinInletWC && e.p.heating().InletGasWC <= ManifoldWC;
     },
     "All Vesk Series manifolds are capable of handling an inlet gas pressure of 5 PSI without the use of an "
     "additional high pressure regulator. Please correct before continuing."},
    {[](const Entries& e) { return e.burner() && e.p.heating().InletGasWC > ManifoldWC && e.eng("optInletHighRegNo"); },
     "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" option must be selected. Please "
     "correct before continuing."},
    {[](const Entries& e) { return Val(e.text("txtTempRise")) > MaxRiseNatural && e.eng("optFuelNat"); }, nullptr,
     [](const Entries& e) { return RiseTooHigh(e, "Natural Gas", "110"); }},
    {[](const Entries& e) { return Val(e.text("txtTempRise")) > MaxRisePropane && e.eng("optFuelLP"); }, nullptr,
     [](const Entries& e) { return RiseTooHigh(e, "Propane Fuel", "100"); }},
    {[](const Entries& e) { return e.eng("optLocateIn") && !e.housing("optCurbNo"); },
     "You have selected a curb with an indoor unit. This combination is not available. Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {[](const Entries& e) { return e.fr() && e.airflow("optHoodUnpainted"); },
     "You selected an Unpainted hood with an FR Cabinet Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.fr() && e.airflow("optHoodUnPaintAlum"); },
     "You selected an Unpainted hood with Aluminum Filters, with an FR Cabinet Configuration. This combination is not "
     "available. Please correct before continuing."},
    {[](const Entries& e) { return e.fr() && e.airflow("optHoodUnpaintML"); },
     "You selected an Unpainted hood with Moisture Limiters, with an FR Cabinet Configuration. This combination is "
     "not available. Please correct before continuing."},
    {[](const Entries& e) { return e.fr() && e.airflow("optHoodPainted"); },
     "You selected a Painted hood with an FR Cabinet Configuration. This combination is not available. Please correct "
     "before continuing."},
    {[](const Entries& e) { return e.fr() && e.airflow("optHoodPaintML"); },
     "You selected a Painted hood with Moisture Limiters, with an FR Cabinet Configuration. This combination is not "
     "available. Please correct before continuing."},
    {[](const Entries& e) { return e.airflow("optLouver") && !e.fr(); },
     "You selected an OA Louver, which is only available with an FR Cabinet Configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.p.form(Airflow).check("chkOASleeve").value() != 0 && !e.fr(); },
     "You selected an OA Sleeve, which is only available with an FR Cabinet Configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.p.lineState<VeskState>().VeskMixBox && (e.eng("optMUA") || e.eng("optVAV")); },
     "You selected a Mix Box, which is only available with FR or AM Cabinet Configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.airflow("optDamperMot") && (e.eng("optAM") || e.eng("optVAV")); },
     "You selected a Motorized Inlet Damper, which is only available with MUA or FR Cabinet Configuration. Please "
     "correct before continuing."},
    {[](const Entries& e) { return (e.housing("optExhHood") || e.housing("optExhHoodNo")) && !e.eng("optAM"); },
     "You selected an Exhaust Mode, which is only available with an AM Cabinet Configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return !e.housing("optVibeNo") && !e.config("optHor"); },
     "You selected Vibration Isolation with a Upright Unit Configuration. Vibration Isolation is only available with "
     "a Horizontal Configuration. Please correct before continuing."},
    {[](const Entries& e) { return e.evap() && e.fr(); },
     "You selected Evaporative Cooling, which is not available with an FR Cabinet Configuration. Please correct "
     "before continuing."},
    {[](const Entries& e) { return !e.housing("optPaintStd") && e.eng("optVAV"); },
     "You selected Special Paint, which is not available with a VAV Cabinet Configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnEnd") && !e.fr(); },
     "You selected an End Return. An End return is only available with a FR configuration. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optDischUp") && e.eng("optVAV"); },
     "You selected an Up Discharge orientation with a VAV Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.config("optDischRight") && e.eng("optVAV"); },
     "You selected an Right Discharge orientation with a VAV Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.config("optDischLeft") && e.eng("optVAV"); },
     "You selected a Left Discharge orientation with a VAV Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.eng("optAM") && e.config("optNoReturn"); },
     "You selected an AM Configuration and did not select a Return Option. A Return Option is required for an AM "
     "Configuration. Please correct before continuing."},
    {[](const Entries& e) { return e.config("optReturnBottom") && e.eng("optMUA"); },
     "You selected a Bottom Return with a MUA Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnBottom") && e.eng("optVAV"); },
     "You selected a Bottom Return with a VAV Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnEnd") && e.eng("optMUA"); },
     "You selected a End Return with a MUA Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnEnd") && e.eng("optVAV"); },
     "You selected a End Return with a VAV Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnRight") && e.eng("optMUA"); },
     "You selected a Right Return with a MUA Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnRight") && e.fr(); },
     "You selected a Right Return with a FR Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnRight") && e.eng("optVAV"); },
     "You selected a Right Return with a VAV Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnLeft") && e.eng("optMUA"); },
     "You selected a Left Return with a MUA Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnLeft") && e.fr(); },
     "You selected a Left Return with a FR Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optReturnLeft") && e.eng("optVAV"); },
     "You selected a Left Return with a VAV Configuration. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) {
         // Stands are recognised by optStandNo not being chosen, so a new kind of stand is covered
         // without a change here. A new kind of curb, in contrast, has to be added to the test.
         return (e.housing("optUnitCurb") || e.housing("optCurbByOthers")) && !e.housing("optStandNo");
     },
     "You selected both a Curb and Legs or Stands. This combination is not available. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.config("optVert") && e.hood(); },
     "You selected a Hood with an Upright Configuration. This combination is not available. Please correct before "
     "continuing."},
    // The plenum is judged only where no hood already was.
    {[](const Entries& e) { return e.config("optVert") && !e.hood() && e.airflow("optPlenumML"); },
     "You selected an Inlet Plenum with an Upright Configuration. This combination is not available. Please correct "
     "before continuing."},
    {[](const Entries& e) { return e.config("optHor") && e.housing("optUprightBase"); },
     "You selected an Upright Plenum Base with a Horizontal Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.config("optHor") && e.housing("optUprightStand"); },
     "You selected an Upright Stand with a Horizontal Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) {
         // Covers the control panels, which are option buttons; the next rule covers the check
         // boxes with the same words. A choice in both groups without evaporative cooling shows
         // the message twice.
         return e.housing("optEvapNo") && (e.controls("optCP1") || e.controls("optCP2") || e.controls("optCP3"));
     },
     "You selected an Evap Control and have not selected Evaporative Cooling. This combination is not available. "
     "Please correct before continuing."},
    {[](const Entries& e) {
         // One ticked box is enough to fail, and several ticked boxes still give a single message.
         return e.housing("optEvapNo") &&
                (e.ticked(Controls, "chkRoomStat") || e.ticked(Controls, "chkHumidistat") ||
                 e.ticked(Controls, "chkMarineLight") || e.ticked(Controls, "chkViewPort"));
     },
     "You selected an Evap Control and have not selected Evaporative Cooling. This combination is not available. "
     "Please correct before continuing."},
    {[](const Entries& e) { return e.ticked(Configuration, "chkTOA") && !e.fr(); },
     "You selected Top Outside Air with a Cabinet Configuration other than FR. This combination is not available. "
     "Please correct before continuing."},
    {[](const Entries& e) { return e.config("optVert") && !e.housing("optEvapNo"); },
     "You selected Evaporative Cooling with an Upright unit. Please contact Tolvern, LCC for a customized "
     "selection."},
    {[](const Entries& e) { return e.config("optVert") && !e.housing("optCoilCabNo"); },
     "You selected a Cooling Coil Section with an Upright unit. Please contact Tolvern, LCC for a customized "
     "selection."},
    {[](const Entries& e) { return e.mixBox() && e.evap(); },
     "You selected an Evap Section with a Mix Box Section. Please contact Tolvern, LCC for a customized selection."},
    {[](const Entries& e) {
         // All three choices, from two screens, must be present together; any two of them pass
         // this rule.
         return e.ticked(Housing, "chkPlatBasic") && e.eng("optVAV") && e.housing("optVibeSuspend");
     },
     "You selected Suspended Vibration Isolation and a Service Platform with a VAV cabinet configuration. This "
     "combination is not available. Plese correct before continuing."},
    {[](const Entries& e) { return e.eng("optVol5753"); },
     "You have selected 575/3/60 Voltage. Please contact Tolvern, LCC for a customized selection."},
    {[](const Entries& e) { return e.config("optReturnLeft") && !e.sideMixBox(); },
     "You have selected a Left Return Orientation. This orientation is only available with a MixBox with Side Return, "
     "which is not currently selected. Please correct before continuing."},
    {[](const Entries& e) { return e.config("optReturnRight") && !e.sideMixBox(); },
     "You have selected a Right Return Orientation. This orientation is only available with a MixBox with Side "
     "Return, which is not currently selected. Please correct before continuing."},
    {[](const Entries& e) { return e.fanOnly() && !e.config("optNoReturn") && !e.mixBox(); },
     "You have selected a Fan Section Only with a Return Orientation. No Mix Box has been selected. A Return "
     "Orientation is only required with a Mix Box. Please correct before continuing."},
    {[](const Entries& e) { return e.fanOnly() && e.config("optReturnEnd") && e.mixBox(); },
     "You have selected a Fan Section Only with a Mix Box. The Return Orientation you selected (End) is not "
     "available with this configuration. Please correct before continuing."},
};
// clang-format on

} // namespace

// The result goes back through `flag` alone, while the messages are shown as the rules run. The
// caller should look at `flag` only after the return, because a later rule can still fail after
// earlier ones have passed.
void CheckVeskInputs(Program& p, short& flag) {
    // Cleared first, so that a failure left in the caller's variable by an earlier check does not
    // count against this one.
    flag = 0;
    const Entries e{p};
    // None of these rules reads the heating values, which at this point are still whatever was
    // there before the check.
    for (const Rule& rule : EntryRules)
        ApplyRule(rule, e, flag);

    Form& eng = p.form(Engineering);
    // The output is taken from the engineering screen's label and not worked out here from airflow
    // and rise, so the label has to be up to date when the check runs. The text is kept because it
    // is tested again below.
    const std::string caption = eng.label("lblBTUH").caption();
    // Has to come before the second table, whose pressure, capacity and regulator rules read the
    // values set here. Fuel is passed as natural gas or not, and the unit as W.C. or not.
    const bool held = SetOutputHeatingValues(p, caption, VeskBTUHPerCFH(e.eng("optFuelNat")), e.text("txtInletGas"),
                                             e.eng("optInletWC"));
    // A burner needs an output it can fire: one the program cannot hold, or none at all from an airflow or
    // rise of 0, is refused here, so no selection is made from it. An empty entry has already been named by
    // its own rule.
    const bool entered = !e.text("txtCFM").empty() && !e.text("txtTempRise").empty();
    // A fan-only unit is left out, having no burner to fire. With an airflow of 0 and a rise of 80
    // both entries are filled in, so `entered` is true and the blank caption leads to the refusal.
    if (e.burner() && entered && (!held || caption == " ")) {
        // Shown directly and not as a table rule, because the outcome in `held` is local to this
        // function and Entries has no access to it.
        p.MsgBox(CapacityUnreadable);
        flag = 1;
    }
    // Runs even after the output was refused, so the user also hears of conflicts that have
    // nothing to do with heating.
    for (const Rule& rule : Rules)
        ApplyRule(rule, e, flag);
}

} // namespace tolvern::vesk
