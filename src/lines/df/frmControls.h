// The direct-fired Controls screen: the remote (one of eleven, over two tabs), the supply voltage and
// signal of the two BMS-ready packages, the three lights and kits of the digital remotes, the other
// control options and the number of auxiliary relays. The controls are the control data of the
// selection; the check, eliminations, pricing, grid, documents and selection files read them.
#pragma once

#include "platform/Form.h"

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::df {

class frmControls : public Form {
public:
    explicit frmControls(Program& p);
    // The screen's rules beside a choice, on the controls as they stand: the chosen remote's rule (the
    // other remotes, the lights, the BMS pairs) and one box of each exclusive pair.
    void ApplyRules();

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void Remote_Click(const char* chosen);
    void RemoteLight_Click(const char* box, const char* refusal);
    void tsControls_Click();
    bool DigitalRemoteChosen() const;
    Program& p_;
};

} // namespace tolvern::df
