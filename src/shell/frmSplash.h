// The start-up window: the conditions the user must accept, and the rep office read on accepting them.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

class frmSplash : public Form {
public:
    explicit frmSplash(Program& p);

protected:
    void Load() override;

private:
    void cmdStart_Click();
    Program& p_;
};

// Starts the program as the executable does: loads the start-up window and shows it.
void StartProgram(Program& p);

} // namespace tolvern
