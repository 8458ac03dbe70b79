#include "IDScreenRules.h"

#include "IDWindows.h"
#include "frmIDAirflow.h"
#include "frmIDEngineering.h"
#include "program/Program.h"

namespace tolvern::id {

void IDScreenRules(Program& p) {
    ApplyIDEngineeringRules(p.form(Engineering));
    ApplyIDFilterRule(p.form(Airflow));
}

} // namespace tolvern::id
