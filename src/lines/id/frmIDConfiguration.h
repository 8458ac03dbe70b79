// The indirect-fired Arrangement screen: one of nine unit arrangements, chosen from picture buttons, and
// controls on the opposite hand. The input check, grid, documents and selection files read them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

class frmIDConfiguration : public Form {
public:
    explicit frmIDConfiguration(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
};

} // namespace tolvern::id
