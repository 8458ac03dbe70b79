// The indirect-fired Airflow screen: inlet and discharge dampers, the outside-air filter section with its
// extra sets of filters, discharge louvers and plenums, mixing box, inlet hood and the secondary heat
// exchanger. The check, selection, pricing, grid, documents and selection files read them by name.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::id {

class frmIDAirflow : public Form {
public:
    explicit frmIDAirflow(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    Program& p_;
};

void SetColorIDAirflow(Form& frmIDAirflow);
void SetFramesIDAirflow(Form& frmIDAirflow);
// The extra sets as the filter set leaves them open, as its click does, without unchecking the open one.
void ApplyIDFilterRule(Form& frmIDAirflow);

} // namespace tolvern::id
