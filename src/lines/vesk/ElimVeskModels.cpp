/*
 * Strikes candidate models out of the selection, each with a short status and a reason for the
 * user. ElimVeskModelsByESP has the static pressures worked out, clears earlier eliminations and
 * judges the slots still good against the fan chart and a table of pressure limits.
 * ElimVeskModelsByOptions judges each filled slot against the chosen voltage, gas train, hood,
 * evaporative, coil and motor options, mostly through tables. Both walk the same slots of
 * ModelData and record their findings through EliminateModel. The second pass clears and computes
 * nothing, so it works with the pressures the slots already hold.
 */
#include "ElimVeskModels.h"

#include "VeskWindows.h"
#include "modVeskPricingItems.h"
#include "modVeskSelection.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"
#include "shell/frmElimination.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tolvern::vesk {

namespace {

// The highest external static pressure a burner candidate takes at an airflow step; every other step of
// every size has no limit here.
struct PressureLimit {
    // Compared with the base part of a designation only; the variant is not matched against the
    // table.
    const char* base;
    // Has to equal the step VeskSelectionStep gives for the airflow. It is not a threshold: an
    // airflow whose step has no row gets no limit from this table.
    int step;
    double maxESP;
};

// clang-format off
const PressureLimit PressureLimits[] = {
    {"Vesk-24", 5000, 1.5},
    {"Vesk-36", 10000, 0.5}, {"Vesk-36", 12500, 1.5},
    {"Vesk-40", 15000, 1.5},
    {"Vesk-73", 55000, 1.5},
    {"Vesk-80", 60000, 1}, {"Vesk-80", 65000, 1.25}, {"Vesk-80", 70000, 1.75},
    {"Vesk-89", 75000, 1}, {"Vesk-89", 80000, 1.25}, {"Vesk-89", 85000, 1.75},
};
// clang-format on

double SCFM(Program& p) {
    return ReadDesignValue(p.form(Engineering), "txtCFM").number();
}

// Serves a pressure below the chart as well as one over its limit, so the text gives the two
// figures and names no limit.
std::string PressureReason(double esp, double scfm) {
    return " was eliminated because ESP = " + Format(esp, "###.###") + " and SCFM = " + Format(scfm, "###,###") +
           ". Please Contact Factory for a customized selection.";
}

// What the option rules read of the screens and of one slot.
struct Candidate {
    Program& p;
    // Refers to the slot in ModelData itself and is no copy, so a Candidate is meant to last only
    // for the turn of the loop that made it.
    const ModelSlot& item;
    std::string base;
    // The airflow as entered, not rounded to a step, so the option limits are exact.
    double scfm;

    bool eng(const char* name) const { return p.form(Engineering).chosen(name); }
    // May hold something other than a number, which is why the rules ask isNumber() before
    // comparing.
    const Variant& hp() const { return item[MotorHPItem]; }
    std::string hpText() const { return NumberText(hp().toDouble()); }
    std::string scfmText() const { return SignedNumberText(scfm); }
};

// A rule of the options: its code, when it holds and its reason after the designation.
struct OptionRule {
    const char* status;
    // A plain function pointer, so the lambdas in the table cannot capture; everything they need
    // has to come through the Candidate.
    bool (*holds)(const Candidate&);
    // Called only once `holds` has returned true, so it may rely on what that test established,
    // such as the motor HP being a number.
    std::string (*reason)(const Candidate&);
};

std::string VoltageHP(const Candidate& c, const char* clause, const char* ending) {
    return clause + std::string(" Motor HP is ") + c.hpText() + ending;
}

// Strictly above, so a 40 HP motor passes the 208/3 rule and a 50 HP one is struck out. A slot
// without a numeric HP passes.
bool HPAbove(const Candidate& c, double hp) {
    return c.hp().isNumber() && c.hp().toDouble() > hp;
}

bool Minnesota(const Candidate& c) {
    return c.eng("optMN1") || c.eng("optMN2");
}

// Needs a text value that matches in full: "4" does not match "3V4", and a size held as a number
// does not match either. The two gas train items have their own rules, so one slot can be struck
// out for both.
bool GasTrainIs(const Candidate& c, int item, const char* size) {
    return c.item[item].isText() && c.item[item].toText() == size;
}

const char* const MinnesotaCode = " was eliminated because you selected Minnesota Code and ";
const char* const ThreeToFour =
    " your Gas Train Size is 3\"-4\". Minnesota Code is not available at this Gas Train Size.";
const char* const Four = " your Gas Train Size is 4.00\". Minnesota Code is not available at this Gas Train Size.";

// clang-format off
const OptionRule VoltageRules[] = {
    {"Bad (Volt HP)", [](const Candidate& c) { return c.eng("optVol2083") && HPAbove(c, 40); },
     [](const Candidate& c) {
         return VoltageHP(c, " was eliminated because you selected voltage of 208/3, and ", ". Max HP is 40 for this voltage.");
     }},
    {"Bad (Volt HP)", [](const Candidate& c) { return c.eng("optVol5753") && c.hp().isNumber() && c.hp().toDouble() == 2; },
     [](const Candidate& c) {
         return VoltageHP(c, " was eliminated because you selected voltage of 575/3, and ",
                          ". A 2 HP motor is not available at 575V.");
     }},
    {"Bad (Volt HP)", [](const Candidate& c) { return c.eng("optVol5753") && HPAbove(c, 75); },
     [](const Candidate& c) {
         return VoltageHP(c, " was eliminated because you selected voltage of 575/3, and ", ". Max HP is 75 for this voltage.");
     }},
    {"Bad (Volt HP)", [](const Candidate& c) { return c.eng("optVFD") && c.eng("optVol2301") && HPAbove(c, 75); },
     [](const Candidate& c) {
         // The limit hangs on the drive and the voltage together: without optVFD, neither 230 V
         // choice has an HP limit in this table.
         return VoltageHP(c, " was eliminated because you selected a VFD Motor Kit add, your voltage is 230/1, and ",
                          ". Max HP is 75 for VFD at this voltage.");
     }},
    {"Bad (Volt HP)", [](const Candidate& c) { return c.eng("optVFD") && c.eng("optVol2303") && HPAbove(c, 75); },
     [](const Candidate& c) {
         return VoltageHP(c, " was eliminated because you selected a VFD Motor Kit add, your voltage is 230/3, and ",
                          ". Max HP is 75 for VFD at this voltage.");
     }},
    {"Bad (GasTrain)", [](const Candidate& c) { return Minnesota(c) && GasTrainIs(c, GasTrainSizeNP1Item, "3V4"); },
     [](const Candidate&) { return MinnesotaCode + std::string(ThreeToFour); }},
    {"Bad (GasTrain)", [](const Candidate& c) { return Minnesota(c) && GasTrainIs(c, GasTrainSizeNP2Item, "3V4"); },
     [](const Candidate&) { return MinnesotaCode + std::string(ThreeToFour); }},
    {"Bad (GasTrain)", [](const Candidate& c) { return Minnesota(c) && GasTrainIs(c, GasTrainSizeNP1Item, "4"); },
     [](const Candidate&) { return MinnesotaCode + std::string(Four); }},
    {"Bad (GasTrain)", [](const Candidate& c) { return Minnesota(c) && GasTrainIs(c, GasTrainSizeNP2Item, "4"); },
     [](const Candidate&) { return MinnesotaCode + std::string(Four); }},
};
// clang-format on

// The most air a size passes with an option: above it (or below `minSCFM`) the size is struck out.
struct AirflowLimit {
    // An initializer_list does not own its elements. The tables keep theirs for the whole run, but
    // a limit copied out of a temporary would be left pointing at elements that are gone.
    std::initializer_list<const char*> bases;
    double maxSCFM;
    // Only the coil cabinet loop reads this, so a value set in the hood or evaporative tables
    // would have no effect. The default of 0 stands for no lower limit.
    double minSCFM = 0;
};

// Compares contents, because `base` is a std::string; with two character pointers the same search
// would compare addresses.
bool BaseIn(const Candidate& c, std::initializer_list<const char*> bases) {
    return std::find(bases.begin(), bases.end(), c.base) != bases.end();
}

// clang-format off
const AirflowLimit MoistureLimiterHoods[] = {
    {{"Vesk-24"}, 9500}, {{"Vesk-36"}, 21000}, {{"Vesk-40"}, 26400}, {{"Vesk-44"}, 30000},
    {{"Vesk-49"}, 35000}, {{"Vesk-54"}, 45000}, {{"Vesk-60"}, 52000}, {{"Vesk-66"}, 58000},
    {{"Vesk-73"}, 63000}, {{"Vesk-80"}, 80000}, {{"Vesk-89"}, 80000},
};

// A coil cabinet: E3 is the one lower limit, and Vesk-89 takes no coil section at all.
const AirflowLimit CoilCabinets[] = {
    {{"Vesk-24"}, 9000}, {{"Vesk-44"}, 30000}, {{"Vesk-49"}, 35000, 25000}, {{"Vesk-54"}, 35000},
    {{"Vesk-60"}, 50000}, {{"Vesk-66"}, 55000}, {{"Vesk-73"}, 65000}, {{"Vesk-80"}, 65000},
};

// An evaporative section: the sizes it limits to an airflow, and those it does not fit at all.
struct EvapSection {
    const char* option;
    const char* clause;
    AirflowLimit limit;
    // Kept apart from `limit` because these sizes are struck out at any airflow. A size in neither
    // list passes the section: Vesk-49 is not judged by either option.
    std::initializer_list<const char*> unavailable;
    const char* unavailableClause;
};

const EvapSection EvapSections[] = {
    {"optEvap550", " was eliminated because you selected Evaporative Cooling Section (max airflow 550 fpm), and ",
     {{"Vesk-54", "Vesk-60", "Vesk-66", "Vesk-73"}, 48000}, {"Vesk-80", "Vesk-89"},
     " was eliminated because you selected Evaporative Cooling Section (max airflow 550 fpm). "},
    {"optEvap750", " was eliminated because you selected Evaporative Cooling Section (max airflow 750 fpm), and ",
     {{"Vesk-66", "Vesk-73", "Vesk-80"}, 65300}, {"Vesk-89"},
     " was eliminated because you selected Evaporative Cooling Section (max airflow 750 fpm). "},
};
// clang-format on

std::string Limited(const char* what, double scfm) {
    return std::string(". ") + what + " SCFM for this model selection is " + Format(scfm, "###,###") + ".";
}

// Applies every group of rules without stopping at the first that fails, so one slot can be
// reported for several reasons.
void ApplyRules(Candidate& c, int slot) {
    for (const OptionRule& rule : VoltageRules)
        if (rule.holds(c)) EliminateModel(c.p, slot, rule.status, rule.reason(c));

    Form& airflow = c.p.form(Airflow);
    if (airflow.option("optHoodPaintML").value() || airflow.option("optHoodUnpaintML").value())
        for (const AirflowLimit& l : MoistureLimiterHoods)
            if (BaseIn(c, l.bases) && c.scfm > l.maxSCFM)
                EliminateModel(c.p, slot, "Bad (HOOD)",
                               " was eliminated because you selected a Hood with Moisture Limiters, and your SCFM is " +
                                   c.scfmText() + ". Maximum SCFM for this model/option combination is " +
                                   Format(l.maxSCFM, "###,###") + ".");

    Form& housing = c.p.form(Housing);
    for (const EvapSection& e : EvapSections) {
        if (!housing.option(e.option).value()) continue;
        // With optEvap550, a Vesk-60 at 50000 SCFM is over 48000 and is struck out. With
        // optEvap750 the same unit passes, as that row does not list it.
        if (BaseIn(c, e.limit.bases) && c.scfm > e.limit.maxSCFM)
            EliminateModel(c.p, slot, "EVAP/CFM Combo",
                           e.clause + ("your SCFM is " + c.scfmText()) + Limited("Maximum", e.limit.maxSCFM));
        if (BaseIn(c, e.unavailable))
            EliminateModel(c.p, slot, "EVAP/CFM Combo",
                           e.unavailableClause + ("Your SCFM is " + c.scfmText()) +
                               ". This option is not available on this model.");
        // The two sections are alternatives, so the search ends at the first one chosen.
        break;
    }

    // Every state other than optCoilCabNo being set counts as having a coil section.
    if (!housing.option("optCoilCabNo").value()) {
        const std::string clause = " was eliminated because you selected a Coil Section, and your SCFM is ";
        for (const AirflowLimit& l : CoilCabinets) {
            if (!BaseIn(c, l.bases)) continue;
            // Vesk-49 shows both bounds: 25000 and 35000 pass, 20000 fails here and 36000 fails
            // the next test.
            if (c.scfm < l.minSCFM)
                EliminateModel(c.p, slot, "COIL/CFM Combo", clause + c.scfmText() + Limited("Minimum", l.minSCFM));
            if (c.scfm > l.maxSCFM)
                EliminateModel(c.p, slot, "COIL/CFM Combo", clause + c.scfmText() + Limited("Maximum", l.maxSCFM));
        }
        // Tested by name because the table holds only sizes with an airflow limit. Vesk-36 and
        // Vesk-40 appear in neither place, so a coil section does not restrict them here.
        if (c.base == "Vesk-89")
            EliminateModel(c.p, slot, "COIL/CFM Combo",
                           " was eliminated because you selected a Coil Section. This is not available on this model.");
    }

    const double esp = c.item[EspOrBaseHPItem].toDouble();
    // A ceiling for every size, on top of the limits by size and step in the other pass. A Vesk-49
    // has no row there, so at 2.5 it is struck out only here; 2 itself passes.
    if (esp > 2)
        EliminateModel(c.p, slot, "ESP",
                       " was eliminated because your External Static Pressure is " + NumberText(esp) +
                           "\". Maximum External Static Pressure is 2\"");

    if (c.hp().isNumber() && c.hp().toDouble() == 125)
        EliminateModel(c.p, slot, "HP 125",
                       " was eliminated because the motor required is 125 hp. Please contact factory for custom "
                       "pricing.");
}

} // namespace

void ElimVeskModelsByESP(Program& p) {
    // Comes before the loop, which judges the pressures held in the slots.
    ComputeVeskStaticPressure(p);
    // Clearing after the loop would undo what it had just struck out.
    ClearEliminations(p);
    const double scfm = SCFM(p);
    for (int slot = 1; slot <= VeskVisitedSlots; ++slot) {
        const auto& item = p.ModelData[slot];
        // Slots with another status are passed over and keep the one they have.
        if (!IsGood(item[StatusItem])) continue;
        const VeskDesignation d = ReadVeskDesignation(item[ModelItem].toText());
        const double esp = item[EspOrBaseHPItem].toDouble();
        const int step = VeskSelectionStep(d.base, scfm);
        // The fan chart has no pressure of the size at this airflow: nothing about it can be worked out.
        if (item[ISPItem].isEmpty()) {
            // The reason quotes the step from VeskPressureStep, while the limits below go by
            // VeskSelectionStep. The slot is then left, as there is no pressure to hold against a
            // limit.
            EliminateModel(p, slot, "BAD", ChartMissReason("static pressure", VeskPressureStep(d.base, scfm)));
            continue;
        }
        // A pressure below every column of the fan chart has no motor that can be read for it.
        const bool belowChart = esp < 0;
        const auto limit =
            std::find_if(std::begin(PressureLimits), std::end(PressureLimits), [&](const PressureLimit& l) {
                // A designation without a variant matches no row and so has no limit. For one with
                // a variant, Vesk-36 at step 12500 takes up to 1.5, so 1.6 is struck out.
                return !d.variant.empty() && d.base == l.base && step == l.step;
            });
        // The test against the end has to come first, since a missing row must not be
        // dereferenced.
        const bool overLimit = limit != std::end(PressureLimits) && esp > limit->maxESP;
        if (belowChart || overLimit) EliminateModel(p, slot, "BAD", PressureReason(esp, scfm));
    }
}

// Unlike the pressure pass, this one does not look at the status, so a model already struck out is
// still judged by the options.
void ElimVeskModelsByOptions(Program& p) {
    const double scfm = SCFM(p);
    for (int slot = 1; slot <= VeskVisitedSlots; ++slot) {
        const auto& item = p.ModelData[slot];
        // Tested before the designation is read, as an unused slot has no model text to take
        // apart.
        if (item[ModelItem].isEmpty()) continue;
        Candidate c{p, item, ReadVeskDesignation(item[ModelItem].toText()).base, scfm};
        ApplyRules(c, slot);
    }
}

} // namespace tolvern::vesk
