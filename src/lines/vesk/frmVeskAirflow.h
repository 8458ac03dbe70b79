// The Vesk Airflow screen: inlet hoods, louver and plenum, thru-the-wall sleeves, the OA filter or mix-box
// section with extra filter sets, inlet and discharge dampers, discharge heads and plates, on two tabs. Its
// rules refuse what the cabinet configuration of the Vesk Engineering screen does not take, and keep the
// section flags VeskFilterSection and VeskMixBox with the filter-section choice.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

class frmVeskAirflow : public Form {
public:
    explicit frmVeskAirflow(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void tsAirflow_Click();
    void FilterSection_Click(bool filterSection, bool mixBox);
    Program& p_;
};

void SetColorVeskAirflow(Form& frmVeskAirflow);
void SetFramesVeskAirflow(Form& frmVeskAirflow);

// The extra-filter rule of the filter section set on frmVeskAirflow: extra sets of filters go only with a
// section that holds filters; without one the box is emptied and closed.
void ApplyVeskExtraFilterRule(Form& frmVeskAirflow);

} // namespace tolvern::vesk
