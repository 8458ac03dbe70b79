// The common screen frame: the toolbar of thirteen buttons and the menu panel that every working screen
// carries, added to a screen when it is built.
#pragma once

namespace tolvern {
class Form;
class Program;
// Adds the frame's controls to the form and wires their handlers with the rule every copy follows.
// A screen changes what its own copy does afterwards by replacing a control's handler.
void AddScreenFrame(Program& p, Form& form);
} // namespace tolvern
