#include "lines/df/RegisterDF.h"

#include "lines/df/frmAirflow.h"
#include "lines/df/frmConfiguration.h"
#include "lines/df/frmControls.h"
#include "lines/df/frmDFEngineering.h"
#include "lines/df/frmHousing.h"
#include "lines/df/modDFQuoteLetter.h"
#include "program/Program.h"

#include <memory>
#include <utility>

namespace tolvern {
void RegisterDF(Program& p) {
    p.forms.registerForm("frmConfiguration", [&p] { return std::make_unique<frmConfiguration>(p); });
    p.forms.registerForm("frmDFEngineering", [&p] { return std::make_unique<frmDFEngineering>(p); });
    p.forms.registerForm("frmAirflow", [&p] { return std::make_unique<frmAirflow>(p); });
    p.forms.registerForm("frmControls", [&p] { return std::make_unique<frmControls>(p); });
    p.forms.registerForm("frmHousing", [&p] { return std::make_unique<frmHousing>(p); });
    UnitLine line;
    line.writeQuote = [&p] { WriteDFQuoteLetter(p); };
    p.registerLine("DF", std::move(line));
}
} // namespace tolvern
