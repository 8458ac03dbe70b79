// The Supplemental Items screen: the twenty supplemental items on two tabs, shared by the four unit lines,
// with its copy of the screen frame. The items themselves are in SupplementalItems.h.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

class frmSpecials : public Form {
public:
    explicit frmSpecials(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;
    void Activate() override;

private:
    void tsSpecials_Click();
    Program& p_;
};

} // namespace tolvern
