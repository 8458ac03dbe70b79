// The rules a line's clicks run beside a choice, run again on a job as it stands: on a job the screens made
// they change nothing, so what they would change on an opened job is a value no user could have left there.
#pragma once

namespace tolvern {

class Program;
struct UnitLine;

// Runs the line's screen rules; what they would tell the user is not told, and what was waiting to be told
// still is.
void RunScreenRules(Program& p, const UnitLine& line);

} // namespace tolvern
