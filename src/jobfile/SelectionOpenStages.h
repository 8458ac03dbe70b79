// The stages of opening a selection file, which the opening runs in turn: the whole file read and staged,
// the job opened held to the file's writer and to the screens' rules, and once selected and priced, its
// larger motor to the checked column's list.
#pragma once

#include "jobfile/SelectionRows.h"
#include "platform/MessageBoxes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

// The reader loop over a whole file: what it staged, and whether its layout tag named the older layout. A
// line left over after the last row is refused.
struct StagedFile {
    StagedSettings staged;
    bool older = false;
    int largerMotorLine = 0; // the line of the checked column's larger motor; 0 where the file holds none
};
StagedFile ReadWholeFile(Program& p, SelectionFileReader& r, SelectionRows rows);

// The job opened, written as the writer of the file's layout would write it, against the file line by line:
// the file must be what that writer writes for the job it opens to, but for the lines renewed on purpose.
// Gives the job's lines as that writer wrote them.
std::vector<std::string> CompareWithFile(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older);

// The rules the line's clicks run beside a choice, run again on the job opened, whose lines were `opened`: a
// line they change holds a value the screens would not have left beside the file's other choices.
void HoldScreenRules(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older,
                     std::string_view unitType, const std::vector<std::string>& opened);

// The larger motor of line `line` (0: none), once the job opened has been selected and priced: empty without
// a checked column, and with one a motor the column's list offers, written as the list writes it (empty only
// where the column offers no more than one). A column the selection no longer reaches, or of a job its
// line's check refuses, is not checked when the file opens: its motor need only read as a horsepower, or be
// empty.
void HoldLargerMotor(Program& p, const SelectionFileReader& r, int line, std::string_view unitType);

// Runs `act` with the messages it gives waiting, and hands them back; a failure drops them.
std::vector<Message> HeldMessagesOf(Program& p, const std::function<void()>& act);

} // namespace tolvern
