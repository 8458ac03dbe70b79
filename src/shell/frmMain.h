// The main window: the main menu, where the user starts a unit line, and the Choice of Units screen of
// every line, with the column choice, the larger-motor list and the rep price fields.
#pragma once

#include "platform/Form.h"

#include <string>

namespace tolvern {

class Program;
struct UnitLine;

class frmMain : public Form {
public:
    explicit frmMain(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void AddMainMenu();
    void AddChoiceOfUnits();
    void AddPriceBoxes(Frame& select);
    void StartLine(const std::string& unitType);
    const UnitLine* LargerMotorLine() const;
    void optSelect_Click();
    void cboLargerHP_Click();
    void UpdateRepPrices();
    Program& p_;
};

} // namespace tolvern
