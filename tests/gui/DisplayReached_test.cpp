// The program started with a display that answers, X or Wayland, and no platform named goes on to Qt
// instead of saying it needs a desktop session.
#include "gui/StartedProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

extern char** environ;

namespace tolvern::test {
namespace {

// An X server of the test's own on a display number free: Xvfb picks it and writes it once it serves.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        std::string fd = std::to_string(ready[1]);
        std::string program = "Xvfb", displayFd = "-displayfd", noTcp = "-nolisten", tcp = "tcp";
        char* argv[] = {program.data(), displayFd.data(), fd.data(), noTcp.data(), tcp.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        for (char c; spawned && read(ready[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    std::string name; // empty when the server did not start

private:
    pid_t pid_ = 0;
};

// A Wayland compositor's socket as a client finds it: a socket that takes connections, in the runtime folder.
class WaylandSocket {
public:
    WaylandSocket() : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (runtime.path() / "wayland-test").string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        listening = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0;
    }
    ~WaylandSocket() { close(fd_); }
    WaylandSocket(const WaylandSocket&) = delete;
    WaylandSocket& operator=(const WaylandSocket&) = delete;
    std::string environment() const {
        return "XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-test";
    }
    TempFolder runtime;
    bool listening = false;

private:
    int fd_;
};

// On an X server that answers, Qt opens its windows and the program waits for the user until stopped,
// whatever Wayland display is set beside it, with X's platform named too, or the display named on the
// command line.
TEST(DisplayReached, AnXServerThatAnswersOpensTheProgram) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const TempFolder runtime;
    const std::string goneWayland = " XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-gone";
    for (const std::string& environment : {"DISPLAY=" + x.name, "DISPLAY=" + x.name + goneWayland,
                                           "QT_QPA_PLATFORM=xcb DISPLAY=" + x.name + goneWayland}) {
        const Started run = Start(environment, "", 3);
        EXPECT_EQ(run.code, 124) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
    }
    // Named on the command line, without DISPLAY.
    const Started run = Start("", "-display " + x.name, 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_EQ(run.out.find("desktop session"), std::string::npos) << run.out;
}

// What Qt says while its platform starts is held until the start is sure, then said as Qt says it: a start
// without a runtime folder keeps Qt's word of it.
TEST(DisplayReached, QtsWordsOnTheWayAreSaidOnceTheProgramStarts) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const Started run = Start("-u XDG_RUNTIME_DIR DISPLAY=" + x.name, "", 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_NE(run.out.find("XDG_RUNTIME_DIR not set"), std::string::npos) << run.out;
}

// A list of platforms goes on past one that gives up at its start for want of a device, to the X server
// named after it, however the list is named.
TEST(DisplayReached, AListGoesOnPastAPlatformThatCannotStart) {
    if (std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/fb0"))
        GTEST_SKIP() << "this machine has a display device";
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const std::pair<std::string, std::string> starts[] = {
        {"'QT_QPA_PLATFORM=eglfs;xcb' DISPLAY=" + x.name, ""},
        {"'QT_QPA_PLATFORM=linuxfb;eglfs;xcb' DISPLAY=" + x.name, ""},
        {"DISPLAY=" + x.name, "-platform 'eglfs;xcb'"},
    };
    for (const auto& [environment, arguments] : starts) {
        const Started run = Start(environment, arguments, 3);
        EXPECT_EQ(run.code, 124) << environment << arguments << ": " << run.out;
        EXPECT_EQ(run.out.find("tolvern:"), std::string::npos) << run.out;
    }
}

// An X server that answers, named with a screen it lacks: the one line names the setting and the screen,
// never Qt's words of a plugin that reinstalling might mend.
TEST(DisplayReached, AScreenTheXServerLacksIsOneLineNamingTheSetting) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const std::pair<std::string, std::string> starts[] = {
        {"DISPLAY=" + x.name + ".7", "(the display at DISPLAY=" + x.name +
                                         ".7 has no screen 7, and WAYLAND_DISPLAY "
                                         "is not set)"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=" + x.name + ".7",
         "(the display at DISPLAY=" + x.name + ".7 has no screen 7, which QT_QPA_PLATFORM=xcb asks for)"},
    };
    for (const auto& [environment, why] : starts) {
        const Started run = Start(environment, "", 10);
        EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        EXPECT_NE(run.out.find("needs a desktop session " + why), std::string::npos) << run.out;
    }
}

// A Wayland socket that answers is left to Qt, whatever X display is set beside it: Qt opens it with
// its Wayland plugin, or, without one, fails on the X display it then tries, and the program ends with one
// line giving Qt's words, never Qt's abort.
TEST(DisplayReached, AWaylandSocketThatAnswersIsLeftToQt) {
    const WaylandSocket wayland;
    ASSERT_TRUE(wayland.listening);
    for (const std::string& environment :
         {wayland.environment(), "DISPLAY=" + UnservedDisplay() + " " + wayland.environment()}) {
        const Started run = Start(environment, "", 10);
        if (run.code != 124) {
            EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
            EXPECT_NE(run.out.find("tolvern: Qt's platform cannot start here ("), std::string::npos) << run.out;
        }
        EXPECT_EQ(run.out.find("needs a desktop session"), std::string::npos) << run.out;
    }
}

} // namespace
} // namespace tolvern::test
