// The makers of the selection-file steps that the lines' own tables take: a choice whose none-text sets the
// group's neutral button or clears the group; a check box of two texts; the sequence of operations as two
// lines or as a text of several lines; and the supplemental items with their descriptions taken as written.
// Each step takes only the texts its writer writes and refuses any other, naming the line.
#pragma once

#include "jobfile/SelectionRows.h"

#include <vector>

namespace tolvern {

// One option group as one line.
struct ChoiceLine {
    const char* window;
    // Tested in this order, the first set one is written; a later one naming a control already listed is an
    // older program's text, read but never written.
    std::vector<RowOption> options;
    // Written when none is set; read back, the group's neutral button is set (while it is on), or without
    // one the group is cleared. nullptr: the group always holds a button, "" is written and no text clears.
    const char* noneText = nullptr;
    const char* neutral = nullptr;
    // Where the group always holds a button (its none-text then leaves the job as no screen leaves it).
    HeldChoice held = {};
};
// Any text but the options' and the none-text is refused, naming the line: a text one box off, or damaged
// ("wc" for "WC"), is never read as the group's neutral choice.
RowStep ChoiceStep(ChoiceLine line);

// A check box as one of two texts, grey written as unchecked; any other text is refused, naming the line.
RowStep FlagStep(const char* window, const char* box, const char* checked, const char* unchecked);

// The sequence of operations: "Sequence of Operations Standard" and an empty text, or "Sequence of
// Operations Other" and the box's text of several lines with its terminator.
RowStep SequenceOfOperationsStep(const char* window, const char* textBox, const char* field);

// The twenty supplemental items, four texts each (description, list price, static pressure, weight); an
// item without a description is four empty texts. Read back as written: two double quotes side by side
// stay two; the list price and the weight are held to what their boxes keep, as every line's items are.
RowStep SupplementalItemsAsWritten();

} // namespace tolvern
