// The indirect-fired selection: the Oskel models whose airflow band holds the entered airflow, each with
// its internal and total static pressure from the pressure-drop curves, its fan speed and brake horsepower
// by the fan laws and its standard motor, and the eliminations that strike out the ones that do not fit.
#pragma once

#include "platform/Variant.h"
#include "program/ModelItems.h"

#include <string_view>

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

// The indirect-fired selection and its eliminations work over candidate slots 1 to this.
constexpr int IDLastSlot = GridColumns;

// Rewrites ModelData for the indirect-fired line and sets SupplementalSP and AltitudeFactor.
void MakeIDSelection(Program& p);
// Writes one candidate slot, from slot 1 on, for each model whose band holds the entered airflow.
void FillIDModels(Program& p);
// The OEM model number of a designation, the key of the pressure-drop curves and the fan data: 1 to 33
// for the JWE, JWTT and JWMDF models, 34 to 51 for Oskel-35 to Oskel-450, 0 for any other text.
short OEMModelNumber(std::string_view designation);
// True for the OEM models 1 to 33, false for 34 to 51, Empty for any other number.
Variant IsOEMDirectFired(short oemModel);
// The internal static pressure of a model at an airflow, in. W.C., from the drops of the options chosen.
double GetInternalSP(Program& p, short oemModel, int cfm);
// The slot's standard motor: the smallest size not below its brake horsepower, into items 7 and 0.
void SetIDMotorHP(Program& p, int slot);

} // namespace tolvern::id
