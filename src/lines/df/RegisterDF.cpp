#include "lines/df/RegisterDF.h"

#include "lines/df/frmAirflow.h"
#include "lines/df/frmConfiguration.h"
#include "lines/df/frmControls.h"
#include "lines/df/frmDFEngineering.h"
#include "lines/df/frmHousing.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "program/Program.h"
#include "selection/CheckDFInputs.h"
#include "selection/modDFSelection.h"

#include <memory>

namespace tolvern {
void RegisterDF(Program& p) {
    p.forms.registerForm("frmConfiguration", [&p] { return std::make_unique<frmConfiguration>(p); });
    p.forms.registerForm("frmDFEngineering", [&p] { return std::make_unique<frmDFEngineering>(p); });
    p.forms.registerForm("frmAirflow", [&p] { return std::make_unique<frmAirflow>(p); });
    p.forms.registerForm("frmControls", [&p] { return std::make_unique<frmControls>(p); });
    p.forms.registerForm("frmHousing", [&p] { return std::make_unique<frmHousing>(p); });
    UnitLine df;
    df.check = [&p] {
        short flag = 0;
        CheckDFInputs(p, flag);
        return flag == 0;
    };
    df.select = [&p] { MakeDFSelection(p); };
    df.save = [&p](const std::filesystem::path& path) { SaveDFSelection(p, path); };
    df.open = [&p](const std::filesystem::path& path) { OpenDFSelection(p, path); };
    p.registerLine("DF", std::move(df));
}
} // namespace tolvern
