// The direct-fired Airflow screen: filter section, inlet hood, inlet and discharge dampers, discharge
// accessory, exhaust-fan drive and auxiliary motor starter. The controls are the airflow data of the
// selection; the check, eliminations, selection, pricing, grid, documents and selection files read them.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

class frmAirflow : public Form {
public:
    explicit frmAirflow(Program& p);
    // The screen's rules beside a choice, on the boxes as they stand: each horsepower list open only while
    // its box is checked, and one box of each pair.
    void ApplyRules();

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void HorsepowerBox_Click(const char* box, const char* list, const char* partner);
    void HorsepowerBoxRule(const char* box, const char* list, const char* partner);
    Program& p_;
};

} // namespace tolvern::df
