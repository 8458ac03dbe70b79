// Starts xdg-open with the path as its only argument: an argument vector, never a command line, so no
// character of a file name or address is ever read by a shell. The opener runs on its own; its end is
// looked for without waiting, so the screens never hang on a viewer.
#include "platform/Desktop.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tolvern {

void SystemDesktop::open(const std::string& pathOrAddress) {
    std::string program = "xdg-open";
    std::string argument = pathOrAddress;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error == 0) {
        running_.emplace_back(pid, pathOrAddress);
        return;
    }
    // The file is there but nothing shows it: the user is told where it is, not left waiting for a window.
    throw std::runtime_error("no program could be started to open " + pathOrAddress +
                             (error == ENOENT ? " (the desktop's opener xdg-open is not installed)"
                                              : " (xdg-open: " + std::string(std::strerror(error)) + ")"));
}

std::vector<std::string> SystemDesktop::unopened() {
    std::vector<std::string> messages;
    // Each finished opener is reaped here, so none lingers as a zombie while the program runs. One stopped
    // by a signal was stopped on purpose, and says nothing.
    std::erase_if(running_, [&messages](const auto& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.first, &status, WNOHANG);
        if (ended == 0) return false;
        if (ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            messages.push_back(UnopenedMessage(opener.second, WEXITSTATUS(status)));
        return true;
    });
    return messages;
}

std::string UnopenedMessage(const std::string& pathOrAddress, int exitCode) {
    const std::string why = " (the desktop's opener xdg-open ended with exit code " + std::to_string(exitCode) + ").";
    if (pathOrAddress.starts_with('/'))
        return "The file " + pathOrAddress + " was written, but nothing on this desktop opens it" + why;
    return "Nothing on this desktop opens " + pathOrAddress + why;
}

} // namespace tolvern
