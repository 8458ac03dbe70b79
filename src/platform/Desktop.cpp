// Starts xdg-open with the path as its only argument: an argument vector, never a command line, so no
// character of a file name or address is ever read by a shell.
#include "platform/Desktop.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tolvern {

namespace {

// The openers started so far that have not been waited for; each open reaps the finished ones, so
// they do not linger as zombies while the program runs.
std::vector<pid_t> Running;

void ReapFinished() {
    std::erase_if(Running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

void SystemDesktop::open(const std::string& pathOrAddress) {
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = pathOrAddress;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error == 0) {
        Running.push_back(pid);
        return;
    }
    // The file is there but nothing shows it: the user is told where it is, not left waiting for a window.
    throw std::runtime_error("no program could be started to open " + pathOrAddress +
                             (error == ENOENT ? " (the desktop's opener xdg-open is not installed)"
                                              : " (xdg-open: " + std::string(std::strerror(error)) + ")"));
}

} // namespace tolvern
