// The program started where there is no display to open: it says in one line what it needs and what runs
// without one, and ends, unless a platform was named on purpose, which Qt is left to open.
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace tolvern::test {
namespace {

struct Started {
    std::string out; // standard output and error
    int code = -1;   // the exit code, -1 when the program did not exit by itself
};

// The program as the user starts it, with no display in the environment but `environment` ("NAME=value ...").
Started Start(const std::string& environment, const std::string& arguments) {
    const std::string program = (BuiltProgramFolder() / "tolvern").string();
    // No core file of a program Qt ends, and a guard against one that would wait for a user.
    const std::string command = "ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment +
                                " timeout 60 '" + program + "' " + arguments + " 2>&1";
    Started run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    return run;
}

TEST(NoDisplay, TheProgramSaysItNeedsADesktopSessionInOneLine) {
    const Started run = Start("", "");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    for (const char* named : {"needs a desktop session", "tolvern-drive", "xvfb-run "})
        EXPECT_NE(run.out.find(named), std::string::npos) << named << " in " << run.out;
}

// A platform that does not exist shows that the choice reaches Qt: it reports the plugin, the program
// says nothing of a desktop session.
TEST(NoDisplay, APlatformNamedOnPurposeIsLeftToQt) {
    const std::pair<const char*, const char*> starts[] = {
        {"QT_QPA_PLATFORM=nosuchplatform", ""}, {"", "-platform nosuchplatform"}, {"", "--platform nosuchplatform"}};
    for (const auto& [environment, arguments] : starts) {
        const Started run = Start(environment, arguments);
        EXPECT_NE(run.code, 0) << environment << arguments;
        EXPECT_NE(run.out.find("nosuchplatform"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
}

} // namespace
} // namespace tolvern::test
