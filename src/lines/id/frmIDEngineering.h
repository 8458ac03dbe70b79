// The indirect-fired Engineering screen: design conditions with the heating output worked out from airflow
// and rise, voltage and motor, fuel and burner, gas train, inlet gas pressure and regulator, disconnect,
// adjustable drives and unit location. The controls are the engineering data of the selection; the check,
// selection, pricing, grid, documents and selection files read and set them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

class frmIDEngineering : public Form {
public:
    explicit frmIDEngineering(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
};

void SetColorIDEngineering(Form& frmIDEngineering);
void SetFramesIDEngineering(Form& frmIDEngineering);
// The motor rule of the voltage set and the fuel rule of the fuel set, as their clicks run them.
void ApplyIDEngineeringRules(Form& frmIDEngineering);

} // namespace tolvern::id
