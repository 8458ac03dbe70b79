/*
 * Works out pressure drops from an OEM model number and an airflow. The indirect-fired drops go
 * through Drop, which places the airflow in the model's range as a percent and feeds that to a
 * cubic. The OEM drops, bar the constant burner one, go through OEMDrop, which squares the
 * airflow's share of the range's top. Both take their limits from the one Ranges table through
 * GetCFMRange. Nothing is kept between calls; the filter drop also reads a screen, and the flow
 * divisor follows the fan model that modXJFans gives.
 */
#include "modPressureDrop.h"

#include "IDWindows.h"
#include "modXJFans.h"
#include "program/Program.h"

namespace tolvern::id {

namespace {

// Both ends are inclusive and the rows do not overlap, so the first match in GetCFMRange is the
// only one.
struct RangeRow {
    short first, last;
    CFMRange range;
};

// clang-format off
const RangeRow Ranges[] = {
    {1, 1, {1500, 4000}},    {2, 2, {2000, 6000}},    {3, 3, {5000, 10000}},   {4, 4, {8000, 16000}},
    {5, 5, {1600, 4000}},    {6, 6, {2250, 6000}},    {7, 7, {3600, 8000}},    {8, 8, {5000, 10000}},
    {9, 9, {5000, 12000}},   {10, 10, {9000, 20000}}, {11, 11, {10000, 30000}}, {12, 12, {25000, 45000}},
    {13, 13, {30000, 60000}}, {14, 14, {40000, 75000}}, {15, 15, {50000, 85000}}, {16, 16, {4000, 7000}},
    {17, 17, {6000, 10500}}, {18, 18, {7500, 13500}}, {19, 19, {10000, 18500}}, {20, 20, {13000, 20000}},
    {21, 21, {16000, 28000}}, {22, 22, {19000, 34000}}, {23, 23, {24000, 42000}}, {24, 24, {28000, 51000}},
    {25, 25, {8000, 14000}}, {26, 26, {12000, 21000}}, {27, 27, {15000, 27000}}, {28, 28, {21000, 37000}},
    {29, 29, {25000, 45000}}, {30, 30, {32000, 56000}}, {31, 31, {38000, 68000}}, {32, 32, {48000, 84000}},
    {33, 33, {57000, 100000}},
    {34, 38, {3500, 12000}},  // Oskel-35 to Oskel-75
    {39, 40, {6000, 12000}},  // Oskel-85, Oskel-100
    {41, 41, {10000, 18000}}, // Oskel-125
    {42, 43, {13000, 24000}}, // Oskel-150, Oskel-175
    {44, 45, {21000, 37000}}, // Oskel-200, Oskel-225
    {46, 48, {21000, 45000}}, // Oskel-250 to Oskel-300
    {49, 51, {35000, 57000}}, // Oskel-350 to Oskel-450
};
// clang-format on

// A cubic in the percent of the range, divided by 100.
struct Curve {
    double c3, c2, c1, c0;
};

// The constant term is 100 times the drop at the bottom of the range: 50 gives 0.50 at 0 percent.
constexpr Curve Base{0.0000235169, 0.0000700057, 0.5015552911, 50};
constexpr Curve Louver{0.0000091072, 0.002941438, 0.031696821, 15};
// Shared by the discharge damper, the inlet damper and the mixing box, so a change here moves all
// three.
constexpr Curve Damper{0.00001, 0.0001, 0.0000003, 5};
constexpr Curve Fixed{0.00000003, 0.0021, 0.0000004, 7.5};
constexpr double FilterC3 = 0.000000921072, FilterC2 = 0.002841438, FilterC1 = 0.031696821;

// The filter types in the order they are tried, each with the constant term of its curve.
const std::pair<const char*, double> FilterTypes[] = {
    {"optFiltPerm", 10},    {"optFiltPleat", 10},   {"optFiltPoly", 10},
    {"optFilterBag60", 20}, {"optFilterBag90", 25}, {"optFilterCartridge", 35},
};

constexpr short CFMDivisorSmallFans = 1000;
constexpr short CFMDivisorLargeFans = 10000;

// Model 1 at 2750 CFM lies at 50 percent of 1500 to 4000; Base then gives (2.94 + 0.18 + 25.08 +
// 50) / 100, about 0.78.
Variant Drop(const Curve& c, short oemModel, int cfm) {
    const double p = GetCFMPercent(oemModel, cfm);
    return (c.c3 * p * p * p + c.c2 * p * p + c.c1 * p + c.c0) / 100;
}

double OEMDrop(double k, short oemModel, int cfm) {
    const int top = GetCFMRange(oemModel).MaxCFM;
    // A model without a range has a top of 0, which must not reach the division.
    if (top <= 0) return 0;
    const double r = static_cast<double>(cfm) / top;
    // Model 1 at 2000 CFM is half of its top 4000, so a k of 0.25 gives 0.25 * 0.25 = 0.0625.
    return r * r * k;
}

} // namespace

CFMRange GetCFMRange(short oemModel) {
    for (const RangeRow& row : Ranges)
        if (oemModel >= row.first && oemModel <= row.last) return row.range;
    return {};
}

double GetCFMPercent(short oemModel, int cfm) {
    const CFMRange r = GetCFMRange(oemModel);
    // Equal limits, such as the 0 to 0 of a model without a range, would divide by zero. At the 0
    // returned, Drop gives just the curve's constant term over 100.
    if (r.MaxCFM <= r.MinCFM) return 0;
    return (static_cast<double>(cfm) - r.MinCFM) / (r.MaxCFM - r.MinCFM) * 100;
}

Variant GetIDBasePD(short oemModel, int cfm) {
    return Drop(Base, oemModel, cfm);
}

Variant GetIDFixedPD(short oemModel, int cfm) {
    return Drop(Fixed, oemModel, cfm);
}

Variant GetIDDischargeDamperPD(short oemModel, int cfm) {
    return Drop(Damper, oemModel, cfm);
}

Variant GetIDDischargeLouverPD(short oemModel, int cfm) {
    return Drop(Louver, oemModel, cfm);
}

Variant GetIDFilterPD(Program& p, short oemModel, int cfm) {
    Form& airflow = p.form(Airflow);
    // The first set button in table order decides. It supplies only the constant term, so the
    // filter curves run parallel.
    for (const auto& [button, c0] : FilterTypes)
        if (airflow.option(button).value()) return Drop({FilterC3, FilterC2, FilterC1, c0}, oemModel, cfm);
    return Variant();
}

Variant GetIDInletDamperPD(short oemModel, int cfm) {
    return Drop(Damper, oemModel, cfm);
}

Variant GetIDHoodBirdscreenPD(short oemModel, int cfm) {
    return Drop(Fixed, oemModel, cfm);
}

Variant GetIDMixingBoxPD(short oemModel, int cfm) {
    return Drop(Damper, oemModel, cfm);
}

double GetOEMBasePD(short oemModel, int cfm) {
    return OEMDrop(0.25, oemModel, cfm);
}

double GetOEMInletDamperPD(short oemModel, int cfm) {
    return OEMDrop(0.05, oemModel, cfm);
}

double GetOEMFilterPD(short oemModel, int cfm) {
    return OEMDrop(0.245, oemModel, cfm);
}

double GetOEMDischargeDamperPD(short oemModel, int cfm) {
    return OEMDrop(0.1, oemModel, cfm);
}

double GetOEMBurnerPD(short, int) {
    return 0.4;
}

// The split follows the fan model: OEM model 13 has fan 107 and gives 1000, model 14 has fan 108
// and gives 10000. An unknown model shows the mapping's message and then this one, and a caller
// must not divide by the 0 it gets.
short GetCFMDivisor(Program& p, short oemModel) {
    const short fan = OEMModelToFanManModel(p, oemModel);
    if (fan >= 101 && fan <= 107) return CFMDivisorSmallFans;
    if (fan >= 108 && fan <= 111) return CFMDivisorLargeFans;
    ShowPlainMessage(p, "Model not set in function GetCFMDivisor");
    return 0;
}

} // namespace tolvern::id
