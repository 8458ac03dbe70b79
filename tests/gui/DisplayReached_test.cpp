// The program started with a display that answers, X or Wayland, and no platform named goes on to Qt
// instead of saying it needs a desktop session.
#include "gui/StartedProgram.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace tolvern::test {
namespace {

// A server the test started, stopped when the test ends.
struct Server {
    Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid_t pid = 0;
};

// A Wayland runtime folder of the test's own, whose socket "wayland-test" a client looks for.
struct WaylandRuntime {
    std::string environment() const {
        return "XDG_RUNTIME_DIR='" + runtime.path().string() + "' WAYLAND_DISPLAY=wayland-test";
    }
    TempFolder runtime;
};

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
        const bool spawned = posix_spawnp(&server_.pid, "Xvfb", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        for (char c; spawned && read(ready[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }
    std::string name; // empty when the server did not start

private:
    Server server_;
};

// A Wayland compositor of the test's own, with no screen but its memory (weston's headless back end), on a
// socket in a runtime folder of its own.
class Compositor : public WaylandRuntime {
public:
    Compositor() {
        std::string program = "weston", backend = "--backend=headless-backend.so", socket = "--socket=wayland-test",
                    noConfig = "--no-config";
        char* argv[] = {program.data(), backend.data(), socket.data(), noConfig.data(), nullptr};
        std::vector<std::string> variables{"XDG_RUNTIME_DIR=" + runtime.path().string()};
        for (char** v = environ; *v != nullptr; ++v)
            if (!std::string_view(*v).starts_with("XDG_RUNTIME_DIR=") &&
                !std::string_view(*v).starts_with("WAYLAND_") && !std::string_view(*v).starts_with("DISPLAY="))
                variables.emplace_back(*v);
        std::vector<char*> env;
        for (std::string& v : variables)
            env.push_back(v.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawnp(&server_.pid, "weston", &actions, nullptr, argv, env.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // Serving once its socket is there; a compositor that ended is none.
        for (int i = 0; spawned && i < 200 && !serving; ++i) {
            if (waitpid(server_.pid, nullptr, WNOHANG) == server_.pid) {
                server_.pid = 0;
                break;
            }
            serving = std::filesystem::exists(runtime.path() / "wayland-test");
            if (!serving) usleep(50'000);
        }
    }
    bool serving = false;

private:
    Server server_;
};

// Under a real compositor with no X server, the program opens its windows on Wayland and waits for the user
// until stopped; played to the main menu on Qt's Wayland platform, the view shows it there. Where Qt has no
// Wayland platform, the start is one line saying so.
TEST(DisplayReached, AWaylandCompositorShowsTheProgramToItsMainMenu) {
    const Compositor wayland;
    ASSERT_TRUE(wayland.serving) << "weston did not start";
    const Started run = Start(wayland.environment(), "", 5);
    if (run.code == 1) {
        EXPECT_NE(run.out.find("tolvern: Qt has no Wayland platform"), std::string::npos) << run.out;
        return;
    }
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_EQ(run.out.find("tolvern:"), std::string::npos) << run.out;

    const TempFolder shots;
    const std::filesystem::path script = shots.path() / "menu.drive";
    std::ofstream(script) << "start\nclick frmSplash.cmdStart\nshow ScreenNo\n";
    const Started menu =
        Start(wayland.environment() + " QT_QPA_PLATFORM=wayland",
              "'" + (shots.path() / "shown").string() + "' '" + script.string() + "'", 30, "tolvern-shots");
    EXPECT_EQ(menu.code, 0) << menu.out;
    EXPECT_NE(menu.out.find("ScreenNo = 0"), std::string::npos) << menu.out;
    const QImage shown(QString::fromStdString((shots.path() / "shown" / "frmMain.png").string()));
    EXPECT_GT(shown.width(), 400) << "the main menu shown on the compositor";
    EXPECT_FALSE(std::filesystem::exists(shots.path() / "shown" / "frmSplash.png"))
        << "the conditions, accepted, are gone";
}

// A Wayland compositor's socket as a client finds it: a socket that takes connections, in the runtime folder.
class WaylandSocket : public WaylandRuntime {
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

// With no font to draw with, the windows show every letter as a box: the start says so on the terminal, in
// one line naming the setting, and goes on.
TEST(DisplayReached, AStartWithoutFontsSaysSoInOneLine) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    const TempFolder fonts; // the runtime folder too, as Qt wants it: the user's alone
    std::filesystem::permissions(fonts.path(), std::filesystem::perms::owner_all);
    const std::filesystem::path config = fonts.path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (fonts.path() / "cache").string()
                          << "</cachedir></fontconfig>\n";
    const Started run = Start("XDG_RUNTIME_DIR='" + fonts.path().string() + "' FONTCONFIG_FILE='" + config.string() +
                                  "' DISPLAY=" + x.name,
                              "", 3);
    EXPECT_EQ(run.code, 124) << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("tolvern: fontconfig finds no font (FONTCONFIG_FILE=" + config.string() +
                                    "), so the windows show every letter as a box"))
        << run.out;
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
// its Wayland plugin, or, without one, the program ends with one line saying so, never Qt's abort.
TEST(DisplayReached, AWaylandSocketThatAnswersIsLeftToQt) {
    const WaylandSocket wayland;
    ASSERT_TRUE(wayland.listening);
    for (const std::string& environment :
         {wayland.environment(), "DISPLAY=" + UnservedDisplay() + " " + wayland.environment()}) {
        const Started run = Start(environment, "", 10);
        if (run.code != 124) {
            EXPECT_EQ(run.code, 1) << environment << ": " << run.out;
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
            EXPECT_NE(run.out.find("tolvern: Qt has no Wayland platform for the display at WAYLAND_DISPLAY="),
                      std::string::npos)
                << run.out;
        }
        EXPECT_EQ(run.out.find("needs a desktop session"), std::string::npos) << run.out;
    }
}

// The X server's view of the windows a program shows there: their titles, and a window closed as the
// desktop's close box closes it.
class XWindows {
public:
    explicit XWindows(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {}
    ~XWindows() { xcb_disconnect(connection_); }
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    // The shown top-level window whose title begins with `title`; 0 when there is none.
    xcb_window_t shown(const std::string& title) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr), &std::free);
        if (!tree) return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, children[i]),
                                                nullptr),
                &std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                text(children[i], atom("_NET_WM_NAME")).starts_with(title))
                return children[i];
        }
        return 0;
    }
    // Asks the window to close, as its close box does.
    void close(xcb_window_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const std::string& name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    std::string text(xcb_window_t window, xcb_atom_t property) {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr),
            &std::free);
        if (!reply) return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }

    xcb_connection_t* connection_;
};

// A unit line refused as it registers, on a platform that shows windows: the refusal on the terminal and in a
// message box; once the box is closed, the start ends with exit code 1 and shows no other window.
TEST(DisplayReached, ARefusedRegistrationShowsItsMessageInABox) {
    const VirtualDisplay x;
    ASSERT_FALSE(x.name.empty()) << "Xvfb did not start";
    std::future<Started> run =
        std::async(std::launch::async, [&x] { return Start("DISPLAY=" + x.name, "", 30, TOLVERN_REFUSED); });
    XWindows windows(x.name);
    xcb_window_t box = 0;
    while (box == 0 && run.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout)
        box = windows.shown("Tolvern Message");
    ASSERT_NE(box, 0u) << "no message box before the start ended: " << run.get().out;
    EXPECT_EQ(windows.shown("Tolvern"), box) << "the box is the one window shown";
    windows.close(box);
    const Started ended = run.get();
    EXPECT_EQ(ended.code, 1) << ended.out;
    EXPECT_TRUE(ended.out.starts_with("tolvern: The unit line DF (registered at src/lines/df/")) << ended.out;
    EXPECT_TRUE(ended.out.ends_with(") cannot be registered: the unit type DF is registered already.\n")) << ended.out;
}

} // namespace
} // namespace tolvern::test
