/*
 * Finds the speed and brake horsepower a unit's fans need for a given flow and total static
 * pressure. The flow is shared out among the fans, a system curve k·x² is laid through that point,
 * and Newton steps find where it meets the fan curve taken at base conditions. The ratio of the
 * wanted flow to the meeting flow then scales the base speed directly and the base horsepower by
 * its cube. The coefficients and base values come from the constant FanModels table, reached by
 * way of the OEM model's fan number. Failures come back as 0, zero coefficients or nothing, and an
 * uncovered model also shows a message.
 */
#include "modXJFans.h"

#include "platform/Variant.h"
#include "program/Program.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tolvern::id {

namespace {

// The model list does not own its elements; they last because FanModels itself is a static table.
// Each OEM model 1 to 51 stands in exactly one row, so the order of the rows does not matter.
struct FanModel {
    short number;
    std::initializer_list<short> oemModels;
    double baseRPM, baseHP;
    FanCurveCoeffs rpm, bhp;
};

// clang-format off
const FanModel FanModels[] = {
    {101, {1, 5, 7, 36, 37}, 1400, 10,
     {-24.7040829, 21.88659579, -6.30416669, 0.790542488, -0.03686713},
     {52.18665438, 87.7622237, -41.7879119, 6.036586533, -0.28549383}},
    {102, {2, 6, 9, 16, 25, 34, 35, 38, 39, 40}, 1000, 10,
     {-2.18557868, 2.995876661, -0.73730503, 0.079738347, -0.00332947},
     {127.2760373, -40.076902, 4.447508339, -0.16947446, 0}},
    {103, {3, 8, 10, 17, 26, 41}, 1000, 10,
     {2.949310644, 0.045668541, -0.00223133, -0.000385, 0},
     {21.50264771, -3.43757219, 0.219880272, -0.00590548, 0}},
    {104, {11}, 800, 10,
     {0.189421472, 0.650730742, -0.05702942, 0.001763943, -0.000025794},
     {0.618945792, 2.163808844, -0.30368343, 0.015028343, -0.00028303}},
    {105, {4, 18, 27, 42, 43}, 800, 10,
     {0.176939427, 0.649442645, -0.05419519, 0.001602668, -0.00002122},
     {20.25120011, -2.7332743, 0.150205968, -0.0034478, 0}},
    {106, {12, 19, 20, 28, 29, 44, 45, 46, 47, 48}, 700, 10,
     {3.298911803, 0.02468038, -0.0010158, -0.000027044, 0},
     {0.136440011, 0.670852093, -0.04539975, 0.000856845, -0.0000046796}},
    {107, {13, 21, 30, 49, 50, 51}, 500, 15,
     {1.429305434, 0.103431976, -0.00284265, 0.000010267, 0},
     {2.760669348, 0.220460509, -0.0128149, 0.000132657, 0}},
    {108, {14, 22, 31}, 400, 20,
     {-5.19746822, 7.679701039, -2.95134563, 0.475483392, -0.02887532},
     {-59.5460369, 70.52389158, -28.8112532, 5.067202801, -0.33161368}},
    {109, {15, 23, 32}, 500, 25,
     {-10.4555221, 10.89575035, -3.05410023, 0.358445507, -0.01580752},
     {-96.7654708, 100.5586323, -36.8293075, 5.839107434, -0.3439613}},
    {110, {24}, 300, 10,
     {2.779556126, -1.86508222, 0.870627641, -0.17276383, 0.010833481},
     {44.55165171, -48.5418984, 20.68002553, -3.92867248, 0.275164669}},
    // The brake-horsepower curve of this fan is its speed curve.
    {111, {33}, 500, 40,
     {4.083502352, -0.64859461, 0.273749716, -0.04175781, 0.001576038},
     {4.083502352, -0.64859461, 0.273749716, -0.04175781, 0.001576038}},
};
// clang-format on

// The OEM models with one fan; every other model 1 to 51 has two.
constexpr std::initializer_list<short> OneFan = {1, 2, 3, 4, 5, 6, 8, 16, 17, 18, 19, 20, 21, 22, 23, 24, 34, 35};

// A further OEM model needs a higher limit here, a place in a FanModels row and, if it has a
// single fan, one in OneFan; otherwise FanCount gives it two.
constexpr short LastOEMModel = 51;
constexpr int MaxNewtonSteps = 100;
constexpr double NewtonTolerance = 0.001;
constexpr double LeastStartFlow = 4;

bool Known(short oemModel) {
    return oemModel >= 1 && oemModel <= LastOEMModel;
}

bool Holds(std::initializer_list<short> list, short value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The fan model of an OEM model, or nullptr after the message of `routine` (and of the mapping first).
const FanModel* FanOf(Program& p, short oemModel, const char* message) {
    // An unknown model gives 0, which matches no row, so the caller's message follows the
    // mapping's own.
    const short number = OEMModelToFanManModel(p, oemModel);
    for (const FanModel& fan : FanModels)
        if (fan.number == number) return &fan;
    ShowPlainMessage(p, message);
    return nullptr;
}

// The flow per fan and the flow where the system curve through it and the total static pressure meets
// the model's fan curve; nothing without fans or a positive meeting point.
struct OperatingPoint {
    short fans;
    double q, r;
};

// The curve getter decides which answer is sought: GetRPMCoeffs for the speed, GetBHPCoeffs for
// the horsepower.
std::optional<OperatingPoint> FindOperatingPoint(Program& p, short oemModel, double flow, double tsp,
                                                 FanCurveCoeffs (*curve)(Program&, short)) {
    const short fans = FanCount(p, oemModel);
    // Stops before the division by the fan count and before the curve is fetched, so an unknown
    // model shows only the message of FanCount.
    if (fans == 0) return std::nullopt;
    const double q = flow / fans;
    // Written as a negation so that a flow that is not a number is turned away along with zero and
    // negative ones.
    if (!(q > 0)) return std::nullopt;
    // This is tsp / q², which makes k·x² equal tsp at x = q. A flow of 20 over two fans at a
    // pressure of 2 gives q = 10 and k = 0.02.
    const double k = (tsp / q) * (1 / q);
    const auto r = SolveFanCurve(k, curve(p, oemModel), q);
    // Newton steps can settle on a root at or below zero, which is no flow and would spoil the
    // ratio q / r.
    if (!r || *r <= 0) return std::nullopt;
    return OperatingPoint{fans, q, *r};
}

} // namespace

short OEMModelToFanManModel(Program& p, short oemModel) {
    if (Known(oemModel))
        for (const FanModel& fan : FanModels)
            if (Holds(fan.oemModels, oemModel)) return fan.number;
    ShowPlainMessage(p, "Model not covered in OEMModelToFanManModel");
    return 0;
}

double GetBaseRPM(Program& p, short oemModel) {
    const FanModel* fan = FanOf(p, oemModel, "Model not covered in GetBaseRPM");
    return fan ? fan->baseRPM : 0;
}

double GetBaseHP(Program& p, short oemModel) {
    const FanModel* fan = FanOf(p, oemModel, "Model not covered in GetBaseHP!");
    return fan ? fan->baseHP : 0;
}

FanCurveCoeffs GetRPMCoeffs(Program& p, short oemModel) {
    const FanModel* fan = FanOf(p, oemModel, "Model not covered in GetRPMCoeffs!");
    return fan ? fan->rpm : FanCurveCoeffs{};
}

FanCurveCoeffs GetBHPCoeffs(Program& p, short oemModel) {
    const FanModel* fan = FanOf(p, oemModel, "Model not covered in GetBHPCoeffs!");
    return fan ? fan->bhp : FanCurveCoeffs{};
}

short FanCount(Program& p, short oemModel) {
    if (!Known(oemModel)) {
        ShowPlainMessage(p, "System failure: Model not set in FanCount");
        return 0;
    }
    return Holds(OneFan, oemModel) ? 1 : 2;
}

double FanCurveValue(double x, double k, const FanCurveCoeffs& c) {
    return c.c0 + c.c1 * x + (c.c2 - k) * x * x + c.c3 * x * x * x + c.c4 * x * x * x * x;
}

// The exact derivative of FanCurveValue; the two must change together, or the Newton steps go
// astray.
double FanCurveSlope(double x, double k, const FanCurveCoeffs& c) {
    return c.c1 + 2 * (c.c2 - k) * x + 3 * c.c3 * x * x + 4 * c.c4 * x * x * x;
}

double Cube(double x) {
    return x * x * x;
}

std::optional<double> SolveFanCurve(double k, const FanCurveCoeffs& c, double flow) {
    // Only the starting point is raised to 4; the system curve still goes by the true flow,
    // already held in k.
    double x = flow > LeastStartFlow ? flow : LeastStartFlow;
    for (int step = 0; step <= MaxNewtonSteps; ++step) {
        const double slope = FanCurveSlope(x, k, c);
        // The slope is the divisor of the next step, so a flat or non-finite one ends the search.
        if (slope == 0 || !std::isfinite(slope)) return std::nullopt;
        const double previous = x;
        x = previous - FanCurveValue(previous, k, c) / slope;
        if (!std::isfinite(x)) return std::nullopt;
        if (std::abs(x - previous) <= NewtonTolerance) return x;
    }
    // Steps that still wander after the last one have found no meeting point: their flow means nothing.
    return std::nullopt;
}

std::optional<double> GetFanRPM(Program& p, short oemModel, double flow, double tsp) {
    const auto point = FindOperatingPoint(p, oemModel, flow, tsp, GetRPMCoeffs);
    if (!point) return std::nullopt;
    // Flow grows in step with speed: q = 10 against r = 8 at a base of 1000 gives 1250 RPM. The
    // fan count plays no part, as the speed is that of each fan.
    return RoundHalfEven((point->q / point->r) * GetBaseRPM(p, oemModel));
}

std::optional<double> GetFanBHP(Program& p, short oemModel, double flow, double tsp) {
    const auto point = FindOperatingPoint(p, oemModel, flow, tsp, GetBHPCoeffs);
    if (!point) return std::nullopt;
    // Power grows with the cube of the speed: q = 10 against r = 8 gives 1.25³, about 1.95, so a
    // base of 10 becomes about 19.5 for one fan and 39.1 for two.
    return GetBaseHP(p, oemModel) * Cube(point->q / point->r) * point->fans;
}

} // namespace tolvern::id
