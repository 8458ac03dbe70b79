// The direct-fired Engineering screen: design conditions, voltage, motor, fuel, gas train and the other
// engineering choices of a direct-fired unit, and the heating output computed from airflow and rise.
// The controls are the engineering data of the selection; the check, selection, pricing, grid, documents
// and selection files read and set them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

class frmDFEngineering : public Form {
public:
    explicit frmDFEngineering(Program& p);
    // The screen's rule beside a choice, on the buttons as they stand: the voltage's motors.
    void ApplyRules();

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void FuelToGasTrain();
    Program& p_;
};

} // namespace tolvern::df
