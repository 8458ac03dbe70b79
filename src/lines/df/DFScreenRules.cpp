/*
 * Fetches the four direct-fired option screens by window name and has each apply its own rules:
 * engineering first, then airflow, controls and housing.
 */
#include "DFScreenRules.h"

#include "DFWindows.h"
#include "frmAirflow.h"
#include "frmControls.h"
#include "frmDFEngineering.h"
#include "frmHousing.h"
#include "program/Program.h"

namespace tolvern::df {

void DFScreenRules(Program& p) {
    p.form<frmDFEngineering>(Engineering).ApplyRules();
    p.form<frmAirflow>(Airflow).ApplyRules();
    p.form<frmControls>(Controls).ApplyRules();
    p.form<frmHousing>(Housing).ApplyRules();
}

} // namespace tolvern::df
