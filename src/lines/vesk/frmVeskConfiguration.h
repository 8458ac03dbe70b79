// The Vesk Arrangement screen: unit, return and discharge orientation, control side, the cabinet sections
// (fan and burner, fan only, burner only), the external fan motor and top outside air. The other Vesk
// screens, the check, pricing and documents read its choices; once the screen is left, the cabinet sections
// chosen turn the engineering screen's burner or fan fields on or off and the orientation clears what it refuses.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

class frmVeskConfiguration : public Form {
public:
    explicit frmVeskConfiguration(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
};

} // namespace tolvern::vesk
