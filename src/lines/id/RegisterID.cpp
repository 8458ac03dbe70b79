#include "lines/id/RegisterID.h"

#include "lines/id/frmIDAirflow.h"
#include "lines/id/frmIDConfiguration.h"
#include "lines/id/frmIDEngineering.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterID(Program& p) {
    p.forms.registerForm("frmIDConfiguration", [&p] { return std::make_unique<frmIDConfiguration>(p); });
    p.forms.registerForm("frmIDEngineering", [&p] { return std::make_unique<frmIDEngineering>(p); });
    p.forms.registerForm("frmIDAirflow", [&p] { return std::make_unique<frmIDAirflow>(p); });
}
} // namespace tolvern
