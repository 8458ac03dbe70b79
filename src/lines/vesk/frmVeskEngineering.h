// The Vesk Engineering screen: design conditions with the heating output worked out from airflow and rise,
// voltage and motor, motor kit, power monitor, fuel, inlet gas pressure and regulator, gas train, burner
// code, unit location and cabinet configuration. The controls are the engineering data of the selection;
// the other Vesk screens, the check, pricing, grid, documents and selection files read and set them by
// name, and the navigator turns the burner or fan fields on and off for the sections chosen.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

class frmVeskEngineering : public Form {
public:
    explicit frmVeskEngineering(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void MotorUnder575_Click(const char* message);
    Program& p_;
};

void SetColorVeskEngineering(Form& frmVeskEngineering);

// The rule of the voltage set on frmVeskEngineering, as its click runs it, without the consult-factory
// message of 575/3/60.
void ApplyVeskVoltageRule(Form& frmVeskEngineering);

// Sets the motor type a fan starts with: the premium ODP motor, or at 575/3/60 the standard ODP motor, the
// only one made for it; without the refusal's message, since the user chose no motor.
void SetVeskStartingMotor(Form& frmVeskEngineering);

} // namespace tolvern::vesk
