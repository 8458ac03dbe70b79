// The indirect-fired fans by the fan laws: the speed and brake horsepower at the worked operating points,
// the solver's start and its failures, and the plain messages for a model without a fan.
#include "lines/id/modXJFans.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvern {
namespace {

using namespace id;

struct FanLaws : ::testing::Test {
    test::TestProgram t{false};
    Program& p = t.p();
};

TEST_F(FanLaws, SpeedAndBrakeHorsepowerAtWorkedPoints) {
    struct Row {
        short oem;
        double flow, tsp;
        double rpm, bhp;
    };
    const Row rows[] = {
        {34, 3.5, 1.0, 669, 0.918936},  // Oskel-35: one fan of model 102
        {44, 20.0, 1.5, 468, 7.688850}, // Oskel-200: two fans of model 106, the power of both
        {34, 3.5, 2.5, 1085, 1.616086}, {34, 6.0, 1.0, 749, 2.471328},
        {34, 3.0, 0.5, 484, 0.449716}, // a flow under 4 starts the steps at 4
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetFanRPM(p, r.oem, r.flow, r.tsp), r.rpm) << r.oem << " " << r.flow << " " << r.tsp;
        const auto bhp = GetFanBHP(p, r.oem, r.flow, r.tsp);
        ASSERT_TRUE(bhp);
        EXPECT_NEAR(*bhp, r.bhp, 5e-6) << r.oem << " " << r.flow << " " << r.tsp;
    }
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(FanLaws, SolverFindsTheMeetingPointOfEachCurve) {
    const double k = 1.0 / (3.5 * 3.5);
    EXPECT_NEAR(*SolveFanCurve(k, GetRPMCoeffs(p, 34), 3.5), 5.2284, 5e-5);
    EXPECT_NEAR(*SolveFanCurve(k, GetBHPCoeffs(p, 34), 3.5), 7.7560, 5e-5);
    // The same curve and system from a start of 4 or from the flow itself meet at the same point.
    const FanCurveCoeffs c = GetRPMCoeffs(p, 44);
    EXPECT_NEAR(*SolveFanCurve(0.015, c, 2), *SolveFanCurve(0.015, c, 10), 1e-3);
}

TEST_F(FanLaws, SolverGivesNothingWhereNoPointIsFound) {
    // A flat curve: the first step cannot be taken.
    EXPECT_FALSE(SolveFanCurve(0, {1, 0, 0, 0, 0}, 4));
    // A curve the system curve never meets wanders through every step.
    EXPECT_FALSE(SolveFanCurve(-1, {1, 0, 0, 0, 0}, 5));
    // Oskel-35 at 3,500 CFM against 5 in. W.C.: no meeting point within the steps, so no speed.
    EXPECT_FALSE(GetFanRPM(p, 34, 3.5, 5));
    // Oskel-150 at 13,000 CFM against .38 in.: the steps settle on a negative flow, which no fan runs at.
    EXPECT_FALSE(GetFanRPM(p, 42, 13, 0.38));
    EXPECT_FALSE(GetFanRPM(p, 34, 0, 1));
    EXPECT_FALSE(GetFanBHP(p, 34, 3.5, std::nan("")));
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(FanLaws, CurvesAndSlopes) {
    const FanCurveCoeffs c{1, 2, 3, 4, 5};
    EXPECT_DOUBLE_EQ(FanCurveValue(2, 1, c), 1 + 4 + 8 + 32 + 80);
    EXPECT_DOUBLE_EQ(FanCurveSlope(2, 1, c), 2 + 8 + 48 + 160);
    EXPECT_DOUBLE_EQ(Cube(-1.5), -3.375);
}

TEST_F(FanLaws, FanModelsAndCounts) {
    struct Row {
        short oem, fanModel, fans;
        double baseRPM, baseHP;
    };
    const Row rows[] = {
        {1, 101, 1, 1400, 10},  {7, 101, 2, 1400, 10},  {34, 102, 1, 1000, 10}, {35, 102, 1, 1000, 10},
        {36, 101, 2, 1400, 10}, {41, 103, 2, 1000, 10}, {11, 104, 2, 800, 10},  {42, 105, 2, 800, 10},
        {48, 106, 2, 700, 10},  {51, 107, 2, 500, 15},  {22, 108, 1, 400, 20},  {32, 109, 2, 500, 25},
        {24, 110, 1, 300, 10},  {33, 111, 2, 500, 40},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(OEMModelToFanManModel(p, r.oem), r.fanModel) << r.oem;
        EXPECT_EQ(FanCount(p, r.oem), r.fans) << r.oem;
        EXPECT_EQ(GetBaseRPM(p, r.oem), r.baseRPM) << r.oem;
        EXPECT_EQ(GetBaseHP(p, r.oem), r.baseHP) << r.oem;
    }
    // Fan model 111 draws its base horsepower on its speed curve.
    EXPECT_EQ(GetBHPCoeffs(p, 33).c4, GetRPMCoeffs(p, 33).c4);
    EXPECT_EQ(GetBHPCoeffs(p, 34).c4, 0);
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(FanLaws, AModelWithoutAFanShowsPlainMessages) {
    for (short oem : {0, 52, -1}) {
        EXPECT_EQ(GetBaseRPM(p, oem), 0);
        EXPECT_EQ(GetBaseHP(p, oem), 0);
        EXPECT_EQ(GetRPMCoeffs(p, oem).c0, 0);
        EXPECT_EQ(GetBHPCoeffs(p, oem).c1, 0);
        EXPECT_EQ(FanCount(p, oem), 0);
        EXPECT_EQ(t.takeMessages(),
                  (std::vector<std::string>{
                      "Model not covered in OEMModelToFanManModel", "Model not covered in GetBaseRPM",
                      "Model not covered in OEMModelToFanManModel", "Model not covered in GetBaseHP!",
                      "Model not covered in OEMModelToFanManModel", "Model not covered in GetRPMCoeffs!",
                      "Model not covered in OEMModelToFanManModel", "Model not covered in GetBHPCoeffs!",
                      "System failure: Model not set in FanCount"}))
            << oem;
    }
    // No fans: no speed and no power, never a division by nothing.
    EXPECT_FALSE(GetFanRPM(p, 0, 3.5, 1));
    EXPECT_FALSE(GetFanBHP(p, 52, 3.5, 1));
    ASSERT_FALSE(t.messages.shown.empty());
    const Message& m = t.messages.shown.back().message;
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "Tolvern");
}

} // namespace
} // namespace tolvern
