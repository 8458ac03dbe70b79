#include "DFScreenRules.h"

#include "DFWindows.h"
#include "frmAirflow.h"
#include "frmControls.h"
#include "frmDFEngineering.h"
#include "frmHousing.h"
#include "program/Program.h"

namespace tolvern::df {

void DFScreenRules(Program& p) {
    p.form<frmDFEngineering>(Engineering).HoldRules();
    p.form<frmAirflow>(Airflow).HoldRules();
    p.form<frmControls>(Controls).HoldRules();
    p.form<frmHousing>(Housing).HoldRules();
}

} // namespace tolvern::df
