// The air-turnover screen: one window whose three frames are the line's Engineering, Control Options and
// Housing Options screens. Its controls are the data of the air-turnover selection; the check, selection,
// pricing, grid, documents and selection file read and set them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::at {

class frmAT : public Form {
public:
    explicit frmAT(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
    // Whether the toolbar press running was held as it began, by the frame's own click.
    bool pressHeld_ = false;
};

void SetFramesAT(Form& frmAT);
void SetColorAT(Form& frmAT);

// The Other voltage waits for its price: while `optVolOther` is set and `txtVolOtherPrice` reads 0 the
// toolbar holds, after this message.
bool ATOtherVoltageWithoutPrice(Program& p);

} // namespace tolvern::at
