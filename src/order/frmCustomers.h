// The Customers window: the rep office's customer rows, one at a time, in boxes bound to the fields,
// with buttons to add, store, delete and re-read rows. The Complete Order lists follow its changes.
#pragma once

#include "order/DataControl.h"
#include "platform/Form.h"

namespace tolvern {

class Program;

class frmCustomers : public Form {
public:
    explicit frmCustomers(Program& p);
    DataControl& data() { return datPrimaryRS_; }

protected:
    void Load() override;
    void Unload(bool& cancel) override;
    void Deactivate() override;

private:
    // A button's step; its failure stops it and shows the failure's description.
    bool run(void (DataControl::*step)());
    Program& p_;
    DataControl datPrimaryRS_;
};

} // namespace tolvern
