// The Vesk Controls screen: one control package (DDC or not) with the options it takes and the contact
// closures for stages of cooling, miscellaneous accessories with their quantities, the evaporative control
// package and the sequence of operations, on four tabs. Its rules keep one package and refuse the options
// the package does not take.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

class frmVeskControls : public Form {
public:
    explicit frmVeskControls(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void tsControls_Click();
    void Package_Click(bool ddc, std::initializer_list<const char*> refused, bool closures);
    void DDCOption_Click(const char* name, const char* needs, const char* message, const char* partner);
    void NonDDCOption_Click(const char* name);
    void ContactClosure_Change();
    bool veq();
    Program& p_;
};

void SetColorVeskControls(Form& frmVeskControls);
void SetFramesVeskControls(Form& frmVeskControls);
// Each exclusive pair's rule on frmVeskControls as it stands, as taking its boxes runs it.
void ApplyVeskExclusivePairs(Form& frmVeskControls);

} // namespace tolvern::vesk
