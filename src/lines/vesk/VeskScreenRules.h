// The rules the Vesk screens' clicks run beside a choice, run again on the screens as they stand: an opened
// job they change holds a value no Vesk screen leaves beside the file's other choices.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

// The fields the sections take out of use, the motor types of the voltage, the choices the cabinet
// configuration or the orientation refuses, the extra filter sets of the filter section, the exclusive
// control boxes and the sub-options of the curb; the rules a click runs only when it is made (a ladder's
// height, the evaporative reset) are left, as the screens leave them once a later choice is made.
void VeskScreenRules(Program& p);

} // namespace tolvern::vesk
