// The Complete Order screen: the order details of the current selection on four tabs (project, customer,
// shipping, special requests), shared by the four unit lines, with its copy of the screen frame. The
// documents and the selection files read its controls by name; it validates and computes nothing.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

class frmShipping : public Form {
public:
    explicit frmShipping(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;
    void Activate() override;

private:
    // The controls of the four tabs (frmShippingPages.cpp).
    void AddPages();
    void tsShipping_Click();
    void chkCurbShipSame_Click();
    void lblMenuQuote_Click();
    void OpenQuoteDocument();
    Program& p_;
    // Whether a column was checked as the press of PRINT QUOTE began, before the frame's click ran.
    bool quoteColumnChosen_ = false;
};

} // namespace tolvern
