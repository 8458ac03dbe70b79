/*
 * Judges what was entered on the direct-fired screens by running two tables of rules over it, with
 * a message box for each rule that fails. The first table needs only the raw entries and the
 * arrangement. The heating values are then worked out, and the second table, which also reads gas
 * flow and inlet pressure, is applied. A failing rule does not end the run, so one check can show
 * several boxes. A refusal raises the caller's flag, while a warning only shows its text. The
 * tests change nothing themselves, so within a table the row order decides just the order of the
 * boxes.
 */
#include "CheckDFInputs.h"

#include "DFWindows.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/BurnerRules.h"
#include "selection/EntryReadings.h"

#include <string>
#include <utility>

namespace tolvern::df {

namespace {

// The rule tests for more than this, so exactly 6500 passes. The refusal text spells the limit out
// as 6,500, so the two must be changed together.
constexpr double MaxGasCFH = 6500;

// The entries of the direct-fired screens as the rules read them.
struct Entries {
    // Held by reference, so a rule that reads p.heating() sees the values as they stand when it
    // runs, not as they were when the Entries object was made.
    Program& p;
    std::string arrangement; // "HHL", "HBL", "HTL", "VT", "VTL", "VTR", or "" when none is set
    // Stays 0 while EntryRules run and is filled once the heating values are worked out. A
    // pressure test placed among the entry rules would see 0 whatever was typed.
    double inletWC = 0;

    bool eng(const char* name) const { return p.form(Engineering).option(name).value(); }
    bool airflow(const char* name) const { return p.form(Airflow).option(name).value(); }
    // Just the value 1 counts as ticked; a box with another value reads as not ticked.
    bool airflowTicked(const char* name) const { return p.form(Airflow).check(name).value() == 1; }
    bool controls(const char* name) const { return p.form(Controls).option(name).value(); }
    bool controlsTicked(const char* name) const { return p.form(Controls).check(name).value() == 1; }
    bool housing(const char* name) const { return p.form(Housing).option(name).value(); }
    bool config(const char* name) const { return p.form(Configuration).option(name).value(); }
    std::string text(const char* name) const { return p.form(Engineering).textBox(name).text(); }
    // Goes by the first letter of the code: "HBL" is horizontal, "VTR" is upright. With no
    // arrangement set, both this and upright() are false, so the rules built on them stay silent
    // and the gap is reported by its own entry rule.
    bool horizontal() const { return arrangement.starts_with("H"); }
    bool upright() const { return arrangement.starts_with("V"); }
    // Asks the buttons themselves rather than the stored code. The two agree because the V buttons
    // stand last in Arrangements and so win over a horizontal one; moving them up that list could
    // make this and upright() differ.
    bool uprightButton() const { return config("optUnitVTL") || config("optUnitVT") || config("optUnitVTR"); }
    bool regulator() const { return eng("optInletHighReg") || eng("optInletHighRegOther"); }
    // Leaves out 140 and takes in 275.84, the figures that the messages give as 5 and 10 PSI. An
    // inlet of 140 still gets the warning of the band from 14 up, 200 falls here, and 276 goes to
    // the rules for over 10 PSI, so the bands neither overlap nor leave a gap.
    bool psiAbove5() const { return inletWC > 140 && inletWC <= 275.84; }
};

enum class Kind { Refusal, Warning };

// Rows are filled by position, so a row that gives `quoting` must spell out its kind first, and a
// row with only a test and a text is a refusal. Each row needs a message or a `quoting` function,
// since Apply builds a string from `message` when there is nothing to quote, and a null pointer is
// not valid there.
struct Rule {
    // True means the rule is broken. A plain function pointer takes only lambdas without captures,
    // so whatever a test needs must come through Entries.
    bool (*fails)(const Entries&);
    const char* message;
    Kind kind = Kind::Refusal;
    // For the messages that quote an entry: the whole text, in place of `message`.
    std::string (*quoting)(const Entries&) = nullptr;
};

// Shared by the two rows for a regulator by others, one for each pressure band above 140. The
// bands exclude each other, so one run shows it at most once.
const char* const ManifoldNote =
    "High gas pressure regulators for Model Lumo-05 can only accept a maximum gas inlet pressure of 5 PSI. For all "
    "other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. Insure an "
    "appropriate regulator is used if necessary.";
// Shared by the rows for optVertMountingStand and opt53Stand, which refuse the same mistake for
// two different stands.
const char* const StandMessage = "You selected a Mounting Stand for an Upright Configuration with a Horizontal "
                                 "Arrangement. Please correct before continuing.";
// Before the heating values are worked out.
const Rule EntryRules[] = {
    {[](const Entries& e) { return e.text("txtTempRise").empty(); },
     "You must enter a Temperature Rise before making a selection."},
    {[](const Entries& e) { return e.arrangement.empty(); },
     "You must select an arrangement before making a selection."},
    {[](const Entries& e) { return e.text("txtCFM").empty(); }, "You must enter CFM before making a selection."},
    {[](const Entries& e) { return e.controls("optBMSAMVAV") && (e.eng("optMUA") || e.eng("optFR")); },
     "You have selected BMS Ready Control Package with BMS-Controlled Dampers. This option is only available with the "
     "AM and VAV Configuration options. This issue must be corrected before making a selection."},
};

// After them, in this order.
// clang-format off
const Rule Rules[] = {
    {[](const Entries& e) { return e.inletWC < 7; },
     "Your Gas Pressure is too low. Please re-enter your Gas Pressure before making a selection."},
    {[](const Entries& e) { return e.p.heating().GasCFH > MaxGasCFH; }, nullptr, Kind::Refusal,
     [](const Entries& e) {
         // GasCFH is written by SetDFHeatingValues, which is why this row belongs to the second
         // table: among the entry rules it would judge the figure left from before this check.
         return "Your Capacity is " + NumberText(e.p.heating().GasCFH) +
                ", which is exceeds program limits of 6,500. This issue must be corrected before making a selection.";
     }},
    {[](const Entries& e) { return e.inletWC >= 7 && e.inletWC <= 14 && e.regulator(); },
     "All manifolds can accept a maximum of 14\" W.C. without the use of a regulator.", Kind::Warning},
    {[](const Entries& e) { return e.inletWC > 14 && e.inletWC <= 140; },
     "Lumo-05-Lumo-30 ANSI-compliant manifolds can accept a maximum of 14\" W.C. while Lumo-40-Lumo-50 ANSI-compliant "
     "manifolds and all FM-Compliant manifolds (regardless of model) can accept a maximum of 5 PSI. Insure an "
     "appropriate regulator is used if necessary.", Kind::Warning},
    {[](const Entries& e) { return e.psiAbove5() && e.eng("optInletHighReg"); },
     "High gas pressure regulators for Model Lumo-05 can only accept a maximum gas inlet pressure of 5 PSI. If "
     "choosing a Lumo-05 with a gas pressure of more than 5 PSI, choose the \"Regulator by Others\" option. For all "
     "other Models, the high gas pressure regulator can accept a maximum gas inlet pressure of 10 PSI. Insure an "
     "appropriate regulator is used if necessary.", Kind::Warning},
    {[](const Entries& e) { return e.psiAbove5() && e.eng("optInletHighRegOther"); }, ManifoldNote, Kind::Warning},
    {[](const Entries& e) { return e.psiAbove5() && e.eng("optInletHighRegNo"); },
     "For gas inlet pressure over 5 PSI, the \"Regulator\" or \"Regulator by Others\" option must be selected."},
    {[](const Entries& e) { return e.inletWC > 275.84 && (e.eng("optInletHighRegNo") || e.eng("optInletHighReg")); },
     "For gas inlet pressures over 10 PSI, the \"Regulator by Others\" option must be selected."},
    {[](const Entries& e) { return e.inletWC > 275.84 && e.eng("optInletHighRegOther"); }, ManifoldNote, Kind::Warning},
    {[](const Entries& e) { return e.eng("optVol2081") && e.eng("optMtrTEFCStd"); },
     "You've selected a 208/1/60 Voltage with a TEFC Motor. Please contact Tolvern Engineering LLC at (555) "
     "555-0100 for your customized selection."},
    {[](const Entries& e) { return e.eng("optVol2301") && e.eng("optMtrTEFCStd"); },
     "You've selected a 230/1/60 Voltage with a TEFC Motor. Please contact Tolvern Engineering LLC at (555) "
     "555-0100 for your customized selection."},
    {[](const Entries& e) { return Val(e.text("txtTempRise")) > MaxTempRise; }, nullptr, Kind::Refusal,
     [](const Entries& e) {
         // Quotes the box as typed, while the test compares the number Val reads from it. A rise
         // of exactly 100 passes. The text names 100 itself, so it must follow a change of
         // MaxTempRise.
         return "Your temperature rise is " + e.text("txtTempRise") +
                " degrees.  The maximum temperature rise is 100 degrees.  Please re-enter your temperature rise.";
     }},
    {[](const Entries& e) { return e.eng("optLocateIn") && !e.housing("optCurbNo"); },
     "You have selected a curb with an indoor unit. This combination is not available. Please re-enter the "
     "Engineering screen to select an outdoor unit, or re-enter the Housing screen to de-select the curb."},
    {[](const Entries& e) { return e.eng("optLocateOut") && e.housing("optSFrame"); },
     "You have selected a Suspension Frame with an Outdoor Unit. This combination is not available. Please correct "
     "this issue before continuing."},
    {[](const Entries& e) { return e.eng("optLocateOut") && e.horizontal() && e.airflow("optHoodNo"); },
     "A hood is required on outdoor units with a Horizontal Configuration. You have not selected a Hood option. "
     "Please correct before continuing."},
    {[](const Entries& e) { return e.housing("optVertMountingStand") && e.horizontal(); }, StandMessage},
    {[](const Entries& e) { return e.housing("opt53Stand") && e.horizontal(); }, StandMessage},
    {[](const Entries& e) { return e.housing("optLegs46") && e.upright(); },
     "You selected 46\" Legs for a Horizontal Configuration with an Upright Arrangement. Please correct before "
     "continuing."},
    {[](const Entries& e) { return e.housing("optServPlat") && e.horizontal(); },
     "You selected a Service Platform with a Horizontal Arrangement. A Service Platform is only available on "
     "Upright Configurations. Please correct before continuing."},
    {[](const Entries& e) { return e.airflow("optHeadSplashPlate") && e.upright(); },
     "You selected a Splash Plate with an Upright Configuration. This combination is not available. Please correct "
     "before continuing."},
    {[](const Entries& e) { return e.housing("optSFrame") && e.upright(); },
     "You selected a Suspension Frame with an Upright Configuration. This combination is not available. Please "
     "correct before continuing."},
    {[](const Entries& e) { return e.uprightButton() && !e.housing("optCurbNo"); },
     "You have selected an Upright Configuration with a Curb. This combination is not available. Please re-enter "
     "the arrangement screen or the Options screen to correct this issue."},
    {[](const Entries& e) { return e.uprightButton() && !e.airflow("optHoodNo"); },
     "You have selected an Upright Configuration with a Hood. This combination is not available. Please re-enter "
     "the arrangement screen or the Options screen to correct this issue."},
    {[](const Entries& e) {
         // Either package together with either signal conditioner box is enough, and ticking both
         // boxes still gives one message because this is a single row.
         return (e.controls("optBMSAMVAV") || e.controls("optBMSReady")) &&
                (e.controlsTicked("chkSigCond10V") || e.controlsTicked("chkSigCond420ma"));
     },
     "You have selected a BMS Ready Control Package, which includes a signal conditioner. You have also selected the "
     "signal conditioner under \"Miscellaneous Controls\". Two signal conditioners are not required. You may wish to "
     "remove it.", Kind::Warning},
    {[](const Entries& e) { return e.eng("optVAV") && e.eng("optVol2081"); },
     "You selected a VAV Style Configuration with 208/1 voltage. Please contact Tolvern, LCC for a customized "
     "selection."},
    {[](const Entries& e) { return e.eng("optVAV") && e.eng("optVol2301"); },
     "You selected a VAV Style Configuration with 230/1 voltage. Please contact Tolvern, LCC for a customized "
     "selection."},
    {[](const Entries& e) { return e.eng("optVAV") && e.eng("optVol5753"); },
     "You selected a VAV Style Configuration with 575/3 voltage. Please contact Tolvern, LCC for a customized "
     "selection."},
    {[](const Entries& e) { return e.housing("optLegs96") && e.horizontal(); },
     "You selected 96\" Legs for a Horizontal Arrangement. Please correct before continuing."},
    {[](const Entries& e) { return e.housing("optLegs24") && e.upright(); },
     "You selected 24\" Legs for an Upright Arrangement. Please correct before continuing."},
    {[](const Entries& e) { return e.housing("optLegs36") && e.upright(); },
     "You selected 36\" Legs for an Upright Arrangement. Please correct before continuing."},
    {[](const Entries& e) { return e.airflowTicked("chkVFDUnit") && e.airflowTicked("chkVFDExUnit"); },
     "You selected VFD for Unit and VFD for Exhaust (Power by Unit). Please contact Tolvern for a customized "
     "selection."},
    {[](const Entries& e) { return e.airflowTicked("chkVFDExUnit") && e.eng("optVol2081"); },
     "You selected VFD for Unit (Powered by Unit) with a 208/1/60 Voltage. Please contact Tolvern for a customized "
     "selection."},
    {[](const Entries& e) { return e.airflowTicked("chkVFDExUnit") && e.eng("optVol5753"); },
     "You selected VFD for Unit (Powered by Unit) with a 575/3/60 Voltage. Please contact Tolvern for a customized "
     "selection."},
    {[](const Entries& e) { return AltitudeFeet(e.text("txtAltitude")) > MaxAltitude; }, nullptr, Kind::Refusal,
     [](const Entries& e) { return AltitudeRefusal(e.text("txtAltitude")); }},
};
// clang-format on

// The arrangement buttons in the order they are read: a later set button wins.
const std::pair<const char*, const char*> Arrangements[] = {{"optUnitHHL", "HHL"}, {"OptUnitHBL", "HBL"},
                                                            {"OptUnitHTL", "HTL"}, {"optUnitVT", "VT"},
                                                            {"optUnitVTL", "VTL"}, {"optUnitVTR", "VTR"}};

// Only ever raises the flag: a rule that passes returns at once and leaves it alone, so a later
// pass cannot undo an earlier refusal.
void Apply(const Rule& rule, const Entries& e, short& flag) {
    if (!rule.fails(e)) return;
    // The quoting function comes first, because rows that have one carry a null `message`.
    e.p.MsgBox(rule.quoting ? rule.quoting(e) : std::string(rule.message));
    if (rule.kind == Kind::Refusal) flag = 1;
}

} // namespace

// Takes the output from the caption shown on the Engineering screen, so that label must be up to
// date before the call. The result is handed back for the caller to report; the refusal flag is
// not touched here.
bool SetDFHeatingValues(Program& p) {
    Form& eng = p.form(Engineering);
    // The inlet pressure goes in as typed, together with whether optInletWC is set, so the number
    // is not read without its unit choice.
    return SetOutputHeatingValues(p, eng.label("lblBTUH").caption(), 1000, eng.textBox("txtInletDFGas").text(),
                                  eng.option("optInletWC").value());
}

// The order is fixed: arrangement, entry rules, heating values, inlet pressure, then the remaining
// rules. Each stage fills what the next one reads.
void CheckDFInputs(Program& p, short& flag) {
    // Cleared first, since Apply never lowers it and a refusal from an earlier check would
    // otherwise stick.
    flag = 0;
    Entries e{p, ""};
    // Runs through the whole list without stopping, so with both optUnitHHL and optUnitVT set the
    // code ends as "VT". With no button set it stays empty, which an entry rule refuses.
    for (const auto& [button, code] : Arrangements)
        if (e.config(button)) e.arrangement = code;
    // A refusal here does not return early: the heating values are still worked out and the second
    // table still runs, so those steps must cope with empty entries.
    for (const Rule& rule : EntryRules)
        Apply(rule, e, flag);

    // A capacity the program cannot hold is refused, and no capacity is carried into the selection.
    if (!SetDFHeatingValues(p)) {
        // Reported here rather than by a table row, because the failure is known only from the
        // return value. The flag is therefore set by hand, and the checks below go on.
        p.MsgBox(CapacityUnreadable);
        flag = 1;
    }

    // Must follow SetDFHeatingValues, which writes InletGasWC. Left at its initial 0, the pressure
    // would fail the test for less than 7 on each run.
    e.inletWC = p.heating().InletGasWC;
    for (const Rule& rule : Rules)
        Apply(rule, e, flag);
}

} // namespace tolvern::df
