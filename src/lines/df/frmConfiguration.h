// The direct-fired Arrangement screen: six picture buttons for the unit's arrangement and the opposite-hand
// check box. They are the arrangement data of a direct-fired selection; the check, the eliminations, the
// grid, the documents and the selection files read them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

class frmConfiguration : public Form {
public:
    explicit frmConfiguration(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    bool cmdM_Click();
    Program& p_;
};

} // namespace tolvern::df
