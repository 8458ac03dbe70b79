#include "lines/df/RegisterDF.h"

#include "lines/df/frmConfiguration.h"
#include "lines/df/frmDFEngineering.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterDF(Program& p) {
    p.forms.registerForm("frmConfiguration", [&p] { return std::make_unique<frmConfiguration>(p); });
    p.forms.registerForm("frmDFEngineering", [&p] { return std::make_unique<frmDFEngineering>(p); });
}
} // namespace tolvern
