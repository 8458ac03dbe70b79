/*
 * Strikes candidate models from the selection in three passes over the slots: by heating output,
 * by fan pressure and airflow, and by motor, voltage and filter. Each pass compares the slot's
 * values with a table of limits and reports a miss through EliminateModel with a code and a
 * reason. The heating pass also calls StartEliminations, so it belongs ahead of the other two. The
 * fan pass looks only at slots whose status is still good; the other two judge them regardless of
 * status.
 */
#include "ElimIDModels.h"

#include "IDWindows.h"
#include "modIDSelection.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"
#include "shell/frmElimination.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tolvern::id {

namespace {

// Output limits of a model in thousands of BTU per hour, both ends included.
struct HeatingRange {
    const char* model;
    int lowMBH, highMBH;
};

const HeatingRange HeatingRanges[] = {
    {"Oskel-35", 240, 350},    {"Oskel-45", 240, 450},    {"Oskel-50", 240, 500},   {"Oskel-65", 520, 650},
    {"Oskel-75", 520, 750},    {"Oskel-85", 520, 850},    {"Oskel-100", 520, 1000}, {"Oskel-125", 560, 1250},
    {"Oskel-150", 560, 1500},  {"Oskel-175", 600, 1750},  {"Oskel-200", 600, 2000}, {"Oskel-225", 600, 2250},
    {"Oskel-250", 600, 2500},  {"Oskel-275", 720, 2750},  {"Oskel-300", 720, 3000}, {"Oskel-350", 720, 3500},
    {"Oskel-400", 1400, 4000}, {"Oskel-450", 1400, 4500},
};

// The envelope of a group of fans. Struck out: TSP at or below the floor; TSP above a band maximum's limit
// at an airflow up to its edge; TSP below a band minimum's limit at an airflow above its edge; TSP above
// the ceiling. The rows are tried in that order, each on its own.
struct Envelope {
    // These lists only view their elements, which live as long as the static table. An Envelope
    // built inside a function and returned by value would be left with dangling lists.
    std::initializer_list<const char*> models;
    // Without a value the group has no floor and that test is skipped.
    std::optional<double> floor;
    // The airflow edge comes first and the pressure limit second; both are doubles, so a swapped
    // pair would still compile.
    std::initializer_list<std::pair<double, double>> maxima, minima; // edge, limit
    double ceiling;
};

// clang-format off
const Envelope Envelopes[] = {
    {{"Oskel-35", "Oskel-45"}, 0.35, {{4000, 2}, {3500, 1.5}}, {}, 2.5},
    {{"Oskel-50", "Oskel-65"}, std::nullopt,
     {{4000, 0.75}, {4400, 1}, {5200, 1.25}, {5600, 1.5}, {6400, 2}}, {{6400, 0.75}, {7200, 1}}, 2.5},
    {{"Oskel-75", "Oskel-85", "Oskel-100"}, 0.35,
     {{6000, 0.75}, {7000, 1}, {8000, 1.5}, {9000, 2}}, {{8000, 0.75}, {12000, 1}}, 2.5},
    {{"Oskel-125"}, std::nullopt, {{10000, 1.25}, {11000, 1.5}, {12000, 2}, {13000, 2.25}}, {}, 2.5},
    {{"Oskel-150", "Oskel-175"}, 0.35,
     {{13000, 1.25}, {14000, 1.5}, {16000, 1.75}, {17000, 2}}, {{18000, 0.75}, {22000, 1}}, 2.5},
    {{"Oskel-200", "Oskel-225", "Oskel-250", "Oskel-275", "Oskel-300"}, std::nullopt,
     {{21000, 1}, {23000, 1.25}, {25000, 1.5}, {27000, 2}, {29000, 2.25}},
     {{27000, 0.75}, {33000, 1}, {39000, 1.25}, {41000, 1.25}}, 2.5},
    {{"Oskel-350", "Oskel-400", "Oskel-450"}, 0.35,
     {{37000, 1.5}, {41000, 1.75}, {44000, 2.25}}, {{42000, 0.75}, {48000, 1}, {55000, 1.25}}, 2.5},
};
// clang-format on

const Envelope* EnvelopeOf(std::string_view model) {
    // The comparison is by text because one side is a string_view; two plain character pointers
    // would compare addresses.
    for (const Envelope& e : Envelopes)
        if (std::find(e.models.begin(), e.models.end(), model) != e.models.end()) return &e;
    // A model in no group, or a slot without a model, has no envelope and is passed over by the
    // caller.
    return nullptr;
}

// How many rows of the envelope the point breaks.
int BrokenLimits(const Envelope& e, double scfm, double tsp) {
    // Rows overlap on purpose of the count, so one point can break several. For Oskel-50 at 4000
    // CFM and a TSP of 1.3, the maxima 0.75, 1 and 1.25 are all exceeded but 1.5 is not, which
    // gives 3.
    int broken = 0;
    if (e.floor && tsp <= *e.floor) ++broken;
    for (const auto& [edge, limit] : e.maxima)
        if (scfm <= edge && tsp > limit) ++broken;
    // Here the edge itself is exempt, unlike in the maxima. Oskel-75 at 12000 CFM and a TSP of 0.8
    // passes; at 12500 it falls below the limit of 1 and counts once.
    for (const auto& [edge, limit] : e.minima)
        if (scfm > edge && tsp < limit) ++broken;
    if (tsp > e.ceiling) ++broken;
    return broken;
}

// What the motor rules read of the screens and of one slot.
struct MotorCase {
    Program& p;
    std::string model;
    double motorHP, brakeHP;

    bool eng(const char* name) const { return p.form(Engineering).chosen(name); }
    bool airflow(const char* name) const { return p.form(Airflow).chosen(name); }
    std::string cfmText() const { return p.form(Engineering).textBox("txtCFM").text(); }
};

// Both members are plain function pointers, so the lambdas in the table cannot capture; whatever a
// rule needs has to be in MotorCase.
struct MotorRule {
    bool (*holds)(const MotorCase&);
    const char* code;
    std::string (*reason)(const MotorCase&); // what follows the designation
};

// Used in two ways: a motor of exactly 100 HP is struck at 208/3 or 230/3, while a brake
// horsepower of exactly 100 passes and only more is struck.
constexpr double LargestMotor = 100;
// Inclusive, and applied only with the standard ODP motor: 7.5 HP passes at 208/1 or 230/1, 10 HP
// does not.
constexpr double SinglePhaseMotor = 10;
// Exactly 51000 passes. The reason text spells the figure out, so both must change together.
constexpr double HighEfficiencyFilterCFM = 51000;

// Starts with a blank because the text follows the model's designation, as in " was eliminated
// because 208/1 Volt was selected, and Motor HP is 10."
std::string VoltageReason(const char* volts, const MotorCase& c) {
    return std::string(" was eliminated because ") + volts + " Volt was selected, and Motor HP is " +
           NumberText(c.motorHP) + ".";
}

// clang-format off
const MotorRule MotorRules[] = {
    {[](const MotorCase& c) { return c.motorHP >= LargestMotor && (c.eng("optVol2083") || c.eng("optVol2303")); },
     "Bad (HP)",
     [](const MotorCase& c) { return VoltageReason("208/3 or 230/3", c); }},
    {[](const MotorCase& c) { return c.motorHP >= SinglePhaseMotor && c.eng("optVol2081") && c.eng("optMtrODPStd"); },
     "Bad (Volt HP)",
     [](const MotorCase& c) { return VoltageReason("208/1", c); }},
    {[](const MotorCase& c) { return c.motorHP >= SinglePhaseMotor && c.eng("optVol2301") && c.eng("optMtrODPStd"); },
     "Bad (Volt HP)",
     [](const MotorCase& c) { return VoltageReason("230/1", c); }},
    {[](const MotorCase& c) {
         const bool filter = c.airflow("optFilterBag60") || c.airflow("optFilterBag90") || c.airflow("optFilterCartridge");
         const bool large = c.model == "Oskel-350" || c.model == "Oskel-400" || c.model == "Oskel-450";
         return filter && large && ValNoCommas(c.cfmText()) > HighEfficiencyFilterCFM;
     },
     "Bad (HE Filt)",
     [](const MotorCase& c) {
         return " was eliminated because you selected a High Efficiency Filter, and your CFM is " + c.cfmText() +
                ". Max CFM for this combination is 51,000.";
     }},
    {[](const MotorCase& c) { return c.brakeHP > LargestMotor; },
     "Bad (HP)",
     [](const MotorCase& c) {
         return " was eliminated because your Brake HP is " + Format(c.brakeHP, "###.##") + ". Max Brake HP is 100.";
     }},
};
// clang-format on

} // namespace

// An output of 500000 BTU per hour is 500 MBH: Oskel-50 (240 to 500) stays, while Oskel-45 (up to
// 450) and Oskel-65 (from 520) are struck. A model without a row in the table is not touched.
void ElimIDModelsByMBH(Program& p) {
    StartEliminations(p);
    const double mbh = p.heating().OutputBTUH / 1000;
    for (int slot = 1; slot <= IDLastSlot; ++slot) {
        const std::string model = p.ModelData[slot][ModelItem].toText();
        for (const HeatingRange& r : HeatingRanges) {
            if (model != r.model || (mbh >= r.lowMBH && mbh <= r.highMBH)) continue;
            EliminateModel(p, slot, "BAD BTUH", MBHReason(mbh, r.lowMBH, r.highMBH));
        }
    }
}

void ElimIDModelsByTSP(Program& p) {
    const double scfm = ReadDesignValue(p.form(Engineering), "txtCFM").number();
    for (int slot = 1; slot <= IDLastSlot; ++slot) {
        const auto& item = p.ModelData[slot];
        // A slot already struck is skipped, so it gains no fan reasons on top of the earlier one.
        if (!IsGood(item[StatusItem])) continue;
        const Envelope* envelope = EnvelopeOf(item[ModelItem].toText());
        if (!envelope) continue;
        // Rounded before the comparison, so the limits are judged on the three decimals the reason
        // shows: 2.5004 becomes 2.5 and does not pass the ceiling of 2.5.
        const double tsp = RoundHalfEven(item[TSPItem].toDouble(), 3);
        const int broken = BrokenLimits(*envelope, scfm, tsp);
        // One elimination per broken limit, all with the same text. The count is fixed beforehand,
        // so a status changed by the first does not cut the rest short.
        for (int n = 0; n < broken; ++n)
            EliminateModel(p, slot, "BAD",
                           " was eliminated because TSP = " + Format(tsp, "###.###") +
                               " and SCFM = " + Format(scfm, "###,###") + ".");
    }
}

void ElimIDModelsByMotor(Program& p) {
    for (int slot = 1; slot <= IDLastSlot; ++slot) {
        const auto& item = p.ModelData[slot];
        // Filled by position, motor horsepower before brake horsepower; both are doubles, so the
        // order has to follow the struct.
        const MotorCase c{p, item[ModelItem].toText(), item[MotorHPItem].toDouble(), item[BHPItem].toDouble()};
        // There is no stop at the first hit: a 125 HP motor at 208/3 with a brake horsepower of
        // 110 is reported twice, once for each rule.
        for (const MotorRule& rule : MotorRules)
            if (rule.holds(c)) EliminateModel(p, slot, rule.code, rule.reason(c), "");
    }
}

} // namespace tolvern::id
