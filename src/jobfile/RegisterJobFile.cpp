/*
 * Lets other code open the dialog through the Program alone, without naming its class.
 */
#include "jobfile/RegisterJobFile.h"

#include "jobfile/DialogSave.h"
#include "program/Program.h"

#include <memory>

namespace tolvern {
void RegisterJobFile(Program& p) {
    // The name must match both lookups below, and p, captured by reference, must outlive all three
    // lambdas.
    p.forms.registerForm("DialogSave", [&p] { return std::make_unique<DialogSave>(p); });
    p.selectionDialog = {
        .openToSave =
            [&p](const std::filesystem::path& folder) { p.form<DialogSave>("DialogSave").openToSave(folder); },
        .openToOpen =
            [&p](const std::filesystem::path& folder) { p.form<DialogSave>("DialogSave").openToOpen(folder); },
    };
}
} // namespace tolvern
