// The airflow steps and the static-pressure brackets the selections read their charts by.
#include "selection/SelectionChart.h"

#include "lines/df/DFModels.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tolvern {
namespace {

struct StepCase {
    std::vector<int> steps;
    double cfm;
    int step;
};

class ChartStepOfAirflow : public testing::TestWithParam<StepCase> {};

TEST_P(ChartStepOfAirflow, TakesTheFirstStepNotBelowIt) {
    const StepCase& c = GetParam();
    EXPECT_EQ(ChartStep(c.steps, c.cfm), c.step);
}

const std::vector<int> Lumo20 = {12000, 14000, 16000, 18000, 20000, 22000, 25000};
const std::vector<int> Vesk24 = {5000, 6000, 7000, 8000, 9000, 10000};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, ChartStepOfAirflow, testing::Values(
    StepCase{Lumo20, 0, 12000},          // below the first step: the first
    StepCase{Lumo20, 12000, 12000},      // on a step: that step
    StepCase{Lumo20, 12000.5, 14000},    // just past a step: the next
    StepCase{Lumo20, 21000, 22000},
    StepCase{Lumo20, 25000, 25000},      // the last step
    StepCase{Lumo20, 25001, 25000},      // above them all: the last
    StepCase{Vesk24, 5000, 5000},
    StepCase{Vesk24, 5000.5, 6000},
    StepCase{{}, 5000, 0}));             // a model without steps
// clang-format on

struct BracketCase {
    double pressure;
    const char* hp;  // nullptr: no bracket
    const char* bhp; // the brake HP column of the two-column chart
};

// A chart with motor and brake HP columns, whose last bracket ends.
const ChartBracket TwoColumns[] = {{0, "HP0", "BHP0"},      {0.25, "HP25", "BHP25"},   {0.5, "HP5", "BHP5"},
                                   {0.75, "HP75", "BHP75"}, {1, "HP1", "BHP1"},        {1.25, "HP125", "BHP125"},
                                   {1.5, "HP15", "BHP15"},  {1.75, "HP175", "BHP175"}, {2, "HP2", "BHP2"}};

class BracketOfPressure : public testing::TestWithParam<BracketCase> {};

TEST_P(BracketOfPressure, TakesItsUpperBoundAndNothingOutside) {
    const BracketCase& c = GetParam();
    const ChartBracket* b = FindBracket(TwoColumns, c.pressure);
    if (!c.hp) {
        EXPECT_EQ(b, nullptr);
        return;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->hpColumn, c.hp);
    EXPECT_STREQ(b->bhpColumn, c.bhp);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, BracketOfPressure, testing::Values(
    BracketCase{0, "HP0", "BHP0"},          // exactly 0 alone takes the first
    BracketCase{0.0001, "HP25", "BHP25"},
    BracketCase{0.25, "HP25", "BHP25"},     // the upper bound is the bracket's own
    BracketCase{0.26, "HP5", "BHP5"},
    BracketCase{2, "HP2", "BHP2"},
    BracketCase{2.01, nullptr, nullptr},    // above the last: no column
    BracketCase{-0.01, nullptr, nullptr},   // below 0: no column
    BracketCase{std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr}));
// clang-format on

TEST(DFChartBrackets, TheLastColumnServesEveryPressureAboveThreeQuarters) {
    const struct {
        double esp;
        const char* column;
    } cases[] = {{0, "TSP0"}, {0.25, "TSP25"}, {0.5, "TSP5"}, {0.75, "TSP75"}, {0.76, "TSP1"}, {1.4, "TSP1"}};
    for (const auto& c : cases) {
        const ChartBracket* b = FindBracket(df::DFChartBrackets(), c.esp);
        ASSERT_NE(b, nullptr) << c.esp;
        EXPECT_STREQ(b->hpColumn, c.column) << c.esp;
        EXPECT_EQ(b->bhpColumn, nullptr);
    }
    EXPECT_EQ(FindBracket(df::DFChartBrackets(), -0.1), nullptr);
}

} // namespace
} // namespace tolvern
