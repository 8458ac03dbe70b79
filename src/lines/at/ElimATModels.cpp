/*
 * Removes air-turnover candidates that cannot serve the job, judging each slot of ModelData by
 * motor horsepower on single-phase voltage, by air through the chosen filter section and by heat
 * output against the firing range of its heat module. The limits stand in two tables keyed by
 * model, and ElimATModels reads the screen once, then walks the slots and hands each failure to
 * EliminateModel with its reason. The output comes from the program's heating values, so
 * CheckATInputs or SetATHeatingValues has to run first.
 */
#include "ElimATModels.h"

#include "ATHousingOptions.h"
#include "ATItems.h"
#include "ATWindows.h"
#include "modATSelection.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EliminateModel.h"
#include "selection/EntryReadings.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tolvern::at {

namespace {

// Matched by equality: on 208/1 or 230/1 V a candidate of exactly 10 hp is eliminated, and any
// other horsepower passes this test.
constexpr double SinglePhaseLargestMotor = 10;

// The sides of the filter section the screen has chosen; 0 for none.
int ChosenFilterSides(const Form& at) {
    const HousingChoice* filter = ChosenHousing(at, FilterSection);
    // The standard choice has 0 sides in the catalogue, so it reads the same as no button set.
    return filter ? filter->sides : 0;
}

// The most air a model passes through the filter sections of so many sides; an empty list is any filter
// section.
struct FilterLimit {
    const char* model;
    std::initializer_list<int> sides;
    // The text repeats this limit in words, so the two have to change together.
    double maxSCFM;
    // Joined straight after the formatted SCFM, hence the full stop it starts with.
    const char* text;
};

const std::initializer_list<int> AnyFilter = {};

// clang-format off
const FilterLimit FilterLimits[] = {
    {"Tarvo-136", {4, 3}, 12000, ". Maximim SCFM is 12,000 for the filter selection you made."},
    {"Tarvo-136", {2}, 10275, ". Maximim SCFM is 10,275 for the filter selection you made."},
    {"Tarvo-148", AnyFilter, 16000, ". Maximim SCFM is 16,000 for the filter selection you made."},
    {"Tarvo-154", {4, 3}, 30000, ". Maximim SCFM is 30,000 for the filter selection you made."},
    {"Tarvo-154", {2}, 27500, ". Maximim SCFM is 27,500 for the filter selection you made."},
    {"Tarvo-236", AnyFilter, 24000, ". Maximim SCFM is 24,000 for the filter selection you made."},
    {"Tarvo-242", {4}, 31000, ". Maximim SCFM is 31,000 for the filter selection you made."},
    {"Tarvo-242", {3, 2}, 26400, ". Maximim SCFM is 26,400 for the filter selection you made."},
    {"Tarvo-248", AnyFilter, 45000, ". Maximim SCFM is 45,000 for the filter selection you made."},
    {"Tarvo-254", AnyFilter, 65000, ". Maximim SCFM is 65,000 for the filter selection you made."},
    {"Tarvo-260", AnyFilter, 74000, ". Maximim SCFM is 74,000 for the filter selection you made."},
    {"Tarvo-272", {4}, 100000, ". Maximim SCFM is 100,000 for the filter selection you made."},
    {"Tarvo-272", {3, 2}, 96000, ". Maximim SCFM is 96,000 for the filter selection you made."},
};
// clang-format on

bool Covers(const FilterLimit& row, int sides) {
    // Needed before the empty-list test: without it an AnyFilter row would also limit a unit that
    // has no filter section.
    if (sides == 0) return false;
    return row.sides.size() == 0 || std::find(row.sides.begin(), row.sides.end(), sides) != row.sides.end();
}

// The firing range of a model's heat modules, in MBH of heat output.
struct HeatingRange {
    const char* model;
    // Compared as whole texts with the candidate's heat type, so "100-3.0" has to be written just
    // as ModelData holds it.
    std::initializer_list<const char*> heatTypes;
    // Both ends are allowed: at 520 to 1000, an output of 1000 MBH stays and 1001 is eliminated.
    int lowMBH, highMBH;
};

// clang-format off
const HeatingRange HeatingRanges[] = {
    {"Tarvo-136", {"45-1.0", "45-2.0", "45-3.0"}, 240, 450},
    {"Tarvo-136", {"75-2.0", "75-3.0"}, 240, 750},
    {"Tarvo-148", {"45-3.0"}, 240, 450},
    {"Tarvo-148", {"75-3.0"}, 240, 750},
    {"Tarvo-154", {"45-3.0", "45-5.0", "45-7.5"}, 240, 450},
    {"Tarvo-154", {"75-3.0", "75-5.0", "75-7.5"}, 240, 750},
    {"Tarvo-154", {"100-3.0", "100-5.0", "100-7.5"}, 520, 1000},
    {"Tarvo-154", {"125-3.0", "125-5.0", "125-7.5"}, 560, 1250},
    {"Tarvo-236", {"45-1.0", "45-2.0", "45-3.0"}, 240, 450},
    {"Tarvo-236", {"75-1.0", "75-2.0", "75-3.0"}, 240, 750},
    {"Tarvo-236", {"100-1.0", "100-2.0", "100-3.0"}, 520, 1000},
    {"Tarvo-242", {"75-2.0", "75-3.0"}, 240, 750},
    {"Tarvo-242", {"100-2.0", "100-3.0"}, 520, 1000},
    {"Tarvo-242", {"125-2.0", "125-3.0"}, 560, 1250},
    {"Tarvo-248", {"75-3.0", "75-5.0"}, 240, 750},
    {"Tarvo-248", {"100-3.0", "100-5.0"}, 520, 1000},
    {"Tarvo-248", {"125-3.0", "125-5.0"}, 560, 1250},
    {"Tarvo-248", {"150-3.0", "150-5.0"}, 560, 1500},
    {"Tarvo-248", {"175-3.0", "175-5.0"}, 600, 1750},
    {"Tarvo-254", {"150-5.0", "150-7.5"}, 560, 1500},
    {"Tarvo-254", {"175-5.0", "175-7.5"}, 600, 1750},
    {"Tarvo-254", {"225-5.0", "225-7.5"}, 600, 2250},
    {"Tarvo-254", {"250-5.0", "250-7.5"}, 600, 2500},
    {"Tarvo-254", {"300-5.0", "300-7.5"}, 720, 2500},
    {"Tarvo-260", {"250-5.0", "250-7.5"}, 600, 2500},
    {"Tarvo-260", {"300-5.0", "300-7.5"}, 720, 3000},
    {"Tarvo-260", {"400-5.0", "400-7.5"}, 1400, 4000},
    {"Tarvo-260", {"450-5.0", "450-7.5"}, 1400, 4500},
    {"Tarvo-272", {"250-7.5", "250-10.0"}, 600, 2500},
    {"Tarvo-272", {"300-7.5", "300-10.0"}, 720, 3000},
    {"Tarvo-272", {"400-7.5", "400-10.0"}, 1400, 4000},
    {"Tarvo-272", {"450-7.5", "450-10.0"}, 1400, 4500},
};
// clang-format on

const HeatingRange* RangeOf(const std::string& model, const std::string& heatType) {
    for (const HeatingRange& r : HeatingRanges)
        if (model == r.model && std::find(r.heatTypes.begin(), r.heatTypes.end(), heatType) != r.heatTypes.end())
            return &r;
    // A model and heat type without a row has no range, and the caller then skips the output test
    // and keeps the candidate.
    return nullptr;
}

} // namespace

void ElimATModels(Program& p) {
    Form& at = p.form(AT);
    // The ranges are in thousands of BTUH: an output of 850,000 is judged as 850.
    const double mbh = p.heating().OutputBTUH / 1000;
    const double scfm = ReadDesignValue(at, "txtCFM").number();
    const bool singlePhase = at.option("optVol2081").value() || at.option("optVol2301").value();
    const int filterSides = ChosenFilterSides(at);
    for (int slot = 1; slot <= ATLastSlot; ++slot) {
        const auto& item = p.ModelData[slot];
        const std::string model = item[ModelItem].toText();
        // The reason lines name the candidate by its model and heat type.
        const std::string heatType = "-" + item[HeatTypeItem].toText();
        // The three tests do not exclude each other, so one candidate can be passed to
        // EliminateModel several times, each with its own reason.
        if (singlePhase && item[MotorHPItem].toDouble() == SinglePhaseLargestMotor)
            EliminateModel(p, slot, "BAD HP",
                           heatType + " was eliminated because you selected a 208/1 V or 230/1 V and your motor hp "
                                      "is 10.");
        // The loop does not stop at a match; a candidate gets one filter reason at most because no
        // two rows of a model share a number of sides. Tarvo-136 at 11,000 SCFM passes with 3
        // sides (limit 12,000) and fails with 2 (limit 10,275). Air equal to the limit passes.
        for (const FilterLimit& row : FilterLimits)
            if (model == row.model && Covers(row, filterSides) && scfm > row.maxSCFM)
                EliminateModel(p, slot, "BAD FILTER",
                               heatType + " was eliminated because SCFM = " + Format(scfm, "###,###") + row.text);
        // Takes the heat type from the item again, because heatType starts with "-" for the
        // message and would match no row.
        const HeatingRange* range = RangeOf(model, item[HeatTypeItem].toText());
        if (range && (mbh < range->lowMBH || mbh > range->highMBH))
            EliminateModel(p, slot, "BAD BTUH", heatType + MBHReason(mbh, range->lowMBH, range->highMBH));
    }
}

} // namespace tolvern::at
