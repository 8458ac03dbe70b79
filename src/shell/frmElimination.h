// The eliminated-models window and its list: the selection's elimination rules append one entry per
// model they strike out, and the window shows the entries of the current selection.
#pragma once

#include "platform/Form.h"

#include <string>

namespace tolvern {

class Program;

class frmElimination : public Form {
public:
    frmElimination();
};

// The list's text when no rule has written to it: one blank and a line break.
inline constexpr const char* EliminationsStart = " \r\n";
// What the window shows when the selection eliminated nothing.
inline constexpr const char* NoEliminations = "No Models were Eliminated";

// Starts the list afresh for a new selection, so it only ever holds the current selection's reasons.
void StartEliminations(Program& p);
// Empties the list, as a selection does whose eliminations start from nothing (the direct-fired one).
void ClearEliminations(Program& p);
// Appends one entry as the rule wrote it ("Model ... " and its reason, ending in two line breaks).
void AddElimination(Program& p, const std::string& entry);
// Shows the window without waiting for it; a list without entries (empty, or as started) reads "No Models
// were Eliminated".
void ShowEliminations(Program& p);

} // namespace tolvern
