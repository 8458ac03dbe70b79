// The airflow figures of the OEM models: the airflow range of each, where an airflow lies in it, the
// pressure drops of an indirect-fired unit's parts along that range, the drops of the OEM models 1 to 33,
// and the divisor that turns an airflow into the flow unit of the fan curves.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

struct CFMRange {
    int MinCFM = 0, MaxCFM = 0;
};

// The airflow range of an OEM model 1 to 51; 0 to 0 for any other number.
CFMRange GetCFMRange(short oemModel);
// Where the airflow lies in the model's range, in percent, unclamped (below 0 under the range, above 100
// over it). A model without a range, which no candidate has, gives 0.
double GetCFMPercent(short oemModel, int cfm);

// The indirect-fired drops, in. W.C., along the model's range.
Variant GetIDBasePD(short oemModel, int cfm);
Variant GetIDFixedPD(short oemModel, int cfm);
Variant GetIDDischargeDamperPD(short oemModel, int cfm);
Variant GetIDDischargeLouverPD(short oemModel, int cfm);
// The filter section of the type chosen on the indirect-fired Airflow screen; Empty when no type is chosen.
Variant GetIDFilterPD(Program& p, short oemModel, int cfm);
Variant GetIDInletDamperPD(short oemModel, int cfm);
Variant GetIDHoodBirdscreenPD(short oemModel, int cfm);
Variant GetIDMixingBoxPD(short oemModel, int cfm);

// The drops of the OEM models 1 to 33, growing with the square of the airflow over the range's top; a
// model without a range gives 0. The burner's is a constant.
double GetOEMBasePD(short oemModel, int cfm);
double GetOEMInletDamperPD(short oemModel, int cfm);
double GetOEMFilterPD(short oemModel, int cfm);
double GetOEMDischargeDamperPD(short oemModel, int cfm);
double GetOEMBurnerPD(short oemModel, int cfm);

// The CFM one flow unit of the model's fan curves stands for: 1000 or 10000; 0 after a message for a model
// without a fan.
short GetCFMDivisor(Program& p, short oemModel);

} // namespace tolvern::id
