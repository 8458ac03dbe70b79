// The sequence of operations the controls screens share: the free text is open only while "Other (Please
// Specify)" is set, and "Standard" empties and closes it. It runs alike whether the user or the
// selection-file reader sets a button.
#pragma once

namespace tolvern {

class Form;

// Wires optSOOStandard and optSOOOther to the box txtSOOText.
void WireSequenceOfOperations(Form& f);

} // namespace tolvern
