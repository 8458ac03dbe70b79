#include "VeskScreenRules.h"

#include "ApplyVeskSections.h"
#include "VeskState.h"
#include "VeskWindows.h"
#include "frmVeskAirflow.h"
#include "frmVeskControls.h"
#include "frmVeskEngineering.h"
#include "frmVeskHousing.h"
#include "program/Program.h"

namespace tolvern::vesk {

void VeskScreenRules(Program& p) {
    Form& engineering = p.form(Engineering);
    const std::string& sections = p.lineState<VeskState>().VeskSections;
    ClearFieldsOutOfUse(engineering, sections);
    // A burner-only unit has no fan motor: the sections keep its motor types closed, which the voltage's
    // rule would open again.
    if (sections != "BURNER") ApplyVeskVoltageRule(engineering);
    ApplyExtraFilterRule(p.form(Airflow));
    ApplyVeskExclusivePairs(p.form(Controls));
    ApplyVeskCurbRule(p.form(Housing));
}

} // namespace tolvern::vesk
