#include "jobfile/RegisterJobFile.h"

#include "jobfile/DialogSave.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterJobFile(Program& p) {
    p.forms.registerForm("DialogSave", [&p] { return std::make_unique<DialogSave>(p); });
}
} // namespace tolvern
