// The indirect-fired Housing screen: the curb (by others or factory supplied, with its extent, height and
// shipping), roofing, insulation, extended lube lines, external vibration isolation, service platform,
// vertical mounting stand, paint and coil housing. The check, pricing, grid, documents and selection
// files read them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

class frmIDHousing : public Form {
public:
    explicit frmIDHousing(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
};

void SetColorIDHousing(Form& frmIDHousing);
void SetFramesIDHousing(Form& frmIDHousing);
// The curb rule of the curb set on frmIDHousing, without the first choices its click sets.
void ApplyIDCurbRule(Form& frmIDHousing);

} // namespace tolvern::id
