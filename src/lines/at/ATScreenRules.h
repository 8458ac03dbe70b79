// The rules the air-turnover screen runs beside a choice: the voltage keeps to the motor types it allows,
// the fuel to the burner types and inlet gas controls it allows, and an exhaust-fan interlock taken lets
// the other go. The screen's clicks run them, and an opened job is held to the same ones.
#pragma once

namespace tolvern {

class Form;
class Program;

} // namespace tolvern

namespace tolvern::at {

// Each rule runs on the click of its choice on frmAT, the user's or the code's.
void WireATScreenRules(Form& frmAT);

// The voltage's and the fuel's rules as the set buttons' clicks run them, and the interlocks' as taking them
// runs it, on the screen as it stands.
void ATScreenRules(Program& p);

} // namespace tolvern::at
