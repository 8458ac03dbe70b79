// The fans of the indirect-fired units: each unit's fan model and fan count, the fan maker's curves, and
// the fan speed and brake horsepower at an airflow and total static pressure, found by the fan laws where
// the unit's system curve meets the fan curve.
#pragma once

#include <optional>

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// The five coefficients of a fan curve, static pressure against flow per fan, constant term first.
struct FanCurveCoeffs {
    double c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

// The fan model 101 to 111 of an OEM model 1 to 51; 0 after a message for any other number.
short OEMModelToFanManModel(Program& p, short oemModel);
// The base speed and horsepower of the model's fan; 0 after a message when its fan model is not covered.
double GetBaseRPM(Program& p, short oemModel);
double GetBaseHP(Program& p, short oemModel);
// The fan curve at the base speed and the one where the fan draws its base horsepower; all zeros after a
// message when the fan model is not covered.
FanCurveCoeffs GetRPMCoeffs(Program& p, short oemModel);
FanCurveCoeffs GetBHPCoeffs(Program& p, short oemModel);
// The number of fans of an OEM model 1 to 51; 0 after a message for any other number.
short FanCount(Program& p, short oemModel);

// The fan curve less the system curve k·x², and its slope, at flow x.
double FanCurveValue(double x, double k, const FanCurveCoeffs& c);
double FanCurveSlope(double x, double k, const FanCurveCoeffs& c);
double Cube(double x);
// The flow where the fan curve meets the system curve, by Newton steps from the flow (at least 4) until a
// step moves it by 0.001 or less. Nothing when 101 steps do not settle, or a step finds the curve flat or
// leaves the numbers.
std::optional<double> SolveFanCurve(double k, const FanCurveCoeffs& c, double flow);

// The fan speed, a whole RPM, and the brake horsepower of all the unit's fans, at the unit's flow (in the
// model's flow unit) and total static pressure (in. W.C.). Nothing when no positive operating point is
// found: no fans, no flow, or a curve the system curve does not meet.
std::optional<double> GetFanRPM(Program& p, short oemModel, double flow, double tsp);
std::optional<double> GetFanBHP(Program& p, short oemModel, double flow, double tsp);

} // namespace tolvern::id
