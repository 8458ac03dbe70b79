// The airflow ranges and pressure-drop curves of the OEM models: the drops at the ends and the middle of a
// range, outside it, the OEM terms, and the divisor into the fans' flow unit.
#include "lines/id/modPressureDrop.h"

#include "lines/id/IDEntries.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace id;

double D(const Variant& v) {
    EXPECT_TRUE(v.isNumber());
    return v.toDouble();
}

TEST(IDPressureDrop, RangesAndPercent) {
    struct Row {
        short oem;
        int min, max;
    };
    const Row rows[] = {{1, 1500, 4000},    {15, 50000, 85000}, {33, 57000, 100000}, {34, 3500, 12000},
                        {38, 3500, 12000},  {39, 6000, 12000},  {41, 10000, 18000},  {43, 13000, 24000},
                        {45, 21000, 37000}, {48, 21000, 45000}, {51, 35000, 57000},  {0, 0, 0},
                        {-1, 0, 0},         {52, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(GetCFMRange(r.oem).MinCFM, r.min) << r.oem;
        EXPECT_EQ(GetCFMRange(r.oem).MaxCFM, r.max) << r.oem;
    }
    EXPECT_NEAR(GetCFMPercent(34, 5000), 17.647059, 1e-6);
    EXPECT_DOUBLE_EQ(GetCFMPercent(39, 9000), 50);
    EXPECT_LT(GetCFMPercent(34, 3000), 0);
    EXPECT_GT(GetCFMPercent(34, 13000), 100);
    // A model without a range has no place in it, rather than a division by nothing.
    EXPECT_EQ(GetCFMPercent(0, 5000), 0);
}

TEST(IDPressureDrop, CurvesAtTheEndsAndTheMiddleOfARange) {
    struct Row {
        Variant (*curve)(short, int);
        double bottom, top;
    };
    const Row rows[] = {
        {GetIDBasePD, 0.5, 1.243725},
        {GetIDFixedPD, 0.075, 0.2853},
        {GetIDHoodBirdscreenPD, 0.075, 0.2853},
        {GetIDDischargeDamperPD, 0.05, 0.16},
        {GetIDInletDamperPD, 0.05, 0.16},
        {GetIDMixingBoxPD, 0.05, 0.16},
        {GetIDDischargeLouverPD, 0.15, 0.566913},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(D(r.curve(41, 10000)), r.bottom, 1e-9);
        EXPECT_NEAR(D(r.curve(41, 18000)), r.top, 1e-4);
    }
    // Oskel-85 at 9,000 CFM, the middle of its range.
    EXPECT_NEAR(D(GetIDBasePD(39, 9000)), 0.781924, 1e-6);
    EXPECT_NEAR(D(GetIDFixedPD(39, 9000)), 0.127538, 1e-6);
    // Under the range the cubic is taken at the negative percent.
    const double p = (3000.0 - 3500) / (12000 - 3500) * 100;
    EXPECT_NEAR(D(GetIDBasePD(34, 3000)),
                (0.0000235169 * p * p * p + 0.0000700057 * p * p + 0.5015552911 * p + 50) / 100, 1e-12);
}

TEST(IDPressureDrop, FilterOfTheTypeChosen) {
    struct Row {
        const char* button;
        double bottom, top;
    };
    const Row rows[] = {{"optFiltPerm", 0.1, 0.425051},     {"optFiltPleat", 0.1, 0.425051},
                        {"optFiltPoly", 0.1, 0.425051},     {"optFilterBag60", 0.2, 0.525051},
                        {"optFilterBag90", 0.25, 0.575051}, {"optFilterCartridge", 0.35, 0.675051}};
    for (const Row& r : rows) {
        test::IDEntries e;
        e.click("frmIDAirflow", r.button);
        EXPECT_NEAR(D(GetIDFilterPD(e.p, 49, 35000)), r.bottom, 1e-9) << r.button;
        EXPECT_NEAR(D(GetIDFilterPD(e.p, 49, 57000)), r.top, 1e-6) << r.button;
    }
    // No filter section: no type, no drop.
    test::IDEntries e;
    EXPECT_TRUE(GetIDFilterPD(e.p, 49, 40000).isEmpty());
}

TEST(IDPressureDrop, OEMTerms) {
    EXPECT_DOUBLE_EQ(GetOEMBasePD(1, 2000), 0.0625);
    EXPECT_DOUBLE_EQ(GetOEMInletDamperPD(1, 4000), 0.05);
    EXPECT_DOUBLE_EQ(GetOEMFilterPD(1, 4000), 0.245);
    EXPECT_DOUBLE_EQ(GetOEMDischargeDamperPD(1, 2000), 0.025);
    EXPECT_EQ(GetOEMBurnerPD(0, 0), 0.4);
    EXPECT_EQ(GetOEMBurnerPD(17, 99999), 0.4);
    EXPECT_EQ(GetOEMBasePD(0, 2000), 0);
}

TEST(IDPressureDrop, CFMDivisor) {
    test::TestProgram t{false};
    for (short oem = 34; oem <= 51; ++oem)
        EXPECT_EQ(GetCFMDivisor(t.p(), oem), 1000) << oem;
    for (short oem : {14, 15, 22, 23, 24, 31, 32, 33})
        EXPECT_EQ(GetCFMDivisor(t.p(), oem), 10000) << oem;
    EXPECT_EQ(GetCFMDivisor(t.p(), 13), 1000);
    EXPECT_TRUE(t.takeMessages().empty());
    for (short oem : {0, 52}) {
        EXPECT_EQ(GetCFMDivisor(t.p(), oem), 0);
        EXPECT_EQ(t.takeMessages(), (std::vector<std::string>{"Model not covered in OEMModelToFanManModel",
                                                              "Model not set in function GetCFMDivisor"}));
    }
}

} // namespace
} // namespace tolvern
