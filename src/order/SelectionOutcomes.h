// Selection-file rows whose reading takes a text the way the older program took it: a choice that meets
// a text of none of its buttons is refused, falls back to its neutral button or clears the group; a check
// box takes its two texts only; a detail line sets its button or leaves it; the motor type that
// upgrades a standard motor or clears the group; the sequence of operations as two lines or as a text of
// several lines; and the supplemental items with their descriptions taken as written.
#pragma once

#include "order/SelectionRows.h"

#include <vector>

namespace tolvern {

// What a choice line does with a text that none of its buttons has.
enum class NoMatch {
    Refuse,   // the file is refused, naming the line: a value one box off reads as no choice of this group
    Fallback, // the group's neutral button is set (cleared, while that button is off)
    Clear,    // every button of the group is unset
};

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
    NoMatch noMatch = NoMatch::Refuse;
};
RowStep ChoiceStep(ChoiceLine line);

// A check box as one of two texts, grey written as unchecked; any other text is refused, naming the line.
RowStep FlagStep(const char* window, const char* box, const char* checked, const char* unchecked);

// One option button as its text or `otherText`: its text sets it, any other text leaves it as it stands.
RowStep DetailStep(const char* window, const char* option, const char* text, const char* otherText);

// The motor type of an engineering screen ("ODP/STD", "ODP/HIGH", "TEFC/STD", "TEFC/HIGH", `noneText` for
// none): a standard motor on three phase comes back as the premium motor of the same enclosure and the
// user is told; any other text clears the group. The voltage is set by then.
RowStep MotorTypeStep(const char* window, const char* noneText);

// The sequence of operations: "Sequence of Operations Standard" and an empty text, or "Sequence of
// Operations Other" and the box's text of several lines with its terminator. Any text but the standard
// one is the other sequence, followed by its text.
RowStep SequenceOfOperationsStep(const char* window, const char* textBox, const char* field);

// The twenty supplemental items, four texts each (description, list price, static pressure, weight); an
// item without a description is four empty texts. Read back as written: two double quotes side by side
// stay two; a list price, static pressure or weight that is neither a number nor empty is refused.
RowStep SupplementalItemsAsWritten();

} // namespace tolvern
