// The direct-fired Housing screen: roof curb, insulation, double-wall cabinet, extended grease lines,
// suspension frame, service platform, and a mounting stand or legs. The controls are the housing data of
// the selection; the check, eliminations, pricing, grid, documents and selection files read them.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

class frmHousing : public Form {
public:
    explicit frmHousing(Program& p);
    // The screen's rule beside a choice, on the buttons as they stand: a double wall drops the insulation.
    void ApplyRules();

protected:
    void Load() override;
    void Unload(bool& cancel) override;
    void GotFocus() override;

private:
    void optDoubleWall_Click();
    void optInsulation_Click();
    Program& p_;
};

} // namespace tolvern::df
