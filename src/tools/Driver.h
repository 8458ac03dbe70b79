// Plays a script of user actions (click, type, choose, answer, show ...) against the headless program
// and prints what the user would see, one line each: the language of tolvern-drive.
#pragma once

#include "program/Program.h"

#include <filesystem>
#include <iosfwd>
#include <memory>

namespace tolvern {

class Driver {
public:
    // `folder` is the program folder the program runs over; output goes to `out`. Every window and unit
    // line is registered, as in the executable.
    Driver(const std::filesystem::path& folder, std::ostream& out);
    ~Driver();
    // Runs the script to its end (or to END); returns 0, or 2 after a line that names nothing known. An
    // action on a control or window the user cannot reach (hidden, disabled, inside a hidden or disabled
    // container or window, a window without a close box) changes nothing, prints "IGNORED line N: REF why"
    // and the run goes on.
    // A text argument is the rest of the line after one blank, or a double-quoted string; in a quoted
    // string the escapes of the output (\r, \n, \t, \\) and \" stand for the characters they name.
    int run(std::istream& script);
    Program& program() { return *program_; }

private:
    class Messages;
    class Opener;
    std::unique_ptr<Messages> messages_;
    std::unique_ptr<Opener> opener_;
    std::unique_ptr<Program> program_;
    std::ostream& out_;
};

} // namespace tolvern
