/*
 * Ties a free-text box to two option buttons through click handlers that hold the box by
 * reference.
 */
#include "shell/SequenceOfOperations.h"

#include "platform/Form.h"

namespace tolvern {

void WireSequenceOfOperations(Form& f) {
    TextBox& text = f.textBox("txtSOOText");
    f.option("optSOOStandard").Click += [&text] {
        text.setText("");
        text.setEnabled(false);
    };
    f.option("optSOOOther").Click += [&text] { text.setEnabled(true); };
}

} // namespace tolvern
