// The program started as the user starts it, with the display the test gives it: what it printed and how
// it ended.
#pragma once

#include "support/TestProgram.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace tolvern::test {

struct Started {
    std::string out; // standard output and error
    int code = -1;   // the exit code, -1 when the program did not exit by itself
};

// The program (or another of the program folder's) started with no display in the environment but
// `environment` ("NAME=value ..."), stopped after `seconds` if it still runs (timeout's code 124): what it
// prints comes through the pipe returned, which Finish reads to the end.
inline FILE* Launch(const std::string& environment, const std::string& arguments, int seconds = 60,
                    const std::string& name = "tolvern") {
    const std::string program = (BuiltProgramFolder() / name).string();
    // No core file of a program Qt ends, and a guard against one that would wait for a user.
    const std::string command = "ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM " +
                                environment + " timeout " + std::to_string(seconds) + " '" + program + "' " +
                                arguments + " 2>&1";
    return popen(command.c_str(), "r");
}

// What a launched program printed, once it has ended, and how it ended.
inline Started Finish(FILE* pipe) {
    Started run;
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    return run;
}

// The program started and run to its end.
inline Started Start(const std::string& environment, const std::string& arguments, int seconds = 60,
                     const std::string& name = "tolvern") {
    return Finish(Launch(environment, arguments, seconds, name));
}

// A display number no X server serves on this machine.
inline std::string UnservedDisplay() {
    int n = 500;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        ++n;
    return ":" + std::to_string(n);
}

} // namespace tolvern::test
