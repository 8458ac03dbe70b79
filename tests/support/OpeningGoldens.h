// The hand-written selection files of every line and the job each is opened over: one of the next line's,
// so that a file refused must leave another line's job as it was.
#pragma once

#include "jobfile/SelectionRows.h"
#include "support/TestProgram.h"

#include <string>
#include <utility>
#include <vector>

namespace tolvern {
class Program;
}

namespace tolvern::test {

struct LineJob;

struct Golden {
    const char* unitType;
    const char* file;
    SelectionRows (*rows)();
};

extern const Golden Goldens[9];

// The job each line's files are opened over: one of the next line's.
const Golden& JobOfAnotherLine(const Golden& g);

// The window of the screen shown: its menu panel opens and saves.
std::string ShownWindow(Program& p);

// Opens `bytes` as `name` from the screen shown, and puts the dialog away as the user would when it stays.
std::vector<std::string> Open(TestProgram& t, const std::string& name, const std::string& bytes);

// The job shown as its save writes it.
std::string Saved(TestProgram& t);

// A job with the last of the larger motors on `column`'s list, saved; its file with the motor's line emptied,
// opened over the job, is refused naming that line, and the job keeps its motor and its price; the file as
// saved, opened after NEW SELECTION, brings both back and saves the same bytes.
void ExpectAnEmptiedLargerMotorRefused(LineJob& j, int column);

// The lines a copy of a golden file changes (line from 1, its new text).
using Edits = std::vector<std::pair<int, std::string>>;

// What opening the copy of `g` with `edits` over a job of another line shows, that job left as it was and
// saving the same bytes (checked here): the one message of its refusal, or "" when it shows none or more.
std::string RefusalOfCopy(const Golden& g, const Edits& edits);

// How that refusal begins where it names `line`: "COPY.TLV" cannot be read: line 12 ".
std::string RefusedAt(int line);

// The refusal of a line that holds `held` where the screens' rules beside a choice would leave `opensAs`, up to
// what the screen would then show of a choice.
std::string RuleRefusal(int line, const std::string& held, const std::string& opensAs);

// A golden file altered into a job no screen makes: the lines changed, the line the refusal names and, where
// a rule the screens hold beside a choice refuses it, what that line would open as.
struct BrokenRule {
    const char* name;
    const Golden& golden;
    Edits lines;
    int named;
    const char* opensAs = nullptr;
};

// Opens the broken copy over another line's job (checked to stay as it was) and expects its refusal at the
// line named, in the rule's own wording where the row gives what the line would open as.
void ExpectRefusedByRule(const BrokenRule& c);

// A program showing the job of another line opened from its file, with what it saves.
struct JobOfTheOtherLine {
    explicit JobOfTheOtherLine(const Golden& g);
    void reopen();
    // What makes the job the same: the line, the screen and what its save writes.
    std::string state();
    TestProgram t;
    const Golden& over;
    std::string saved;
};

} // namespace tolvern::test
