/*
 * Passes the program's engineering, airflow, controls and housing screens to one rule each, so an
 * opened job's settings are brought into line without a click.
 */
#include "IDScreenRules.h"

#include "IDWindows.h"
#include "frmIDAirflow.h"
#include "frmIDEngineering.h"
#include "frmIDHousing.h"
#include "program/Program.h"
#include "shell/ExclusivePairs.h"

namespace tolvern::id {

void IDScreenRules(Program& p) {
    ApplyIDEngineeringRules(p.form(Engineering));
    ApplyIDFilterRule(p.form(Airflow));
    ApplyExclusivePairs(p.form(Controls), ExhaustFanInterlocks);
    ApplyIDCurbRule(p.form(Housing));
}

} // namespace tolvern::id
