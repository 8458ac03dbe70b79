// The Vesk Housing screen: curb, exhaust mode, insulation, vibration isolation, service platform and its
// ladder with the ladder's height, on the first tab; legs and stands, evaporative cooling, paint,
// miscellaneous fan options and the cooling-coil cabinet on the second. Its rules open the sub-options of
// the curb chosen, cap the ladder heights, refuse what the cabinet configuration or an upright unit does
// not take, and reset the evaporative controls when no evaporative section is chosen.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

class frmVeskHousing : public Form {
public:
    explicit frmVeskHousing(Program& p);

    // The message that holds the screen while a chosen ladder has no height; "" when it may be left.
    std::string LadderHeightMissing();

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void tsHousing_Click();
    void EvapNo_Click();
    Program& p_;
};

void SetColorVeskHousing(Form& frmVeskHousing);
void SetFramesVeskHousing(Form& frmVeskHousing);

// The curb rule of the curb set on frmVeskHousing, without the first choices its click sets.
void ApplyVeskCurbRule(Form& frmVeskHousing);

} // namespace tolvern::vesk
