/*
 * Turns the airflow entered on the air-turnover screen into candidate units in ModelData.
 * MakeATSelection hands the filling and the elimination to StartSelection, then gives the slots
 * the supplemental static pressure and a copy of their base motor. FillATModels walks a fixed
 * table and writes one slot for each band that holds the airflow. Pricing, the larger-motor list
 * and the documents read these slots later, so the selection has to come before them.
 */
#include "modATSelection.h"

#include "ATItems.h"
#include "ATWindows.h"
#include "ElimATModels.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/CandidateTable.h"
#include "selection/EntryReadings.h"
#include "selection/SupplementalItemReaders.h"

#include <initializer_list>

namespace tolvern::at {

namespace {

// An airflow band of a group, both ends inclusive, with the heat type and blower motor it brings.
struct Band {
    double from, to;
    // Also a key of the product database: the pricing looks up its rows by model and this exact
    // text. The part after the hyphen repeats the motor size, so "45-2.0" goes with 2 HP, and the
    // two must be changed together.
    const char* heatType;
    double motorHP;
};

// A Tarvo model with one heat module: its bands never overlap, so a group gives at most one candidate.
struct Group {
    // A model appears in several groups, one for each heat module, so one airflow can yield the
    // same model more than once.
    const char* model;
    std::initializer_list<Band> bands;
};

// clang-format off
const Group CandidateTable[] = {
    {"Tarvo-136", {{3600, 4500, "45-1.0", 1}, {4501, 9000, "45-2.0", 2}, {9001, 12000, "45-3.0", 3}}},
    {"Tarvo-136", {{4501, 9000, "75-2.0", 2}, {9001, 12000, "75-3.0", 3}}},
    {"Tarvo-148", {{8000, 10000, "45-3.0", 3}}},
    {"Tarvo-148", {{10001, 16000, "75-3.0", 3}}},
    {"Tarvo-154", {{11200, 14000, "100-3.0", 3}, {14001, 22000, "100-5.0", 5}, {22001, 30000, "100-7.5", 7.5}}},
    {"Tarvo-154", {{11200, 14000, "125-3.0", 3}, {14001, 22000, "125-5.0", 5}, {22001, 30000, "125-7.5", 7.5}}},
    {"Tarvo-154", {{11200, 14000, "45-3.0", 3}, {14001, 22000, "45-5.0", 5}, {22001, 30000, "45-7.5", 7.5}}},
    {"Tarvo-154", {{11200, 14000, "75-3.0", 3}, {14001, 22000, "75-5.0", 5}, {22001, 30000, "75-7.5", 7.5}}},
    {"Tarvo-236", {{7200, 9000, "100-1.0", 1}, {9001, 18000, "100-2.0", 2}, {18001, 24000, "100-3.0", 3}}},
    {"Tarvo-236", {{7200, 9000, "45-1.0", 1}, {9001, 18000, "45-2.0", 2}, {18001, 24000, "45-3.0", 3}}},
    {"Tarvo-236", {{7200, 9000, "75-1.0", 1}, {9001, 18000, "75-2.0", 2}, {18001, 24000, "75-3.0", 3}}},
    {"Tarvo-242", {{16800, 21000, "100-2.0", 2}, {21001, 31000, "100-3.0", 3}}},
    {"Tarvo-242", {{16800, 21000, "125-2.0", 2}, {21001, 31000, "125-3.0", 3}}},
    {"Tarvo-242", {{16800, 21000, "75-2.0", 2}, {21001, 31000, "75-3.0", 3}}},
    {"Tarvo-248", {{17600, 22000, "100-3.0", 3}, {22001, 45000, "100-5.0", 5}}},
    {"Tarvo-248", {{17600, 22000, "125-3.0", 3}, {22001, 45000, "125-5.0", 5}}},
    {"Tarvo-248", {{17600, 22000, "150-3.0", 3}, {22001, 45000, "150-5.0", 5}}},
    {"Tarvo-248", {{17600, 22000, "175-3.0", 3}, {22001, 45000, "175-5.0", 5}}},
    {"Tarvo-248", {{17600, 22000, "75-3.0", 3}, {22001, 45000, "75-5.0", 5}}},
    {"Tarvo-254", {{32000, 40000, "150-5.0", 5}, {40001, 65000, "150-7.5", 7.5}}},
    {"Tarvo-254", {{32000, 40000, "175-5.0", 5}, {40001, 65000, "175-7.5", 7.5}}},
    {"Tarvo-254", {{32000, 40000, "225-5.0", 5}, {40001, 65000, "225-7.5", 7.5}}},
    {"Tarvo-254", {{32000, 40000, "250-5.0", 5}, {40001, 65000, "250-7.5", 7.5}}},
    {"Tarvo-254", {{32000, 40000, "300-5.0", 5}, {40001, 65000, "300-7.5", 7.5}}},
    {"Tarvo-260", {{43200, 54000, "250-5.0", 5}, {54001, 74000, "250-7.5", 7.5}}},
    {"Tarvo-260", {{43200, 54000, "300-5.0", 5}, {54001, 74000, "300-7.5", 7.5}}},
    {"Tarvo-260", {{43200, 54000, "400-5.0", 5}, {54001, 74000, "400-7.5", 7.5}}},
    {"Tarvo-272", {{49600, 62000, "250-7.5", 7.5}, {62001, 100000, "250-10.0", 10}}},
    {"Tarvo-272", {{49600, 62000, "300-7.5", 7.5}, {62001, 100000, "300-10.0", 10}}},
    {"Tarvo-272", {{49600, 62000, "400-7.5", 7.5}, {62001, 100000, "400-10.0", 10}}},
    {"Tarvo-272", {{49600, 62000, "450-7.5", 7.5}, {62001, 100000, "450-10.0", 10}}},
};
// clang-format on

} // namespace

// Clears nothing itself: slots past the last match keep what they held before the call. An airflow
// below 3600 or above 100000 matches no band and writes no slot.
void FillATModels(Program& p) {
    const double cfm = ReadDesignValue(p.form(AT), "txtCFM").number();
    int slot = 1;
    // Table order decides slot order. The fullest airflows, such as 20000, match 15 bands (four of
    // Tarvo-154, three each of Tarvo-236 and Tarvo-242, five of Tarvo-248), which stays within
    // ATLastSlot. Recount this when adding groups.
    for (const Group& g : CandidateTable)
        for (const Band& b : g.bands) {
            // At 9000, for example, Tarvo-136 gives 45-2.0 and 75-2.0, Tarvo-148 gives 45-3.0 and
            // Tarvo-236 its three 1 HP modules, filling slots 1 to 6.
            if (cfm < b.from || cfm > b.to) continue;
            auto& item = p.ModelData[slot++];
            item[ModelItem] = g.model;
            item[HeatTypeItem] = b.heatType;
            item[MotorHPItem] = b.motorHP;
            item[StatusItem] = "GOOD";
        }
}

void MakeATSelection(Program& p) {
    StartSelection(p, FillATModels, ElimATModels);
    // Must be set before the loop below, which copies it into the slots.
    p.SupplementalSP = SupplementalStaticPressure(p);
    // Every slot, struck out or empty, carries the added pressure and its base motor.
    for (int slot = 1; slot <= ATLastSlot; ++slot) {
        auto& item = p.ModelData[slot];
        item[TSPItem] = p.SupplementalSP;
        // Keeps the selected motor apart, since pricing a filter section may overwrite
        // MotorHPItem. FillATLargerHP looks for the next size up from this copy.
        item[EspOrBaseHPItem] = item[MotorHPItem];
    }
}

} // namespace tolvern::at
