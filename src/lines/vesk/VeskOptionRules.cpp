/*
 * Keeps choices on one screen from standing beside choices on another that exclude them. One table
 * of rules is used from two directions: a guard on each ruled button tests it as it is clicked,
 * and ApplyVeskOptionRules tests it again when the screen it depends on changes. Both end in
 * Refuse, which shows the rule's message and puts the neutral option back or clears the check box.
 * The cabinet buttons trigger the second pass themselves; the orientation relies on a caller to
 * run it.
 */
#include "VeskOptionRules.h"

#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "program/Program.h"

#include <string_view>
#include <vector>

namespace tolvern::vesk {

namespace {

const char* const PaintMessage = "Paint is not available with FR Configuration!";
const char* const EvapMessage = "Evaporative Cooling is not available with FR Configuration!";
const char* const ExhaustMessage = "Exhaust Mode is only available with AM Cabinet Configuration!";
const char* const VibrationMessage = "Vibration Isolation is only available on Horizontal Configuration. You have "
                                     "selected an Upright Configuration.";
const char* const MixBoxMessage = "Mix Box is not available with MUA or VAV Configuration!";
const char* const VFDMessage =
    "Variable Frequency Drive Motor Kit add is only available on MUA Cabinet Configurations.";

// clang-format off
const VeskOptionRule FixedRules[] = {
    {Airflow, "optHoodUnpainted", Engineering, {"optFR"}, false,
     "Unpainted Hood is not available with FR Configuration!", "optHoodNo"},
    {Airflow, "optHoodUnPaintAlum", Engineering, {"optFR"}, false,
     "Unpainted Hood with Aluminum Filters is not available with FR Configuration!", "optHoodNo"},
    {Airflow, "optHoodUnpaintML", Engineering, {"optFR"}, false,
     "Unpainted Hood with Moisture Limiters is not available with FR Configuration!", "optHoodNo"},
    {Airflow, "optHoodPainted", Engineering, {"optFR"}, false,
     "Painted Hood is not available with FR Configuration!", "optHoodNo"},
    {Airflow, "optHoodPaintML", Engineering, {"optFR"}, false,
     "Painted Hood with Moisture Limiters is not available with FR Configuration!", "optHoodNo"},
    {Airflow, "optLouver", Engineering, {"optFR"}, true,
     "OA Louver is ONLY available with FR Configuration!", "optHoodNo"},
    {Airflow, "chkOASleeve", Engineering, {"optFR"}, true,
     "OA Sleeve is ONLY available with FR Configuration!", nullptr},
    {Airflow, "optDamperMot", Engineering, {"optVAV", "optAM"}, false,
     "Motorized Inlet Damper is not available with VAV or AM Configuration!", "optDamperNo"},
    {Housing, "optExhHood", Engineering, {"optAM"}, true, ExhaustMessage, "optExhNo"},
    {Housing, "optExhHoodNo", Engineering, {"optAM"}, true, ExhaustMessage, "optExhNo"},
    {Housing, "optEvap550", Engineering, {"optFR"}, false, EvapMessage, "optEvapNo"},
    {Housing, "optEvap750", Engineering, {"optFR"}, false, EvapMessage, "optEvapNo"},
    {Housing, "optEnamel", Engineering, {"optFR"}, false, PaintMessage, "optPaintStd"},
    {Housing, "optEpoxy", Engineering, {"optFR"}, false, PaintMessage, "optPaintStd"},
    {Engineering, "optVFD", Engineering, {"optMUA"}, true, VFDMessage, "optNoMotorKitAdds"},
    {Housing, "optVibePlatform", Configuration, {"optVert"}, false, VibrationMessage, "optVibeNo"},
    {Housing, "optVibeCurb", Configuration, {"optVert"}, false, VibrationMessage, "optVibeNo"},
    {Housing, "optVibeSuspend", Configuration, {"optVert"}, false, VibrationMessage, "optVibeNo"},
};
// clang-format on

// Every mix box goes only with an AM or FR cabinet; it gives way to "Filter Section Not Required ", whose own
// click then runs the extra-filter rule and clears the section flags.
const std::initializer_list<const char*> MixBoxRefusedWith = {"optMUA", "optVAV"};
// Built once, on the first call, and not changed afterwards. The click guards hold references to
// these elements, so the vector has to stay alive and must not grow or be reordered later.
const std::vector<VeskOptionRule>& Rules() {
    static const std::vector<VeskOptionRule> rules = [] {
        std::vector<VeskOptionRule> all(std::begin(FixedRules), std::end(FixedRules));
        for (const VeskFilterSection& section : VeskFilterSections)
            if (IsMixBox(section))
                all.push_back(
                    {Airflow, section.button, Engineering, MixBoxRefusedWith, false, MixBoxMessage, "optFiltNo"});
        return all;
    }();
    return rules;
}

// The cabinet configuration's buttons: setting any of them may refuse a choice another screen holds.
const char* const CabinetConfigurations[] = {"optMUA", "optFR", "optAM", "optVAV"};

// A rule without a neutral option is about a check box, as with chkOASleeve; every other rule
// names an option button.
bool Holds(Form& f, const VeskOptionRule& rule) {
    return rule.neutral ? f.option(rule.name).value() : f.check(rule.name).value() == 1;
}

// Reading the other screen loads it, hidden, with its first choices when it was never shown.
bool Refused(Program& p, const VeskOptionRule& rule) {
    // For optLouver, which goes only with optFR, a set optAM leaves `any` false and the louver is
    // refused. For optDamperMot the same optAM makes `any` true, which refuses it as well, since
    // that rule lists what it cannot go with. An only-with rule also refuses while none of its
    // buttons is set.
    Form& other = p.form(rule.screen);
    bool any = false;
    for (const char* name : rule.when)
        any = any || other.option(name).value();
    return rule.onlyWith ? !any : any;
}

// The neutral option's own click runs to its end as it is set.
bool Refuse(Program& p, Form& f, const VeskOptionRule& rule) {
    // The choice itself is tested first, so the other screen is not loaded for a choice that is
    // not held.
    if (!Holds(f, rule) || !Refused(p, rule)) return false;
    p.MsgBox(rule.message);
    if (rule.neutral)
        f.option(rule.neutral).setValue(true);
    else
        f.check(rule.name).setValue(0);
    return true;
}

} // namespace

void WireVeskOptionRules(Program& p, Form& f) {
    for (const VeskOptionRule& rule : Rules()) {
        if (f.name() != rule.window) continue;
        // The same test as in Holds picks the control, so a rule's neutral field must match the
        // kind of its button.
        auto& click = rule.neutral ? f.option(rule.name).Click : f.check(rule.name).Click;
        // The guard yields false when the choice was refused, and by then Refuse has already
        // replaced it.
        click.guard([&p, &f, &rule] { return !Refuse(p, f, rule); });
    }
}

// The rules are run again for choices already made: with optVFD held, a click on optFR brings its
// message and sets optNoMotorKitAdds.
void WireVeskCabinetConfiguration(Program& p, Form& engineering) {
    for (const char* button : CabinetConfigurations)
        engineering.option(button).Click += [&p] { ApplyVeskOptionRules(p, Engineering); };
}

// Here `screen` is the one whose buttons decide, not the one holding the choice. A holding screen
// that is not loaded is passed over instead of being loaded for the test. Each broken rule shows
// its own message, so one change can bring several.
void ApplyVeskOptionRules(Program& p, const char* screen) {
    for (const VeskOptionRule& rule : Rules())
        if (std::string_view(rule.screen) == screen && p.forms.isLoaded(rule.window))
            Refuse(p, p.form(rule.window), rule);
}

} // namespace tolvern::vesk
