#include "VeskScreenRules.h"

#include "ApplyVeskSections.h"
#include "VeskOptionRules.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "frmVeskAirflow.h"
#include "frmVeskControls.h"
#include "frmVeskEngineering.h"
#include "frmVeskHousing.h"
#include "program/Program.h"

namespace tolvern::vesk {

// The voltage's rule holds on every section, the burner alone included: a voltage clicked there opens the
// motor types it allows, as on the other sections.
void VeskScreenRules(Program& p) {
    Form& engineering = p.form(Engineering);
    ApplyVeskFieldsOutOfUse(engineering, p.lineState<VeskState>().VeskSections);
    ApplyVeskVoltageRule(engineering);
    ApplyVeskOptionRules(p, Engineering);
    ApplyVeskOptionRules(p, Configuration);
    ApplyVeskExtraFilterRule(p.form(Airflow));
    ApplyVeskExclusivePairs(p.form(Controls));
    ApplyVeskCurbRule(p.form(Housing));
}

} // namespace tolvern::vesk
