// The indirect-fired Controls screen: on three tabs, the remote panel, the miscellaneous control options
// answered yes or no (with the night setback), and the sequence of operations with a free text for a
// non-standard one. The check, pricing, grid, documents and selection files read them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

class frmIDControls : public Form {
public:
    explicit frmIDControls(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void tsControls_Click();
    Program& p_;
};

void SetColorIDControls(Form& frmIDControls);
void SetFramesIDControls(Form& frmIDControls);

} // namespace tolvern::id
