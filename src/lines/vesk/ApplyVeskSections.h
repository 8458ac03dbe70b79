// The Vesk engineering screen's section arrangement: the burner or fan fields turned on or off for the
// sections chosen on the Vesk arrangement screen, applied as that screen is left, as the job is saved and
// when the engineering screen shows; so a choice undone before the arrangement screen is left changes nothing.
#pragma once

#include <string>

namespace tolvern {

class Form;
class Program;

} // namespace tolvern

namespace tolvern::vesk {

// Turns the burner fields or the fan fields of frmVeskEngineering on or off for the sections chosen on
// frmVeskConfiguration, gives the fields coming into use their starting values and sets VeskSections; does
// nothing while the sections are those last applied, or before the Vesk button first set "BOTH".
void ApplyVeskSections(Program& p);

// Unsets and empties the fields of frmVeskEngineering that the sections `sections` ("BOTH", "BURNER" or
// "FAN") take out of use and that no click can set again while they stand: the burner fields of a fan-only
// unit, the motor kits of a burner-only unit.
void ApplyVeskFieldsOutOfUse(Form& engineering, const std::string& sections);

} // namespace tolvern::vesk
